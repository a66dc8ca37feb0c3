#pragma once

#include "bake/steps/Step.h"

namespace quillomo {

/// Checks the texts of levels/ and turns them into the level tables.
class LevelStep final : public Step {
public:
    void addTo(Plan& plan) const override;
};

} // namespace quillomo
