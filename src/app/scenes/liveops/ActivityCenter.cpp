/*
 * Builds a screen with a scrolling row of titles above and one content area below. The live rows
 * give the titles, and their numbers are the keys that tie a title's place to its content. A tap
 * on a title leads through select(), which moves the marker and then shows that row's content,
 * building it if there is none yet. Contents stay in the map and are switched by visibility, apart
 * from the redeem form, which is built anew.
 */
#include "app/scenes/liveops/ActivityCenter.h"

#include "app/data/ActivityTables.h"
#include "app/modules/Services.h"
#include "app/modules/tasks/LiveActivities.h"
#include "app/scenes/liveops/ActivityContent.h"
#include "app/ui/ResourceManager.h"
#include "app/ui/TopStatusBar.h"
#include "app/ui/UIUtils.h"
#include "platform/nodes/ColorLayer.h"
#include "platform/scene/Director.h"
#include "platform/widgets/ScrollView.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

constexpr Color SKY_TOP = Color::hex(0x5cbff5);
constexpr Color SKY_BOTTOM = Color::hex(0xd3f1fb);

constexpr Size FRAME_SIZE{621, 956};
constexpr float FRAME_BOTTOM = 16;
constexpr Size CONTENT_SIZE{545, 645};
constexpr float CONTENT_BOTTOM = 40;

constexpr Size TITLE_FRAME_SIZE{545, 166};
constexpr float TITLE_FRAME_BOTTOM = 706;
constexpr float TITLE_MARGIN = 6;
/// The list reaches so far below its frame, for the arrow.
constexpr float ARROW_ROOM = 22;
constexpr float TITLE_PITCH = 119;
constexpr float TITLE_Y = 122;
// From a title's picture.
constexpr Vec2 NAME_AT{0, -76};
constexpr Vec2 ARROW_AT{0, -108};

constexpr double SELECT_DELAY = 0.05;
// Live rows numbered up to this are built when the screen opens, the others when they are first
// selected.
constexpr int LAST_PREBUILT_ROW = 4;
/// Its form starts empty whenever it is selected.
constexpr int REDEEM_ROW = 10;

// Looks only at the direct children of the scene, so a popup nested deeper isn't found.
bool holdsPopup(const Node& scene) {
    return std::ranges::any_of(
        scene.children(), [](const auto& child) { return dynamic_cast<Popup*>(child.get()) != nullptr; });
}

} // namespace

ActivityCenter::ActivityCenter(Services& services) : Scene(services.director), services_(services) {
    setName("ActivityCenter");
    ResourceManager::setSceneAutoCleanup(services, *this);
    add<GradientLayer>(SKY_TOP, SKY_BOTTOM, size());
    auto& frame = add<Panel>(services, FRAME_SIZE);
    frame.setPosition(size().width / 2, FRAME_BOTTOM + FRAME_SIZE.height / 2);
    frame.addHeading("activity_text.png");
    add<TopStatusBar>(services, TopStatusOptions{.onBack = [this] { close(); }});
    addContentFrame(frame);

    const auto rows = liveActivities(services);
    addTitles(frame, rows);
    for (const ActivityRow* row : rows) {
        // These are built without being hidden. The select() call below must follow, as it leaves
        // only the first row's content showing.
        if (row->number <= LAST_PREBUILT_ROW)
            contents_[row->number] = upDataActivity(services, row->number, *contentLayer_, *this);
    }
    // With no live activity nothing is selected, and the marker was already left hidden by
    // addTitles().
    if (!rows.empty())
        select(rows.front()->number);
}

void ActivityCenter::onEnter() {
    // A pre-level window that starts a level forgets the open windows, this one too, hence the back action.
    // That waits until the window has gone: it has already taken the stamina.
    services_.keys.eventToLayer(*this, [this] {
        if (!holdsPopup(*this))
            close();
    });
    services_.keys.setOpenWindow(*this);
}

void ActivityCenter::close() {
    // Only the first call pops. The flag stays set, so a second press of back can't also pop the
    // screen underneath.
    if (!std::exchange(closing_, true))
        services_.director.popScene();
}

void ActivityCenter::addContentFrame(Panel& frame) {
    const Vec2 centre = frame.aboveBottom(CONTENT_BOTTOM + CONTENT_SIZE.height / 2);
    // The contents go into this background piece, and the frame is added after it as a sibling, so
    // that it can lie over the edges of the contents.
    contentLayer_ = &creNineSlice(services_, frame, "activity_fame_bg.png", CONTENT_SIZE, centre);
    creNineSlice(services_, frame, "activity_fame.png", CONTENT_SIZE, centre);
}

void ActivityCenter::addTitles(Panel& frame, const std::vector<const ActivityRow*>& rows) {
    Sprite& inset =
        frame.addInset(TITLE_FRAME_SIZE, frame.aboveBottom(TITLE_FRAME_BOTTOM + TITLE_FRAME_SIZE.height / 2));
    // The list is taller than its inset by ARROW_ROOM and placed lower by as much, so the top
    // edges still meet and the marker's arrow isn't cut off.
    auto& list = inset.add<ScrollView>(
        Size{TITLE_FRAME_SIZE.width - 2 * TITLE_MARGIN, TITLE_FRAME_SIZE.height + ARROW_ROOM},
        ScrollAxis::Horizontal);
    list.setPosition(TITLE_MARGIN, -ARROW_ROOM);
    // Five titles need 5 * 119 = 595, more than the list's width of 545 - 2 * 6 = 533, while four
    // need 476 and fit.
    list.setContentLength(TITLE_PITCH * static_cast<float>(rows.size()));
    // Starts half a pitch in, which centres each title in its own slot: 59.5, 178.5 and so on.
    for (Vec2 at{TITLE_PITCH / 2, TITLE_Y}; const ActivityRow* row : rows) {
        addTitle(list.content(), *row, at);
        at.x += TITLE_PITCH;
    }
    // Lives in the scrolled content, so the marker moves along with the titles.
    selection_ = &list.content().add().setVisible(!rows.empty());
    creSprite(services_, *selection_, "activity_select_frame.png");
    creSprite(services_, *selection_, "activity_jiantou.png", ARROW_AT);
}

void ActivityCenter::addTitle(Node& list, const ActivityRow& row, Vec2 at) {
    titlePlaces_[row.number] = at;
    // The number is captured by value, because the selection happens a moment later, when the loop
    // over the rows has long finished.
    creButton(services_, list, row.titlePicture, at,
              [this, number = row.number] { after(SELECT_DELAY, [this, number] { select(number); }); });
    creRichLabel(services_, list, row.titleName, at + NAME_AT,
                 {.size = 23, .color = colors::INK, .outline = 0});
}

void ActivityCenter::select(int row) {
    // The row must have been given a title, since at() throws for a number without a place.
    selection_->setPosition(titlePlaces_.at(row));
    setVisibleForID(row);
}

void ActivityCenter::setVisibleForID(int row) {
    // Removed whichever row was chosen, so leaving the form discards it as well. If the form
    // itself was chosen, the next step builds a fresh one.
    contents_[REDEEM_ROW].remove();
    if (!contents_[row])
        contents_[row] = upDataActivity(services_, row, *contentLayer_, *this);
    for (const auto& [number, content] : contents_) {
        // The lookups with [] above can leave empty entries in the map, so each reference is
        // tested before use.
        if (content)
            content->setVisible(number == row);
    }
}

} // namespace quillomo
