#include "app/scenes/tasks/SevenDayMissionLayer.h"

#include "app/modules/Hub.h"
#include "app/modules/Services.h"
#include "app/modules/tasks/SevenDayData.h"
#include "app/modules/tasks/TaskManage.h"
#include "app/scenes/tasks/SevenDayMissionItem.h"
#include "app/scenes/tasks/TaskViews.h"
#include "app/ui/UIUtils.h"

namespace quillomo {
namespace {

constexpr Size FRAME_SIZE{611, 742};
constexpr Vec2 HUB_SPOT_FROM_TOP_RIGHT{-60, -100};
constexpr Size LIST_SIZE{536, 624};
constexpr float ROW_HEIGHT = 136;

constexpr Vec2 BUBBLE_FROM_ROW_CENTRE{120, 20};
constexpr float BUBBLE_HEIGHT = 111;
constexpr float BUBBLE_MARGINS = 44;
constexpr float BUBBLE_TILE = 76;

} // namespace

SevenDayMissionLayer::SevenDayMissionLayer(Services& services)
    : Popup(services, {.size = FRAME_SIZE,
                       .title = "七日任务",
                       .origin = screenSize(services).at(1, 1) + HUB_SPOT_FROM_TOP_RIGHT}) {
    list_ = addRowList(frame(), LIST_SIZE, frame().at(0.5F, 0.473F), ROW_HEIGHT, [this](Node& cell, int row) {
        const SevenDayMissionItem::Listener listener{
            .onClaimed = [this] { updateHubButton(); },
            .onClaimedRowTapped = [this, &cell, row] { showChestItem(cell, row + 1); }};
        cell.add<SevenDayMissionItem>(this->services(), row + 1, listener).setPosition(cell.size().centre());
    });
    updateHubButton();
}

void SevenDayMissionLayer::onOpened() {
    list_->setRowCount(SevenDayData::DAYS);
}

void SevenDayMissionLayer::onClosing() {
    bubbleLayer_.remove();
    list_.remove();
}

void SevenDayMissionLayer::updateHubButton() const {
    services().hub.setButtonState({{.tag = HubTag::Tasks,
                                    .visible = !services().sevenDays.isSuccessAllTask(),
                                    .red = services().achievements.getDayAchievementIsReceiveCount()}});
}

void SevenDayMissionLayer::showChestItem(Node& row, int day) {
    const RewardList& rewards = services().sevenDays.getSevenDayData(day).rewards;
    const Size size{BUBBLE_MARGINS + BUBBLE_TILE * static_cast<float>(rewards.size()), BUBBLE_HEIGHT};
    bubbleLayer_ = creDismissLayer(*this);
    Sprite& bubble = creNineSlice(services(), *bubbleLayer_, "pet_tipsFrame1.png", size);
    bubble.setAnchor(anchors::BOTTOM);
    creSprite(services(), bubble, "pet_tipsFrame2.png", size.at(0.5F, 0));
    addRewardRow(services(), bubble, rewards, size.centre(), BUBBLE_TILE, 4);

    const auto follow = [&bubble, layer = bubbleLayer_, cell = NodeRef<>(row)] {
        if (cell)
            bubble.setPosition(layer->toLocal(cell->toWorld(cell->size().centre() + BUBBLE_FROM_ROW_CENTRE)));
        else
            layer.remove();
    };
    follow();
    bubble.everyStep(follow);
}

} // namespace quillomo
