#pragma once

#include "bake/steps/Step.h"

namespace quillomo {

/// Bakes motion/ into animations, an index of their folders, and particle systems.
class MotionStep final : public Step {
public:
    void addTo(Plan& plan) const override;
};

} // namespace quillomo
