#pragma once

#include "bake/steps/Step.h"

namespace quillomo {

/// Bakes art/ into loose pictures, sheets and bitmap fonts.
class ArtStep final : public Step {
public:
    void addTo(Plan& plan) const override;
};

} // namespace quillomo
