/*
 * Shows the seven-day tasks as a pop-up list and keeps the hub's task button in step with them.
 * The constructor sets up the list, and onOpened() gives it its row count. Rows report back
 * through two callbacks: a claim updates the hub button, and a tap on a claimed row opens a bubble
 * with that day's rewards. The list and the bubble's layer are held as node references, and
 * onClosing() removes both.
 */
#include "app/scenes/tasks/SevenDayMissionLayer.h"

#include "app/modules/Hub.h"
#include "app/modules/Services.h"
#include "app/modules/tasks/SevenDayData.h"
#include "app/modules/tasks/TaskManage.h"
#include "app/scenes/tasks/SevenDayMissionItem.h"
#include "app/scenes/tasks/TaskViews.h"
#include "app/ui/UIUtils.h"

#include <algorithm>

namespace quillomo {
namespace {

constexpr Size FRAME_SIZE{611, 742};
constexpr Vec2 HUB_SPOT_FROM_TOP_RIGHT{-60, -100};
constexpr Size LIST_SIZE{536, 624};
constexpr float ROW_HEIGHT = 136;

// The bubble's pointer rests right of the row's centre, a third of the way up the row.
constexpr float BUBBLE_RIGHT = 120;
constexpr Size SINGLE_BUBBLE{120, 111};
constexpr float LIST_BUBBLE_HEIGHT = 90;
constexpr float BUBBLE_MARGINS = 50;
constexpr float BUBBLE_PITCH = 70;
constexpr float BUBBLE_GAP = 6;

} // namespace

SevenDayMissionLayer::SevenDayMissionLayer(Services& services)
    : Popup(services, {.size = FRAME_SIZE,
                       .title = "七日任务",
                       .origin = screenSize(services).at(1, 1) + HUB_SPOT_FROM_TOP_RIGHT}) {
    list_ = addRowList(frame(), LIST_SIZE, frame().at(0.5F, 0.473F), ROW_HEIGHT, [this](Node& cell, int row) {
        // Rows count from 0 and days from 1, so row 0 is day 1. The listener refers to the cell
        // that its own item is added to.
        const SevenDayMissionItem::Listener listener{
            .onClaimed = [this] { updateHubButton(); },
            .onClaimedRowTapped = [this, &cell, row] { showChestItem(cell, row + 1); }};
        cell.add<SevenDayMissionItem>(this->services(), row + 1, listener).setPosition(cell.size().centre());
    });
    services.hub.setButtonState(
        {{.tag = HubTag::Tasks, .red = services.achievements.getDayAchievementIsReceiveCount()}});
}

void SevenDayMissionLayer::onOpened() {
    list_->setRowCount(SevenDayData::DAYS);
}

void SevenDayMissionLayer::onClosing() {
    bubbleLayer_.remove();
    list_.remove();
}

// Runs after a claim. It hides the button once the whole set is finished, which the constructor's
// call leaves alone.
void SevenDayMissionLayer::updateHubButton() const {
    services().hub.setButtonState({{.tag = HubTag::Tasks,
                                    .visible = !services().sevenDays.isSuccessAllTask(),
                                    .red = services().achievements.getDayAchievementIsReceiveCount()}});
}

void SevenDayMissionLayer::showChestItem(Node& row, int day) {
    const RewardList& rewards = services().sevenDays.getSevenDayData(day).rewards;
    // One reward gets the fixed 120 by 111 bubble. Three rewards give a width of 50 + 70 * 3 = 260
    // and a height of 90.
    const Size size =
        rewards.size() == 1
            ? SINGLE_BUBBLE
            : Size{BUBBLE_MARGINS + BUBBLE_PITCH * static_cast<float>(rewards.size()), LIST_BUBBLE_HEIGHT};
    bubbleLayer_ = creDismissLayer(*this);
    Sprite& bubble = creNineSlice(services(), *bubbleLayer_, "pet_tipsFrame1.png", size);
    bubble.setAnchor(anchors::BOTTOM);
    creSprite(services(), bubble, "pet_tipsFrame2.png", size.at(0.5F, 0));
    // Both bubble heights exceed the pitch, so the side is 70 - 6 = 64 and the remaining 6 is
    // passed on as the gap.
    const float side = std::min(BUBBLE_PITCH, size.height) - BUBBLE_GAP;
    addRewardRow(services(), bubble, rewards, size.centre(), side, BUBBLE_PITCH - side);

    // The bubble lives in a layer outside the list, so the row's point is converted through world
    // coordinates at each step to keep up with scrolling. The row is held by reference node: once
    // it is gone, the layer goes too.
    const auto follow = [&bubble, layer = bubbleLayer_, cell = NodeRef<>(row)] {
        if (cell)
            bubble.setPosition(
                layer->toLocal(cell->toWorld(cell->size().at(0.5F, 1.0F / 3) + Vec2(BUBBLE_RIGHT, 0))));
        else
            layer.remove();
    };
    // Called once directly, so the bubble is in place before its first step.
    follow();
    bubble.everyStep(follow);
}

} // namespace quillomo
