#pragma once

#include "bake/steps/Step.h"

namespace quillomo {

/// Bakes the sounds that sound/sounds.txt lists, and makes the table `sound` of the same list.
class SoundStep final : public Step {
public:
    void addTo(Plan& plan) const override;
};

} // namespace quillomo
