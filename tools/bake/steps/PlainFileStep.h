#pragma once

#include "bake/steps/Step.h"

namespace quillomo {

/// Copies files/ as it stands.
class PlainFileStep final : public Step {
public:
    void addTo(Plan& plan) const override;
};

} // namespace quillomo
