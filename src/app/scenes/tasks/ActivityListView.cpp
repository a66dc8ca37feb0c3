/*
 * Switches one area between the list of live activities and the content of a single activity. Both
 * views begin by removing all children, so nothing carries over, and going back asks for the live
 * activities afresh. A tap leads to the content either directly or, for activities that depend on
 * the day, after the server's time has been fetched.
 */
#include "app/scenes/tasks/ActivityListView.h"

#include "app/data/ActivityTables.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/Services.h"
#include "app/modules/WhileAlive.h"
#include "app/modules/tasks/LiveActivities.h"
#include "app/scenes/tasks/TaskViews.h"
#include "app/ui/UIUtils.h"

#include <string>

namespace quillomo {
namespace {

constexpr Size LIST_SIZE{540, 730};
constexpr float ROW_HEIGHT = 170;
constexpr int ROW_BACKGROUNDS = 4;
constexpr float DRAG_TOLERANCE = 20;

// From a row's centre.
constexpr Vec2 PICTURE_AT{-188, 4};
constexpr Size PICTURE_BOX{116, 116};
constexpr Vec2 NAME_AT{-112, 38};
constexpr Vec2 SUMMARY_AT{-112, -18};
constexpr float SUMMARY_WIDTH = 350;

// The strip at the bottom that is kept for the back button. Content starts above it: in a view 800
// high it gets 696, from y 104 upwards.
constexpr float FOOT_ROOM = 104;
constexpr Size BACK_SIZE{196, 80};

/// These depend on the day, so the device's clock is checked first.
bool isTimeSensitive(int number) {
    return number == 3 || number == 4;
}

} // namespace

ActivityListView::ActivityListView(Services& services, Size size) : services_(services) {
    // The size has to be set before showList, which centres the list by it.
    setSize(size);
    showList();
}

void ActivityListView::showList() {
    removeAllChildren();
    // The rows' builder holds its own copy of this selection. Count and indices thus refer to the
    // same activities for as long as the list stands.
    const auto live = liveActivities(services_);
    addRowList(*this, LIST_SIZE, size().centre(), ROW_HEIGHT, [this, live](Node& cell, int index) {
        addRow(cell, *live.at(static_cast<std::size_t>(index)), index + 1);
    }).setRowCount(static_cast<int>(live.size()));
}

void ActivityListView::addRow(Node& cell, const ActivityRow& activity, int place) {
    // Four backgrounds take turns. Places count from 1, so place 1 gets picture 2, place 3 gets
    // picture 4 and place 4 starts again with picture 1.
    Button& row =
        creButton(services_, cell, "task_frme_bg_" + std::to_string(place % ROW_BACKGROUNDS + 1) + ".png",
                  cell.size().centre(), [this, number = activity.number] { onRowTapped(number); });
    row.setDragTolerance(DRAG_TOLERANCE);
    fitInto(creSprite(services_, row, activity.titlePicture, PICTURE_AT), PICTURE_BOX);
    creRichLabel(services_, row, activity.titleName, NAME_AT, {.size = 30, .lineColor = Color::hex(0xa32f00)})
        .setAnchor(anchors::LEFT);
    creRichLabel(services_, row, activity.summary, SUMMARY_AT,
                 {.size = 18, .color = Color::hex(0x53260a), .outline = 0, .maxWidth = SUMMARY_WIDTH})
        .setAnchor(anchors::LEFT);
}

void ActivityListView::onRowTapped(int number) {
    // The answer may come after the player has left this tab, so the callback is wrapped in
    // whileAlive and does not touch a view that is gone.
    if (isTimeSensitive(number))
        services_.online.getServerRealTime(whileAlive(*this, [this, number] { showActivity(number); }));
    else
        showActivity(number);
}

void ActivityListView::showActivity(int number) {
    removeAllChildren();
    Node& content = add().setSize({size().width, size().height - FOOT_ROOM}).setPosition(0, FOOT_ROOM);
    services_.navigation.fillWithActivity(content, number);
    creTextButton(services_, *this, "返回", {size().width / 2, FOOT_ROOM / 2}, [this] { showList(); },
                  ButtonColor::Orange, {.size = BACK_SIZE});
}

} // namespace quillomo
