#pragma once

#include "app/ui/Popup.h"

#include <string>

namespace quillomo {

/// The frame of a result, a little below the middle of the screen, with what the three kinds share.
class ResultPanel : public Panel {
public:
    static constexpr float SPREAD_CAPTION = 15;

    /// The two buttons under the panel. Some captions are spread out, by so many points between characters.
    Button& addReturnButton(Callback onClick);
    Button& addOnwardButton(const std::string& caption, Callback onClick, float letterSpacing = 0);

protected:
    ResultPanel(Services& services, Size size, float belowCentre = 30);

    /// The glow, the swinging rays and the confetti behind the panel's head.
    void showLineLight();
    /// A dark strip with an icon at its left end.
    Sprite& addRewardLine(const std::string& icon, Vec2 at, float width);
    Label& addLineText(Sprite& line, const std::string& text, float fontSize);
    void addPetBonusLine(double bonus, Vec2 at, float width, float fontSize);

    [[nodiscard]] Services& services() const { return services_; }

private:
    Button& addFootButton(const std::string& picture, const std::string& caption, float side, Color outline,
                          float letterSpacing, Callback onClick);

    Services& services_;
};

/// "12.5%" for 0.125.
[[nodiscard]] std::string bonusText(double fraction);

} // namespace quillomo
