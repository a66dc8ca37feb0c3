#pragma once

#include "bake/steps/Step.h"

namespace quillomo {

/// Makes nothing: it checks that the pictures, sounds and ids that the tables name exist. It comes last.
class ReferenceStep final : public Step {
public:
    void addTo(Plan& plan) const override;
};

} // namespace quillomo
