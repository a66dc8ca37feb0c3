/*
 * Supplies the parts the result panels are composed of: a pair of foot buttons, the animated light
 * behind the head, and reward strips with an icon and a text. Derived panels place these in their
 * own coordinates, measured from the panel's top or bottom edge. A strip is made in two calls,
 * first addRewardLine and then addLineText on the sprite it returned, because the text is fitted
 * to the strip's size.
 */
#include "app/scenes/result/ResultPanel.h"

#include "app/modules/Services.h"
#include "app/ui/Layout.h"
#include "app/ui/effects/SpecialEffect.h"
#include "base/Numbers.h"
#include "platform/scene/Action.h"

#include <array>
#include <utility>

namespace quillomo {
namespace {

// The negative height hangs the buttons 80 below the panel's lower edge.
constexpr Vec2 BUTTON_PLACE{150, -80};
constexpr float LINE_HEIGHT = 46;
constexpr float LINE_ICON_ROOM = 44;
constexpr int LIGHT_DEPTH = -3;
constexpr Color RAY_TINT{255, 255, 110};

/// A ray swings out and back once a second.
struct Swing {
    float from;
    float to;
    // Must stay between 0 and 1, since the way back takes the rest of the second.
    double secondsOut;
};
// The third ray turns from -12 to -62.5 degrees in 0.44 seconds and needs 0.56 to return.
constexpr std::array<Swing, 5> RAYS{
    {{-60, -7.5F, 0.5}, {-36, 30.5F, 0.5}, {-12, -62.5F, 0.44}, {12, -41, 0.5}, {36, 0.2F, 0.5}}};

} // namespace

ResultPanel::ResultPanel(Services& services, Size size, float belowCentre)
    : Panel(services, size), services_(services) {
    setPosition(screenCentre(services) - Vec2(0, belowCentre));
}

Button& ResultPanel::addReturnButton(Callback onClick) {
    return addFootButton("win_btn1.png", "返回", -1, colors::ORANGE_LINE, SPREAD_CAPTION, std::move(onClick));
}

Button& ResultPanel::addOnwardButton(const std::string& caption, Callback onClick, float letterSpacing) {
    return addFootButton("win_btn2.png", caption, 1, colors::GREEN_LINE, letterSpacing, std::move(onClick));
}

// A side of -1 puts the button left of the middle and 1 puts it right.
Button& ResultPanel::addFootButton(const std::string& picture, const std::string& caption, float side,
                                   Color outline, float letterSpacing, Callback onClick) {
    Button& button = creButton(services_, *this, picture, aboveBottom(BUTTON_PLACE.y, side * BUTTON_PLACE.x),
                               std::move(onClick));
    TextStyle style = outlinedText(36, outline);
    style.letterSpacing = letterSpacing;
    creLabel(services_, button, caption, {0, 6}, style);
    return button;
}

void ResultPanel::showLineLight() {
    creSprite(services_, *this, "win_light.png", belowTop(-50), LIGHT_DEPTH)
        .runAction(act::forever(act::rotateBy(24, 360)));
    for (const Swing& swing : RAYS) {
        Sprite& ray = creSprite(services_, *this, "win_line.png", belowTop(150), LIGHT_DEPTH);
        ray.setBlend(Blend::Additive);
        // Anchored at its lower left corner, so the ray swings about that end. It starts at the
        // angle each cycle returns to, which keeps the loop free of jumps.
        ray.setAnchor(anchors::BOTTOM_LEFT).setColor(RAY_TINT).setRotation(swing.from);
        ray.runAction(act::forever(act::sequence({act::rotateTo(swing.secondsOut, swing.to),
                                                  act::rotateTo(1 - swing.secondsOut, swing.from)})
                                       .eased(Ease::SineInOut)));
    }
    // Falls from the top middle of the screen, converted because the panel itself sits lower.
    services_.effects.quickParticle(*this, "particles/resultConfetti.plist",
                                    toLocal(screenSize(services_).at(0.5F, 1)), LIGHT_DEPTH);
}

Sprite& ResultPanel::addRewardLine(const std::string& icon, Vec2 at, float width) {
    Sprite& line = creNineSlice(services_, *this, "ready_numFrame.png", {width, LINE_HEIGHT}, at);
    // The icon may be 52 high on a strip of 46, so it can stand out by 3 above and below.
    fitInto(creSprite(services_, line, icon, {20, LINE_HEIGHT / 2}), {52, 52});
    return line;
}

Label& ResultPanel::addLineText(Sprite& line, const std::string& text, float fontSize) {
    // The text is centred in the room right of the icon. On a strip 156 wide the centre is 98 and
    // the limit 98, so the text spans at most 49 to 147.
    Label& label = creLabel(services_, line, text, line.size().centre() + Vec2(LINE_ICON_ROOM / 2 - 2, 0),
                            outlinedText(fontSize));
    shrinkToWidth(label, line.size().width - LINE_ICON_ROOM - 14);
    return label;
}

void ResultPanel::addPetBonusLine(double bonus, Vec2 at, float width, float fontSize) {
    addLineText(addRewardLine("win_coinAdd.png", at, width), "金币加成+" + bonusText(bonus), fontSize);
}

std::string bonusText(double fraction) {
    return numberText(fraction * 100) + "%";
}

} // namespace quillomo
