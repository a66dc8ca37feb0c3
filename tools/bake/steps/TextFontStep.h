#pragma once

#include "bake/steps/Step.h"

namespace quillomo {

/// Cuts the font of the game's labels out of the system's Chinese typeface.
class TextFontStep final : public Step {
public:
    void addTo(Plan& plan) const override;
};

} // namespace quillomo
