/*
 * Fills a vertical scroll view with one card for each listed item of an activity and runs what the
 * card buttons do. build() makes the cards afresh from the Activities model, and the state of an
 * item at that moment picks the look of its button. A click goes through press(), which reads the
 * state again: an unreached item goes on to pursue(), anything else is claimed once and its button
 * greyed in place. A purchase, or closing the top-up dialog, rebuilds the whole list. The click
 * handlers hold references to the listed items, so those must outlive the buttons.
 */
#include "app/scenes/liveops/ActivityItemList.h"

#include "app/data/ActivityTables.h"
#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "app/modules/WhileAlive.h"
#include "app/scenes/liveops/RewardStrip.h"
#include "app/scenes/store/DiamondTopUp.h"
#include "app/ui/UIUtils.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

namespace quillomo {
namespace {

constexpr float CARD_PITCH = 156;

// Within a card.
constexpr Vec2 TEXT_AT{24, 122};
constexpr Vec2 STRIP_AT{22, 15};
constexpr Vec2 BUTTON_AT{424, 52};
constexpr Vec2 PROGRESS_AT{424, 100};
constexpr float PROGRESS_ROOM = 180;
constexpr Vec2 TIER_PICTURE_AT{78, 78};
constexpr Vec2 TIER_NAME_AT{148, 102};
constexpr Vec2 TIER_TEXT_AT{148, 56};
constexpr Vec2 LONE_BUTTON_AT{424, 74};

constexpr Vec2 CAPTION_AT{0, 4};
constexpr float CAPTION_SIZE = 28;
constexpr Color SPENT_LINE = Color::hex(0x4a4f48);

constexpr int LAST_LEVEL_BEFORE_EXTREME = 10;
constexpr int EXTREME_READY_DEPTH = 10;

bool isSold(const ActivityItem& item) {
    return item.activityId == activityId::DIAMOND_PACKS || item.activityId == activityId::PLAN_TIERS;
}

/// A long text gets a smaller font.
float progressSize(const std::string& text) {
    constexpr int FULL_SIZE = 21;
    constexpr int SMALLEST_SIZE = 8;
    // The length is in bytes, and each Chinese character takes three in UTF-8. "进度：5/100" has 14
    // bytes and keeps size 21; "进度：1500/20000" has 19 and gets 21 - 4 = 17. From 28 bytes on the
    // size stays at 8.
    const int bytes = static_cast<int>(text.size());
    return static_cast<float>(bytes < 17 ? FULL_SIZE : std::max(SMALLEST_SIZE, FULL_SIZE - (bytes - 15)));
}

void addCardText(Services& services, Node& card, const std::string& markup, Vec2 at, float size) {
    creRichLabel(services, card, markup, at, {.size = size, .color = colors::INK, .outline = 0})
        .setAnchor(anchors::LEFT);
}

// Turns the button into a grey, dead one. The caption to replace is found by the name that
// addButton() gives it; a button that is spent from the start has none yet, hence the null test.
void showSpent(Services& services, Button& button, const std::string& caption) {
    button.setEnabled(false);
    button.face().setFilter(Filter::Grey);
    if (Node* old = button.childByName("caption"))
        old->removeFromParent();
    creLabel(services, button, caption, CAPTION_AT, outlinedText(CAPTION_SIZE, SPENT_LINE));
}

} // namespace

ActivityItemList::ActivityItemList(Services& services, int activity, Size size)
    : ScrollView(size, ScrollAxis::Vertical), services_(services), activities_(services),
      activity_(activity) {
    build();
}

void ActivityItemList::build() {
    // This also runs after a purchase or a top-up, so the old cards go first. No reference to a
    // card or button may be kept across it.
    content().removeAllChildren();
    const std::vector<ActivityItem>& items = activities_.listedItems(activity_);
    // The content is never shorter than the view, so a few cards start at the top instead of the
    // bottom. Three cards need 468; in a view of 600 the length is 600 and the centres lie at 522,
    // 366 and 210.
    const float length = std::max(viewLength(), CARD_PITCH * static_cast<float>(items.size()));
    setContentLength(length);
    Vec2 at{contentRect().width / 2, length - CARD_PITCH / 2};
    for (const ActivityItem& item : items) {
        Node& card = creSprite(services_, content(), "activity_itme_fame.png", at)
                         .setName(fmt::format("item_{}", item.id));
        if (item.activityId == activityId::PLAN_TIERS)
            fillTierCard(card, item);
        else
            fillItemCard(card, item);
        at.y -= CARD_PITCH;
    }
}

void ActivityItemList::fillTierCard(Node& card, const ActivityItem& tier) {
    creSprite(services_, card, fmt::format("activity_licai_{}.png", tier.insideId), TIER_PICTURE_AT);
    creRichLabel(services_, card, tier.content, TIER_NAME_AT, {.size = 30, .lineColor = colors::BROWN_LINE})
        .setAnchor(anchors::LEFT);
    addCardText(services_, card, tier.button, TIER_TEXT_AT, 21);
    addButton(card, tier, LONE_BUTTON_AT);
}

void ActivityItemList::fillItemCard(Node& card, const ActivityItem& item) {
    std::string text = item.content;
    if (activity_ == activityId::EXTREME_SCORE)
        text += fmt::format("<div fontcolor:#DA5626>{}</div>", item.condition);
    addCardText(services_, card, text, TEXT_AT, 24);
    card.add<RewardStrip>(services_, activities_.rewardsOf(item)).setPosition(STRIP_AT);

    // An item that is neither sold nor bound to days shows progress with a button above or below
    // it in any state. A sold item has just the button. An item bound to days gets one only when
    // it is no longer Unreached, so a day still to come shows no button.
    if (!goesByDay(activity_) && !isSold(item)) {
        addProgress(card, item);
        addButton(card, item, BUTTON_AT);
    } else if (isSold(item) || activities_.stateOf(item) != ItemState::Unreached) {
        addButton(card, item, LONE_BUTTON_AT);
    }
}

void ActivityItemList::addProgress(Node& card, const ActivityItem& item) {
    // The format drops needless decimals: 5.0 prints as "5" and 2.5 as "2.5".
    const std::string text =
        fmt::format("进度：{:.14g}/{}", activities_.progressOf(activity_), item.condition);
    shrinkToWidth(creLabel(services_, card, text, PROGRESS_AT, inkText(progressSize(text))), PROGRESS_ROOM);
}

void ActivityItemList::addButton(Node& card, const ActivityItem& item, Vec2 at) {
    Button& button = creButton(services_, card, "activity_kongBtn.png", at);
    button.setName("button");
    button.onClick([this, &item, &button] { press(item, button); });

    // The order of the tests matters: a missed or claimed item must be caught before the sold
    // test, or a bought pack would still show its price. The look stays as built until the next
    // build() or showSpent().
    const ItemState state = activities_.stateOf(item);
    if (state == ItemState::Missed)
        showSpent(services_, button, "错过");
    else if (state == ItemState::Claimed)
        showSpent(services_, button, isSold(item) ? "已购买" : "已领取");
    else if (isSold(item))
        addIconText(services_, button, ItemId::DIAMOND, std::to_string(item.condition), CAPTION_AT,
                    CAPTION_SIZE, colors::GREEN_LINE);
    else
        creLabel(services_, button, state == ItemState::Claimable ? "领取" : item.button, CAPTION_AT,
                 outlinedText(CAPTION_SIZE, colors::GREEN_LINE))
            .setName("caption");
}

void ActivityItemList::press(const ActivityItem& item, Button& button) {
    // The state is read anew because it may have changed since the button was built. An item found
    // already claimed only has its button greyed, so nothing is granted twice.
    const ItemState state = activities_.stateOf(item);
    if (state == ItemState::Unreached) {
        pursue(item);
        return;
    }
    // A button that was built while its day was current still grants after that day.
    if (state != ItemState::Claimed) {
        activities_.claim(item);
        showRewardsOf(item);
    }
    showSpent(services_, button, "已领取");
}

// Leads the player to what the item still lacks. Items of other activities have nowhere to go, and
// the press does nothing.
void ActivityItemList::pursue(const ActivityItem& item) {
    if (isSold(item)) {
        buy(item);
    } else if (activity_ == activityId::RECHARGE) {
        // The progress may have changed in the dialog, so the cards are rebuilt when it closes.
        // The callback is tied to this list, which may be gone by then.
        showDialog<DiamondTopUp>(services_, StockPlaces::Map, false).setOnClosed(whileAlive(*this, [this] {
            build();
        }));
    } else if (activity_ == activityId::EXTREME_SCORE) {
        // A top level of 10 still gets the hint; 11 is the first that opens the mode.
        if (SectionSave(services_.dao).getTopLevel() <= LAST_LEVEL_BEFORE_EXTREME)
            showTxt(services_, "极限模式通过第十关后开启");
        else
            services_.navigation.showExtremeReadyAt(EXTREME_READY_DEPTH);
    }
}

void ActivityItemList::buy(const ActivityItem& item) {
    // A purchase that does not go through leaves the cards and the offset as they are.
    if (!activities_.buy(item))
        return;
    // This removes the very button whose click is being handled, so nothing after it may touch
    // that button; press() returns straight after pursue(). The item is still read below and must
    // survive the rebuild.
    build();
    if (item.activityId == activityId::PLAN_TIERS)
        setOffset(0);
    else
        showRewardsOf(item);
}

void ActivityItemList::showRewardsOf(const ActivityItem& item) {
    showReward(services_, activities_.rewardsOf(item), {.analytics = RewardAnalytics{}});
}

} // namespace quillomo
