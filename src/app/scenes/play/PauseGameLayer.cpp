/*
 * Builds the pause panel once, over a dimming touch layer, and hands each tap to one of the given
 * choices. It keeps no state of play and starts out hidden; its owner shows and hides it.
 */
#include "app/scenes/play/PauseGameLayer.h"

#include "app/ui/Popup.h"

namespace quillomo {
namespace {

constexpr Size PANEL_SIZE{585, 305};
constexpr Vec2 PANEL_OFFSET{0, -30};
constexpr Size BOX_SIZE{500, 150};
constexpr float BOX_BELOW_TOP = 152;
constexpr Vec2 BUTTON_SPREAD{122, 0};
constexpr Vec2 HELP_PLACE{140, 24};

} // namespace

PauseGameLayer::PauseGameLayer(Services& services, bool isExtreme, const Choices& choices) {
    setVisible(false);
    creTouchLayer(services, *this, DIM_ALPHA);
    auto& panel = add<Panel>(services, PANEL_SIZE);
    panel.setPosition(screenCentre(services) + PANEL_OFFSET);
    panel.addHeading("pause_title.png");
    panel.addCloseButton(choices.resume).setName("resume");

    Sprite& box = panel.addInset(BOX_SIZE, panel.belowTop(BOX_BELOW_TOP));
    // The box is 500 wide with its centre at 250, so the spread of 122 puts replay at x = 128 and
    // exit at x = 372, both at half height.
    creButton(services, box, isExtreme ? "pause_replayBtnForSuper.png" : "pause_replayBtn.png",
              BOX_SIZE.centre() - BUTTON_SPREAD, choices.replay);
    creButton(services, box, "pause_exitBtn.png", BOX_SIZE.centre() + BUTTON_SPREAD, choices.exit);
    creButton(services, panel, "pause_explain.png", HELP_PLACE, choices.help);
}

} // namespace quillomo
