/*
 * Builds the two pages that close an extreme game: the settlement with its coins, and the
 * breakdown of the score. Both are filled once in their constructors from a result that is only
 * borrowed, so button callbacks carry their own copies of what they need. The first page leaves
 * its foot buttons to its owner and reaches the second through a callback, while the second adds
 * its own.
 */
#include "app/scenes/result/ExtremePanel.h"

#include "app/data/ItemId.h"
#include "app/modules/BestScore.h"
#include "app/modules/Services.h"
#include "app/modules/Settlement.h"
#include "app/ui/UIUtils.h"
#include "platform/scene/Action.h"

#include <fmt/format.h>

#include <utility>

namespace quillomo {
namespace {

constexpr Size PANEL_SIZE{611, 610};
constexpr Size SCORE_BOX{520, 127};
constexpr float SCORE_BELOW_TOP = 146;
constexpr Size DETAIL_BOX{520, 330};
constexpr float DETAIL_PITCH = 76;
constexpr float LINE_WIDTH = 246;
constexpr float LINE_SPREAD = 132;

} // namespace

ExtremePanel::ExtremePanel(Services& services, const LevelResult& result, const Payout& payout,
                           Callback showScoreDetail)
    : ResultPanel(services, PANEL_SIZE) {
    showLineLight();
    // The sign mirrors the pair: each stands 200 from the middle and 90 above the panel's top
    // edge, and the left one is flipped.
    for (const float side : {-1.0F, 1.0F}) {
        Sprite& firework = creSprite(services, *this, "over_firework.png", belowTop(-90, 200 * side), -1);
        firework.setFlipped(side < 0);
        firework.setScale(0).runAction(act::scaleTo(0.5, 1).eased(Ease::BackOut));
    }
    creSprite(services, *this, "over_title.png", belowTop(10));

    Sprite& box = addInset(SCORE_BOX, belowTop(SCORE_BELOW_TOP));
    shrinkToWidth(
        creBitmapLabel(services, box, std::to_string(result.score), "over_num1.fnt", SCORE_BOX.centre()),
        300);
    creButton(services, box, "over_scoreDescBtn.png", SCORE_BOX.at(1, 0.5F) - Vec2(56, 0),
              std::move(showScoreDetail));

    creSprite(services, *this, "over_banner.png", belowTop(326));
    creLabel(services, *this, "小贴士：亲~提升实力可以获得更多奖励哦!", aboveBottom(148), inkText(24));
    // With centres 132 to each side and a width of 246, the two strips leave a gap of 18 in the
    // middle.
    addLineText(addRewardLine(getPropIcon(services, ItemId::COIN), aboveBottom(84, -LINE_SPREAD), LINE_WIDTH),
                "金币+" + std::to_string(payout.coins), 26);
    addPetBonusLine(payout.petCoinBonus, aboveBottom(84, LINE_SPREAD), LINE_WIDTH, 26);
}

ScoreDetailPanel::ScoreDetailPanel(Services& services, const LevelResult& result, Callback onReturn)
    : ResultPanel(services, PANEL_SIZE) {
    showLineLight();
    creSprite(services, *this, "over_title2.png", belowTop(10));
    Sprite& box = addInset(SCORE_BOX, belowTop(SCORE_BELOW_TOP));
    creBitmapLabel(services, box, std::to_string(result.score), "over_num1.fnt", SCORE_BOX.at(0.5F, 0.66F))
        .setScale(0.8F);
    // The best score comes from the store when the page is built, not from the result.
    creLabel(services, box, "历史最高：" + std::to_string(BestScore(services).value()),
             SCORE_BOX.at(0.5F, 0.22F), inkText(28));
    addBreakdown(result.scoreDetail);
    addReturnButton(std::move(onReturn));
    // The score is copied because the result may be gone when the button is pressed.
    addOnwardButton(
        "分享", [this, score = result.score] { share(score); }, SPREAD_CAPTION);
}

void ScoreDetailPanel::addBreakdown(const ScoreDetail& detail) {
    Sprite& box = addInset(DETAIL_BOX, aboveBottom(DETAIL_BOX.height / 2 + 52));
    // Starts one and a half pitches above the middle, so four lines are centred: 279, 203, 127 and
    // 51. Another line would need a new start value.
    float y = DETAIL_BOX.height / 2 + 1.5F * DETAIL_PITCH;
    // Each call moves y down one pitch, so the order of the calls is the order on the panel.
    const auto addLine = [&](const std::string& name, int points) {
        creLabel(services(), box, name, {28, y}, inkText(28)).setAnchor(anchors::LEFT);
        creLabel(services(), box, std::to_string(points), {DETAIL_BOX.width - 28, y}, outlinedText(30))
            .setAnchor(anchors::RIGHT);
        y -= DETAIL_PITCH;
    };
    addLine(fmt::format("消球得分（{}球）", detail.tbPuTong.times), detail.tbPuTong.score);
    addLine(fmt::format("连消得分（{}次）", detail.tbLianXu.times), detail.tbLianXu.score);
    addLine(fmt::format("多色消除得分（{}次）", detail.tbDuoSe.times), detail.tbDuoSe.score);
    addLine("宠物加成", detail.nChongWu);
}

void ScoreDetailPanel::share(int score) {
    services().sdk.share({.content = fmt::format("《Quillomo》极限模式玩到{}分，求超越！", score)});
}

} // namespace quillomo
