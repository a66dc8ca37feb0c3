/*
 * Shows one reward tier at a time under `target_`, which is emptied and refilled whenever the tier
 * changes. The button depends on the stars owned: short of the goal it swaps this window for the
 * list of levels, otherwise it pays the reward. After a payout the next tier is shown, or the
 * window closes if none is left.
 */
#include "app/scenes/store/StarRewardLayer.h"

#include "app/data/CoreTables.h"
#include "app/data/StoreTables.h"
#include "app/modules/Services.h"
#include "app/scenes/store/StarLevelList.h"
#include "app/ui/UIUtils.h"

#include <fmt/format.h>

namespace quillomo {

namespace {

constexpr Size PANEL_SIZE{540, 580};
constexpr Vec2 ORIGIN_FROM_TOP_RIGHT{-60, -320};
constexpr float CONDITION_DROP = 112;
constexpr float REWARD_DROP = 258;
constexpr float ICON_SIDE = 112;
constexpr float NAME_DROP = 376;
constexpr float SHORTFALL_DROP = 420;
constexpr float BUTTON_Y = 96;

} // namespace

StarRewardLayer::StarRewardLayer(Services& services)
    : Popup(services, {.size = PANEL_SIZE,
                       .title = "star_title.png",
                       .origin = screenSize(services).at(1, 1) + ORIGIN_FROM_TOP_RIGHT}),
      rewards_(services), target_(frame().add()) {
    showTarget();
}

void StarRewardLayer::showTarget() {
    target_.removeAllChildren();
    const StarRewardTier* tier = rewards_.nextTier();
    const int total = rewards_.getAllStarNum();
    if (tier) {
        creLabel(services(), target_, fmt::format("达到{}/{}颗星星可领取:", total, tier->stars),
                 frame().belowTop(CONDITION_DROP), inkText(28));
        addReward(*tier);
    }
    const Vec2 buttonAt = frame().aboveBottom(BUTTON_Y);
    // With 24 stars and a goal of 30 the text asks for 6 more and the button opens the level list.
    // Exactly 30 is enough to claim. With no tier left the claim button is still shown, and
    // pressing it goes straight to closing.
    if (tier && total < tier->stars) {
        creLabel(services(), target_, fmt::format("需要再收集{}颗星星哦", tier->stars - total),
                 frame().belowTop(SHORTFALL_DROP), {.size = 22, .color = colors::ORANGE_LINE});
        creButton(services(), target_, "star_getStarBtn.png", buttonAt, [this] { showDekarnLevel(); });
    } else {
        creButton(services(), target_, "star_receiveBtn.png", buttonAt, [this] { claim(); });
    }
}

void StarRewardLayer::addReward(const StarRewardTier& tier) {
    Node& plaque = creSprite(services(), target_, "star_frame.png", frame().belowTop(REWARD_DROP));
    addItemIcon(services(), plaque, tier.reward.item, plaque.size().at(0.5F, 0.55F), ICON_SIDE);
    creBitmapLabel(services(), plaque, fmt::format(":{}", tier.reward.count), "store_num1.fnt",
                   plaque.size().at(0.5F, 0.24F));
    creLabel(services(), target_, getPropData(services(), tier.reward.item).name, frame().belowTop(NAME_DROP),
             inkText(22));
}

void StarRewardLayer::claim() {
    if (const StarRewardTier* tier = rewards_.nextTier()) {
        // Comes before `claim`, since `nextTier` gives another tier, or none, once this one is
        // paid.
        showReward(services(), tier->reward);
        rewards_.claim();
    }
    if (rewards_.nextTier()) {
        showTarget();
        return;
    }
    removeFromParent();
    showTxt(services(), "奖励领取完了!");
}

void StarRewardLayer::showDekarnLevel() {
    // The list takes this window's depth and is added first, while `parent()` can still be
    // reached. Its dimming is complete at once because this window's own goes in the same call.
    parent()->addAt<StarLevelList>(depth(), services(), Callback()).dimAtOnce();
    removeFromParent();
}

} // namespace quillomo
