/*
 * Lists the levels that `StarRewards` reports as lacking stars, each with its number, the stars
 * earned and a button to its pre-level screen. The set of levels is taken once, in the
 * constructor, and does not change while the window is open. There is no close button in the
 * corner; the confirm button calls `close`.
 */
#include "app/scenes/store/StarLevelList.h"

#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "app/modules/store/StarRewards.h"
#include "app/ui/UIUtils.h"
#include "base/CallIfSet.h"
#include "platform/widgets/ListView.h"

#include <cstddef>
#include <utility>

namespace quillomo {

namespace {

constexpr Size PANEL_SIZE{580, 790};
constexpr Vec2 ORIGIN_FROM_TOP_RIGHT{-60, -400};
constexpr float ADVICE_DROP = 108;
constexpr Size LIST_SIZE{490, 480};
constexpr float LIST_BOTTOM = 156;
constexpr Size WELL_SIZE{496, 492};
constexpr float BUTTON_Y = 94;

constexpr float PITCH = 87;
constexpr Vec2 NUMBER_AT{60, 44};
constexpr float NUMBER_WIDTH = 64;
constexpr Vec2 STARS_AT{214, 45};
constexpr int STARS = 3;
constexpr float STAR_PITCH = 58;
constexpr Vec2 CHALLENGE_AT{396, 43};

} // namespace

StarLevelList::StarLevelList(Services& services, Callback onListClosed)
    : Popup(services, {.size = PANEL_SIZE, .title = "star_title2.png", .closeButton = false}),
      onListClosed_(std::move(onListClosed)) {
    setOrigin(screenSize(services).at(1, 1) + ORIGIN_FROM_TOP_RIGHT);
    creLabel(services, frame(), "挑战一下关卡可获得更多星星!", frame().belowTop(ADVICE_DROP), inkText(30));
    // The inset is centred on the list, whose middle is at 156 + 240 = 396, and so shows 3 units
    // at each side and 6 above and below.
    frame().addInset(WELL_SIZE, frame().aboveBottom(LIST_BOTTOM + LIST_SIZE.height / 2));
    const std::vector<int> levels = StarRewards(services).levelsLackingStars();
    // `levels` is a local variable, so the row builder takes a copy that lasts beyond the
    // constructor.
    auto& list =
        frame().add<ListView>(LIST_SIZE, ScrollAxis::Vertical, PITCH, [this, levels](Node& cell, int row) {
            addLevel(cell, levels[static_cast<std::size_t>(row)]);
        });
    list.setPosition(frame().aboveBottom(LIST_BOTTOM, -LIST_SIZE.width / 2));
    list.setRowCount(static_cast<int>(levels.size()));
    creButton(services, frame(), "star_confirmBtn.png", frame().aboveBottom(BUTTON_Y), [this] { close(); });
}

void StarLevelList::dimAtOnce() {
    // A fade still running would overwrite the opacity set next, so it is stopped first.
    dimLayer().stopAllActions();
    dimLayer().setOpacity(DIM_ALPHA);
}

void StarLevelList::addLevel(Node& cell, int level) {
    Node& row = creSprite(services(), cell, "star_frame2.png", cell.size().centre());
    creSprite(services(), row, "star_numBg.png", NUMBER_AT);
    shrinkToWidth(creBitmapLabel(services(), row, std::to_string(level), "store_num1.fnt", NUMBER_AT),
                  NUMBER_WIDTH);
    const int earned = SectionSave(services().dao).at(level);
    // With 2 stars earned, stars 0 and 1 get `star_icon_2.png` and star 2 gets `star_icon_1.png`.
    for (int star = 0; star < STARS; ++star)
        creSprite(services(), row, star < earned ? "star_icon_2.png" : "star_icon_1.png",
                  placeInRow(STARS_AT, star, STARS, STAR_PITCH));
    creButton(services(), row, "star_challengeBtn.png", CHALLENGE_AT,
              [this, level] { services().navigation.showReady(*parent(), level); });
}

void StarLevelList::onClosing() {
    // The callback may be empty, as it is when `StarRewardLayer` opens the list.
    callIfSet(onListClosed_);
}

} // namespace quillomo
