/*
 * Celebrates a won level: pets leap out, stars land one by one, the score counts up, and the
 * rewards follow. The constructor shows what the result alone tells, while addRewards is a
 * separate call because the payout is settled later. The animations run side by side on their own
 * nodes and are matched only by their delays, so changing one duration can pull them apart. The
 * stamina flight moves to a layer beside the panel while a guide is open.
 */
#include "app/scenes/result/WinPanel.h"

#include "app/data/ItemId.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/Services.h"
#include "app/modules/Settlement.h"
#include "app/modules/SoundManage.h"
#include "app/modules/Wallet.h"
#include "app/rules/level/LevelResult.h"
#include "app/ui/UIUtils.h"
#include "app/ui/effects/SpecialEffect.h"
#include "base/Numbers.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <array>

namespace quillomo {
namespace {

constexpr Size PANEL_SIZE{482, 364};
constexpr Size SCORE_BOX{322, 55};
constexpr Size REWARD_BOX{396, 128};
constexpr float REWARDS_ABOVE_BOTTOM = 108;
constexpr float LINE_WIDTH = 156;
constexpr float LINE_X = -108;
constexpr float BONUS_WIDTH = 210;
// The bonus strip spans -21 to 189 and the coin strip -186 to -30, so both fit the box, which
// reaches 198 to each side.
constexpr float BONUS_X = 84;
constexpr float DROP_PITCH = 100;
constexpr int STAR_DEPTH = 3;
/// While a guide speaks: in the result screen, over its panels and under the guide, so that the bird's word
/// stays readable.
constexpr int FLIGHT_DEPTH = GUIDE_DEPTH - 1;
constexpr std::array<int, 3> STAR_SOUNDS{2035, 2043, 2044};
constexpr std::array<Vec2, 4> SPARKLE_FLIGHTS{{{-90, 50}, {30, 95}, {-95, -50}, {60, -60}}};
constexpr int SCORE_TICKS = 100;
// The whole count takes 100 times 0.0155, or 1.55 seconds.
constexpr double SCORE_TICK_SECONDS = 0.0155;
constexpr int DOUBLING_TICKS = 20;

std::string coinLine(int coins) {
    return "金币+" + std::to_string(coins);
}

} // namespace

WinPanel::WinPanel(Services& services, const LevelResult& result) : ResultPanel(services, PANEL_SIZE) {
    showLineLight();
    addLeapingPet("pet_5", -1, 0);
    addLeapingPet("pet_2", 1, 0.4);
    creSprite(services, *this, "win_head.png", belowTop(4));
    showStar(result.starCount);
    addScore(result.score);
    addScoreBonus(result.addScore);
}

// The side, -1 or 1, mirrors the path, the tilt and the picture. After its delay the pet appears,
// turns once while leaping 70 outwards and 225 up, rests for 0.2 seconds and hops out and back.
void WinPanel::addLeapingPet(const std::string& pet, float side, double delay) {
    const Action hops =
        act::sequence({act::jumpBy(0.2, {10 * side, 0}, 14), act::jumpBy(0.2, {-10 * side, 0}, 14)});
    services()
        .effects.quickSkeleton(*this, pet, belowTop(10, 90 * side), -1)
        .setScale(-0.8F * side, 0.8F)
        .setRotation(10 * side)
        .setVisible(false)
        .runAction(act::sequence(
            {act::delay(delay), act::show(),
             act::parallel({act::jumpBy(0.6, {70 * side, 225}, 200), act::rotateBy(0.6, 360 * side)}),
             act::delay(0.2), hops}));
}

void WinPanel::showStar(int count) {
    for (int index = 0; index < 3; ++index) {
        const bool isLit = index < count;
        const bool isMiddle = index == 1;
        const Vec2 at = placeInRow(belowTop(isMiddle ? -112 : -88), index, 3, 130);
        // Runs for each star, but an unlit one lands without sparkles or sound.
        const auto land = [this, isLit, index, at] {
            if (!isLit)
                return;
            showLittleStar(at);
            services().sound.play(STAR_SOUNDS.at(static_cast<std::size_t>(index)));
        };
        // The stars reach their landing at 0.5, 0.9 and 1.3 seconds. They then overshoot to 1.2
        // and settle, the middle one at full size and the outer ones at 0.75.
        creSprite(services(), *this, isLit ? "win_star_1.png" : "win_star_2.png", at, STAR_DEPTH)
            .setRotation(static_cast<float>(index - 1) * 15)
            .setScale(0.01F)
            .runAction(act::sequence({act::delay(0.4 * (index + 1)), act::scaleTo(0.1, 0.7F), act::call(land),
                                      act::scaleTo(0.15, 1.2F), act::scaleTo(0.1, isMiddle ? 1 : 0.75F)}));
    }
}

void WinPanel::showLittleStar(Vec2 at) {
    for (std::size_t index = 0; index < SPARKLE_FLIGHTS.size(); ++index) {
        // Even flights go left and odd ones right, so the drift carries each sparkle further
        // outwards while it sinks and fades.
        const Vec2 drift{index % 2 == 0 ? -10 : 10, -10};
        creSprite(services(), *this, index < 2 ? "win_littleStar1.png" : "win_littleStar2.png", at,
                  STAR_DEPTH - 1)
            .runAction(act::sequence(
                {act::delay(0.1),
                 act::parallel({act::moveBy(0.2, SPARKLE_FLIGHTS[index]), act::rotateBy(0.2, 120)}),
                 act::parallel({act::moveBy(0.1, drift), act::fadeOut(0.1)}), act::removeSelf()}));
    }
}

void WinPanel::addScoreBonus(double bonus) {
    Sprite& sticker = creSprite(services(), *this, "win_addScore.png", belowTop(92, 206));
    sticker.setRotation(12);
    shrinkToWidth(
        creLabel(services(), sticker, bonusText(bonus), sticker.size().at(0.5F, 0.4F), outlinedText(20)), 56);
}

void WinPanel::addScore(int score) {
    Sprite& box = addInset(SCORE_BOX, belowTop(100));
    creSprite(services(), box, "win_score.png", SCORE_BOX.at(0.17F, 0.5F));
    Label& label = creLabel(services(), box, "0", SCORE_BOX.at(0.6F, 0.5F), outlinedText(38));
    // A score of 12345 gives a stride of 123, and one of 40 gives 0, so that label stays at 0
    // until the last tick.
    const int stride = roundHalfUp(score / static_cast<double>(SCORE_TICKS));
    label.runAction(
        act::tween(SCORE_TICKS * SCORE_TICK_SECONDS, 0, SCORE_TICKS, [&label, score, stride](float time) {
            const int ticks = static_cast<int>(time);
            // The last tick writes the exact score, which the rounded stride may miss: 99 ticks of
            // 123 reach only 12177. The minimum stops a stride rounded up from running past the
            // score.
            label.setText(std::to_string(ticks >= SCORE_TICKS ? score : std::min(score, ticks * stride)));
        }));
}

void WinPanel::addRewards(const Payout& payout) {
    creSprite(services(), *this, "win_rewardTxt.png", belowTop(160));
    addInset(REWARD_BOX, aboveBottom(REWARDS_ABOVE_BOTTOM));
    // A second line is needed for stamina or for the doubling badge. The lines then stand at 137
    // and 79 above the bottom; a single one stays in the middle of the box at 108.
    const bool twoLines = payout.stamina > 0 || payout.isDoubled;
    const float upper = REWARDS_ABOVE_BOTTOM + (twoLines ? 29.0F : 0.0F);
    const float lower = REWARDS_ABOVE_BOTTOM - 29;

    Sprite& coins =
        addRewardLine(getPropIcon(services(), ItemId::COIN), aboveBottom(upper, LINE_X), LINE_WIDTH);
    Label& coinText = addLineText(coins, coinLine(payout.coins), 22);
    addPetBonusLine(payout.petCoinBonus, aboveBottom(upper, BONUS_X), BONUS_WIDTH, 20);
    // The label was fitted to the full total, so the smaller amounts shown while counting fit as
    // well. Without stamina the badge has the lower line to itself and is centred.
    if (payout.isDoubled)
        showDoubling(coinText, payout.coins, aboveBottom(lower, payout.stamina > 0 ? BONUS_X : 0));
    if (payout.stamina <= 0)
        return;

    Sprite& line =
        addRewardLine(getPropIcon(services(), ItemId::STAMINA), aboveBottom(lower, LINE_X), LINE_WIDTH);
    addLineText(line, "体力+" + std::to_string(payout.stamina), 22);
    // The reward is copied because the payout is only borrowed. flightLayer() is asked when the
    // timer fires, so a guide opened after the panel was built still counts.
    after(0.8, [this, &line, stamina = Reward{ItemId::STAMINA, payout.stamina}] {
        showReward(services(), stamina,
                   {.from = line.worldPosition(),
                    .scale = 0.63F,
                    .endScale = 1,
                    .bars = {ItemId::STAMINA},
                    .isTouch = true,
                    .layer = flightLayer()});
    });
}

// Gives null unless a guide is open. The layer is made on first use and then kept; it hangs on the
// parent, where its depth is compared with the guide's, so the panel must already have been added.
Node* WinPanel::flightLayer() {
    if (!services().guide.getIsOpenGUide())
        return nullptr;
    if (guideFlights_ == nullptr)
        guideFlights_ = &parent()->addAt(FLIGHT_DEPTH);
    return guideFlights_;
}

// Shows the items in a row and hands the whole list to the wallet once, after the loop. An empty
// list draws nothing but still reaches the wallet.
void WinPanel::showGetProps(const RewardList& items) {
    int index = 0;
    for (const Reward& item : items) {
        const Vec2 at = placeInRow(aboveBottom(REWARDS_ABOVE_BOTTOM), index++, static_cast<int>(items.size()),
                                   DROP_PITCH);
        creSprite(services(), *this, getPropIcon(services(), item.item), at).setScale(0.55F);
        creBitmapLabel(services(), *this, ":" + std::to_string(item.count), "store_num1.fnt",
                       at - Vec2(0, 40));
    }
    services().wallet.setPropData(items);
}

// Takes the total after doubling, sets the label back to half, and counts up to the total once the
// badge has appeared.
void WinPanel::showDoubling(Label& coinText, int coins, Vec2 badgePlace) {
    coinText.setText(coinLine(coins / 2));
    // Half the coins divided by 20 ticks, rounded up so that the last tick is sure to reach the
    // total. For 90 coins the stride is 3: the count starts at 45, arrives at tick 15 and is held
    // at 90 by the minimum.
    const int stride = (coins + 2 * DOUBLING_TICKS - 1) / (2 * DOUBLING_TICKS);
    const Action count = act::tween(1, 0, DOUBLING_TICKS, [&coinText, coins, stride](float ticks) {
        coinText.setText(coinLine(std::min(coins, coins / 2 + static_cast<int>(ticks) * stride)));
    });
    const Action swell = act::sequence({act::scaleTo(0.2, 1.2F), act::scaleTo(0.1, 1)});
    // The count starts after 0.2, 0.3 and 0.3 seconds, at 0.8, together with the stamina flight.
    // It runs on the badge but writes to the coin label.
    creSprite(services(), *this, "win_doubleCoin.png", badgePlace)
        .setScale(1.1F)
        .setOpacity(0)
        .runAction(act::sequence(
            {act::delay(0.2), act::parallel({act::fadeIn(0.2), swell}), act::delay(0.3), count}));
}

} // namespace quillomo
