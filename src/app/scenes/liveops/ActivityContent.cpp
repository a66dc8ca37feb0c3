/*
 * Fills one panel with the content of an activity, in one of four layouts chosen by its kind. Two
 * of them share a header with the name, a text and the dates, and the other two draw their own
 * top. What is shown comes partly from the table row and partly from the online parameters, which
 * may have no entry for the activity. upDataActivity() is the way in: it finds the row, replaces
 * older content of the same number and hands the new node to the container.
 */
#include "app/scenes/liveops/ActivityContent.h"

#include "app/data/ActivityTables.h"
#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/scenes/liveops/ActivityItemList.h"
#include "app/scenes/settings/RedeemEntry.h"
#include "app/ui/UIUtils.h"

#include <algorithm>
#include <string>

namespace quillomo {
namespace {

constexpr float MARGIN = 8;

constexpr float HEADER_DROP = 118;
constexpr float DOTS_DROP = 234;
constexpr int DOTS = 57;
constexpr float DOT_PITCH = 9;
// The drops are distances from the top edge. The body starts 8 below the line of dots at 234.
constexpr float BODY_DROP = 242;
// Within the header.
constexpr Vec2 NAME_AT{104, 38};
constexpr Vec2 SPEECH_AT{328, 146};
constexpr Vec2 SPEECH_TEXT_AT{198, 58};
constexpr float SPEECH_WIDTH = 324;
constexpr Vec2 START_AT{288, 40};
constexpr Vec2 END_AT{438, 40};
constexpr Color DATE_COLOR = Color::hex(0x1f5212);
constexpr Color NAME_LINE = Color::hex(0x16407e);

constexpr float DOUBLE_PICTURE_DROP = 356;
constexpr float STATUS_DROP = 486;
constexpr float STATUS_INDENT = 52;
constexpr double STATUS_SECONDS = 0.3;
constexpr std::size_t STATUS_STEPS = 4;
constexpr float CHALLENGE_DROP = 570;
constexpr Vec2 CAPTION_AT{0, 5};
constexpr int READY_DEPTH = 100;

constexpr Size NOTICE_TITLE_SIZE{300, 60};
constexpr float NOTICE_TITLE_DROP = 50;
constexpr float NOTICE_DROP = 96;
constexpr float NOTICE_MARGIN = 32;

constexpr float REDEEM_PICTURE_DROP = 160;
constexpr float REDEEM_ENTRY_DROP = 340;
constexpr float REDEEM_BUTTON_DROP = 470;

} // namespace

ActivityContent::ActivityContent(Services& services, const ActivityRow& row, Size size, Node& host)
    : services_(services), row_(row) {
    // The size has to be set before a layout is built, because the layouts place their parts by
    // it.
    setSize(size);
    switch (row.kind) {
    case ActivityKind::RewardList:
        ContentTypeOne();
        break;
    case ActivityKind::DoubleBonus:
        ContentTypeTwo();
        break;
    case ActivityKind::Notice:
        ContentTypeThree();
        break;
    case ActivityKind::RedeemCode:
        ContentTypeFour(host);
        break;
    }
}

void ActivityContent::ActivityConetentTop() {
    Sprite& header = creSprite(services_, *this, "activity_bg.png", belowTop(HEADER_DROP));
    creSprite(services_, header, "activity_name_frame.png", NAME_AT);
    creRichLabel(services_, header, row_.titleName, NAME_AT, {.size = 27, .lineColor = NAME_LINE});
    Sprite& speech = creSprite(services_, header, "activity_dialogBox.png", SPEECH_AT);
    creRichLabel(services_, speech, row_.content, SPEECH_TEXT_AT,
                 {.size = 23, .color = colors::INK, .outline = 0, .maxWidth = SPEECH_WIDTH});

    // Without an online entry a default one stands in, so the header is still built with its
    // captions.
    const OnlineActivity online = services_.online.activity(row_.activityId).value_or(OnlineActivity{});
    const TextStyle style{.size = 19, .color = DATE_COLOR, .align = TextAlign::Centre};
    creLabel(services_, header, "活动开始时间:\n" + online.startText, START_AT, style);
    creLabel(services_, header, "活动结束时间:\n" + online.endText, END_AT, style);

    for (int dot = 0; dot < DOTS; ++dot)
        creSprite(services_, *this, "activity_dot.png",
                  placeInRow(belowTop(DOTS_DROP), dot, DOTS, DOT_PITCH));
}

void ActivityContent::ContentTypeOne() {
    ActivityConetentTop();
    // Fills what the header leaves, less a margin at the bottom. A panel 645 high gives the list
    // 645 - 242 - 8 = 395.
    add<ActivityItemList>(services_, row_.activityId, Size{size().width, size().height - BODY_DROP - MARGIN})
        .setY(MARGIN);
}

void ActivityContent::ContentTypeTwo() {
    ActivityConetentTop();
    creSprite(services_, *this, "activity_double.png", belowTop(DOUBLE_PICTURE_DROP));

    Label& status =
        creLabel(services_, *this, "进行中", belowTop(STATUS_DROP) - Vec2(STATUS_INDENT, 0), inkText(30));
    // Anchored at the left so that the words stay still while the dots behind them come and go.
    status.setAnchor(anchors::LEFT);
    // The count lives in the closure and runs 1, 2, 3, 0, so the cycle repeats every 4 * 0.3 = 1.2
    // s. The label is captured by reference, which holds because the timer is the label's own.
    status.every(STATUS_SECONDS, [&status, dots = std::size_t{0}]() mutable {
        dots = (dots + 1) % STATUS_STEPS;
        status.setText("进行中" + std::string(dots, '.'));
    });

    Button& challenge = creButton(services_, *this, "win_btn2.png", belowTop(CHALLENGE_DROP), [this] {
        // The top level is read at the tap and not when the panel is built, so progress made in
        // between counts.
        services_.navigation.showReadyAt(READY_DEPTH, SectionSave(services_.dao).getTopLevel());
    });
    creLabel(services_, challenge, "去挑战", CAPTION_AT, outlinedText(38, colors::GREEN_LINE));
}

void ActivityContent::ContentTypeThree() {
    creNineSlice(services_, *this, "com_frame2.png", NOTICE_TITLE_SIZE, belowTop(NOTICE_TITLE_DROP));
    creRichLabel(services_, *this, row_.titleName, belowTop(NOTICE_TITLE_DROP),
                 {.lineColor = colors::BROWN_LINE});

    std::string notice = services_.online.activity(row_.activityId).value_or(OnlineActivity{}).content;
    // The online text marks its line breaks with a bar, which has to be replaced before the label
    // measures its height.
    std::ranges::replace(notice, '|', '\n');
    const Size area{size().width - 2 * NOTICE_MARGIN, size().height - NOTICE_DROP - MARGIN};
    auto& view = add<ScrollView>(area, ScrollAxis::Vertical);
    view.setPosition(NOTICE_MARGIN, MARGIN);
    Label& text = creLabel(services_, view.content(), notice, {},
                           {.size = 27, .color = colors::INK, .wrapWidth = area.width});
    // The content is never shorter than the view, so a short notice sits at the top. In a view 541
    // high, a text of 200 is centred at 541 - 100 = 441 and ends at the upper edge. A text of 800
    // makes the content 800 long, and it scrolls.
    const float length = std::max(area.height, text.size().height);
    text.setPosition(area.width / 2, length - text.size().height / 2);
    view.setContentLength(length);
}

void ActivityContent::ContentTypeFour(Node& host) {
    creSprite(services_, *this, "exchange_bg.png", belowTop(REDEEM_PICTURE_DROP));
    auto& entry = add<RedeemEntry>(services_, host, RedeemRoutes::BridgeOnly);
    entry.setPosition(belowTop(REDEEM_ENTRY_DROP));
    // The button and the entry are both children of this node, so the captured reference is used
    // only while the two exist together.
    creButton(services_, *this, "exchange_button.png", belowTop(REDEEM_BUTTON_DROP),
              [&entry] { entry.submit(); });
}

Node& upDataActivity(Services& services, int row, Node& container, Node& host) {
    // The name is the key by which a later call finds this node again, so a container holds at
    // most one content per row built this way.
    const std::string name = "cutShowpNode" + std::to_string(row);
    if (Node* old = container.childByName(name))
        old->removeFromParent();
    // Row numbers start at 1 and the table at 0, so row 3 is index 2. A number outside the table
    // makes at() throw.
    const ActivityRow& activity =
        services.tables.get<ActivityTables>().activities.at(static_cast<std::size_t>(row - 1));
    return container.add<ActivityContent>(services, activity, container.size(), host).setName(name);
}

} // namespace quillomo
