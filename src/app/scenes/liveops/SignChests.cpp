/*
 * Lays out the chests of the sign-in week, marks the claimed ones and shows what the last one
 * holds when it is tapped. The constructor draws everything from the saved sign-in data; after
 * that the only change to a chest comes from stamp(), which the owner calls once the day is
 * booked. chestPlace() is the one source of positions, so chests, marks and the start of a
 * reward's flight agree.
 */
#include "app/scenes/liveops/SignChests.h"

#include "app/data/GiftTables.h"
#include "app/data/ItemId.h"
#include "app/modules/Services.h"
#include "app/ui/UIUtils.h"
#include "platform/scene/Action.h"

#include <string>

namespace quillomo {
namespace {

constexpr int LAST_DAY = GiftTables::SIGN_DAYS;
constexpr int COLUMNS = 3;
constexpr Vec2 CHEST_PITCH{176, 208};
constexpr float FIRST_ROW_Y = -100;
constexpr Vec2 LAST_CHEST_AT{0, -502};
constexpr float LAST_CHEST_PRESSED = 0.95F;

// From a chest's centre.
constexpr Vec2 DAY_AT{0, 73};
constexpr Vec2 ICON_AT{0, 0};
constexpr Vec2 DESC_AT{0, -66};
constexpr float CURRENCY_SIDE = 92;
constexpr float ITEM_SIDE = 84;
constexpr float DESC_ROOM = 144;
constexpr Color DESC_COLOR{209, 61, 62};
constexpr Color CURRENT_DESC_COLOR{52, 119, 160};

constexpr float STAMP_SCALE = 1.3F;
constexpr double STAMP_SECONDS = 0.2;

constexpr float TIP_RISE = 23;
constexpr float TIP_HEIGHT = 111;
constexpr float TIP_MARGINS = 50;
constexpr float TIP_PITCH = 70;
constexpr float TIP_ICON_Y = 68;
constexpr float TIP_ICON_SIDE = 58;
constexpr float TIP_COUNT_Y = 26;
constexpr float TIP_COUNT_SCALE = 0.7F;

// Days count from 1, hence the day - 1. Day 5 gives row 1 and column 1, the middle of the row at y
// = -100 - 208 = -308.
Vec2 chestPlace(int day) {
    if (day >= LAST_DAY)
        return LAST_CHEST_AT;
    const int row = (day - 1) / COLUMNS;
    const Vec2 middle{0, FIRST_ROW_Y - CHEST_PITCH.y * static_cast<float>(row)};
    return placeInRow(middle, (day - 1) % COLUMNS, COLUMNS, CHEST_PITCH.x);
}

} // namespace

SignChests::SignChests(Services& services) : services_(services), signIn_(services) {
    for (int day = 1; day < LAST_DAY; ++day) {
        addChest(day, day == signIn_.currentDay());
        // The mark is added after its chest so that it lies over it.
        if (day <= signIn_.getSignData().day)
            addClaimedMark(day);
    }
    addLastChest();
}

void SignChests::stamp(int day) {
    // The mark starts at 1.3 times its size and shrinks to 1 in 0.2 seconds, like a stamp coming
    // down. Marks drawn by the constructor have no such motion.
    if (day < LAST_DAY)
        addClaimedMark(day).setScale(STAMP_SCALE).runAction(act::scaleTo(STAMP_SECONDS, 1));
}

Vec2 SignChests::placeOf(int day) const {
    return toWorld(chestPlace(day));
}

void SignChests::addChest(int day, bool current) {
    const SignRow& row = signIn_.rowOf(day);
    // Only the first reward is pictured, and the row must have at least one: front() on an empty
    // list is undefined.
    const int item = row.rewards.front().item;
    const Vec2 at = chestPlace(day);
    creSprite(services_, *this, current ? "sign_day_frame_current.png" : "sign_day_frame_default.png", at);
    creBitmapLabel(services_, *this, "第" + std::to_string(day) + "天", "sign_num2.fnt", at + DAY_AT);
    // Item ids up to that of stamina get the larger icon of 92, the rest 84.
    addItemIcon(services_, *this, item, at + ICON_AT, item <= ItemId::STAMINA ? CURRENCY_SIDE : ITEM_SIDE);
    shrinkToWidth(creLabel(services_, *this, row.desc, at + DESC_AT,
                           {.size = 23, .color = current ? CURRENT_DESC_COLOR : DESC_COLOR}),
                  DESC_ROOM);
}

Node& SignChests::addClaimedMark(int day) {
    Sprite& mark = creSprite(services_, *this, "sign_day_frame_completion.png", chestPlace(day));
    creSprite(services_, mark, "sign_day_frame_completion_text.png", mark.size().centre());
    return mark;
}

void SignChests::addLastChest() {
    lastChest_ = &add<Button>(services_.resources, "sign_date7.png");
    lastChest_->setPosition(LAST_CHEST_AT);
    lastChest_->setPressedScale(LAST_CHEST_PRESSED);
    lastChest_->onPress([this] { playControlSound(services_, sounds::CLICK); });
    lastChest_->onClick([this] { showChestItem(); });
}

void SignChests::showChestItem() {
    const RewardList& rewards = signIn_.rowOf(LAST_DAY).rewards;
    const int count = static_cast<int>(rewards.size());
    // The tip grows with the number of rewards: three make it 50 + 3 * 70 = 260 wide.
    const Size size{TIP_MARGINS + TIP_PITCH * static_cast<float>(count), TIP_HEIGHT};

    // The layer takes the next touch and goes away with the tip, which is its child. The chest is
    // disabled meanwhile, so only one tip can be open.
    Node& layer = creDismissLayer(*this, 1);
    lastChest_->setEnabled(false);
    // A step later, so that the touch which removes the tip does not bring it back.
    layer.addExitHook([this] { after(0, [this] { lastChest_->setEnabled(true); }); });

    // Half the height is added because the position is that of the tip's centre; its lower edge
    // then lies 23 above the centre of the chest.
    Sprite& tip = creNineSlice(services_, layer, "pet_tipsFrame1.png", size,
                               LAST_CHEST_AT + Vec2(0, TIP_RISE + TIP_HEIGHT / 2));
    creSprite(services_, tip, "pet_tipsFrame2.png", size.at(0.5F, 0));
    for (int index = 0; const Reward& reward : rewards) {
        const float x = placeInRow(size.centre(), index++, count, TIP_PITCH).x;
        addItemIcon(services_, tip, reward.item, {x, TIP_ICON_Y}, TIP_ICON_SIDE);
        creBitmapLabel(services_, tip, ":" + std::to_string(reward.count), "store_num1.fnt", {x, TIP_COUNT_Y})
            .setScale(TIP_COUNT_SCALE);
    }
}

} // namespace quillomo
