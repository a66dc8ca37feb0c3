/*
 * Lists the achievements in a popup and lets the player collect their rewards. Rows are built on
 * demand from the achievement engine, so fillList is all it takes to bring the list up to date. It
 * runs once the popup has opened and again shortly after a claim, while the hub's badge is
 * refreshed on creation and after each press.
 */
#include "app/scenes/tasks/AchievementView.h"

#include "app/modules/Hub.h"
#include "app/modules/Services.h"
#include "app/modules/tasks/TaskManage.h"
#include "app/scenes/tasks/TaskViews.h"
#include "app/ui/UIUtils.h"

#include <string>

namespace quillomo {
namespace {

constexpr Size FRAME_SIZE{611, 800};
constexpr Size LIST_SIZE{536, 682};
// Added to the screen's top left corner to give the popup's origin. Y grows upwards, so -100 lies
// below the edge.
constexpr Vec2 HUB_SPOT_FROM_TOP_LEFT{60, -100};
constexpr float ROW_HEIGHT = 144;
constexpr Size CARD_SIZE{528, 136};

constexpr Vec2 ICON_AT{70, 71};
constexpr Vec2 TITLE_AT{132, 106};
constexpr Vec2 CONDITION_AT{136, 70};
constexpr float CONDITION_SIZE = 20;
constexpr float CONDITION_ROOM = 236;
constexpr Vec2 STARS_AT{214, 36};
constexpr float STAR_PITCH = 33;
constexpr Vec2 BUTTON_AT{448, 70};
constexpr float REWARD_TEXT_SIZE = 25;

constexpr double REFILL_DELAY = 0.5;

} // namespace

AchievementView::AchievementView(Services& services)
    : Popup(services, {.size = FRAME_SIZE,
                       .title = "成就",
                       .origin = screenSize(services).at(0, 1) + HUB_SPOT_FROM_TOP_LEFT,
                       .offset = {0, -40}}) {
    // Only the builder of the rows is set here; the count comes with fillList once the popup is
    // open. List rows count from 0 and sort ids from 1, so row 0 asks for sort id 1.
    list_ = addRowList(frame(), LIST_SIZE, frame().at(0.5F, 0.475F), ROW_HEIGHT, [this](Node& cell, int row) {
        addItem(cell, this->services().achievements.getTaskDataForSortID(row + 1));
    });
    updateBadge();
}

void AchievementView::onOpened() {
    fillList();
}

void AchievementView::onClosing() {
    list_.remove();
}

void AchievementView::fillList() const {
    list_->setRowCount(services().achievements.getAchievementCount());
    list_->reload();
}

void AchievementView::addItem(Node& cell, const AchievementRow& row) {
    const TaskManage& engine = services().achievements;
    Sprite& card = creNineSlice(services(), cell, "task_row.png", CARD_SIZE, cell.size().centre());
    creSprite(services(), card, "icon_" + row.icon + ".png", ICON_AT);
    // The title is a picture named after the type of the first goal, so a row needs at least one
    // goal: front() on an empty list is undefined.
    creSprite(services(), card, std::string(nameOf(row.goals.front().type)) + ".png", TITLE_AT)
        .setAnchor(anchors::LEFT);
    shrinkToWidth(creLabel(services(), card, engine.getStringForType(row.taskid), CONDITION_AT,
                           inkText(CONDITION_SIZE)),
                  CONDITION_ROOM)
        .setAnchor(anchors::LEFT);
    // Stars below row.star are lit: with a value of 2, those at 0 and 1 shine and the rest stay
    // plain.
    for (int star = 0; star < AchievementRow::LAST_TIER; ++star) {
        creSprite(services(), card, star < row.star ? "star_special.png" : "star_normal.png",
                  placeInRow(STARS_AT, star, AchievementRow::LAST_TIER, STAR_PITCH));
    }
    if (engine.isHaveReceive(row.taskid))
        creSprite(services(), card, "haved.png", BUTTON_AT);
    else
        addRewardButton(card, row);
}

void AchievementView::addRewardButton(Node& card, const AchievementRow& row) {
    const bool claimable = services().achievements.isReceive(row.taskid);
    Button& button =
        creButton(services(), card, claimable ? "button_v2.png" : "button_cannot_v2.png", BUTTON_AT);
    // The id is copied, since the row is a reference that needn't outlive this call. The handler
    // is set on a grey button too, because claim checks for itself whether there is something to
    // collect.
    button.onClick([this, &button, taskid = row.taskid] { claim(button, taskid); });
    if (!claimable)
        button.setPressedScale(1);
    if (!row.rewards.empty()) {
        // The button has room for one reward and shows the first, whereas claim takes the whole
        // list from the engine.
        const Reward reward = row.rewards.front();
        addIconText(services(), button, reward.item, std::to_string(reward.count), {0, 4}, REWARD_TEXT_SIZE,
                    claimable ? colors::GREEN_LINE : Color::hex(0x555a66));
    }
}

void AchievementView::claim(Button& button, int taskid) {
    // Asked again at the moment of the press, because the button may have been drawn before an
    // earlier claim and stays on screen until the refill.
    if (TaskManage& engine = services().achievements; engine.isReceive(taskid)) {
        showReward(services(), engine.getRewards(taskid), {.analytics = RewardAnalytics{}});
        // Until the refill the row stands as claimed, and a press gives no sign of paying again.
        button.setPressedScale(1);
        // The timer hangs on the list and not on the popup. fillList goes through list_, which
        // onClosing empties, so the refill has to belong to the list's lifetime.
        list_->after(REFILL_DELAY, [this] { fillList(); });
    }
    updateBadge();
}

void AchievementView::updateBadge() const {
    services().hub.setButtonState(
        {{.tag = HubTag::Achievements, .red = services().achievements.getAchievementIsReceiveCount()}});
}

} // namespace quillomo
