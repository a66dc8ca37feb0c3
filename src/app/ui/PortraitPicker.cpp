/*
 * Shows the portraits in two rows, with a tick at the chosen one and a button that confirms it. A
 * touch on a portrait only moves the tick and tells `onPick`; the choice is handed to `onConfirm`
 * when the button is pressed. `placeOf` gives the places of both portraits and tick, which keeps
 * them together.
 */
#include "app/ui/PortraitPicker.h"

#include "app/modules/GameName.h"
#include "app/ui/Layout.h"
#include "base/CallIfSet.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

constexpr Size PANEL_SIZE{611, 440};
constexpr int UPPER_ROW = 3;
constexpr float PITCH = 160;
constexpr Vec2 TICK_OFFSET{44, -40};
constexpr Color LOCKED_TINT{150, 150, 150};

} // namespace

// The order matters: the base copies the title before `choice` is moved from, and `choice_` is
// declared ahead of `tick_`, whose place is worked out from it.
PortraitPicker::PortraitPicker(Services& services, PortraitChoice choice)
    : Popup(services,
            {.size = PANEL_SIZE, .title = choice.title, .motion = PopupMotion::Pop, .backKey = false}),
      choice_(std::move(choice)),
      tick_(creSprite(services, frame(), "ready_tick.png", placeOf(choice_.current) + TICK_OFFSET, 1)) {
    for (int number = 1; number <= GameName::AVATARS; ++number)
        addPortrait(number);
    creTextButton(services, frame(), choice_.confirmCaption, frame().aboveBottom(24), [this] {
        // Unlike `onPick`, this is called without a check, so it has to be set. It comes before
        // `close`, which removes a window of this motion at once.
        choice_.onConfirm(choice_.current);
        close();
    }).setName("confirmPortrait");
}

void PortraitPicker::addPortrait(int number) {
    Button& portrait = creButton(services(), frame(), avatarPicture(number), placeOf(number),
                                 [this, number] { pick(number); });
    // A locked portrait stays in its place but is disabled, so it never reaches `pick`.
    if (std::ranges::count(choice_.locked, number) > 0) {
        portrait.setEnabled(false);
        portrait.face().setColor(LOCKED_TINT);
        creSprite(services(), portrait, "ready_unlock.png", TICK_OFFSET);
    }
}

void PortraitPicker::pick(int number) {
    choice_.current = number;
    tick_.setPosition(placeOf(number) + TICK_OFFSET);
    callIfSet(choice_.onPick, number);
}

Vec2 PortraitPicker::placeOf(int number) const {
    if (number <= UPPER_ROW)
        return placeInRow(frame().belowTop(146), number - 1, UPPER_ROW, PITCH);
    // The lower row counts from 0 again: number 4 becomes place 4 - 3 - 1 = 0.
    return placeInRow(frame().belowTop(282), number - UPPER_ROW - 1, GameName::AVATARS - UPPER_ROW, PITCH);
}

} // namespace quillomo
