/*
 * Builds the screen shown before a level, with title, stars, target, rewards and boosts, out of
 * the tables and the save. The constructor does all of it in one pass on the frame that
 * ReadyWindow provides, and ends by handing the finished nodes to the guide. The scene owns
 * boosts_, and the BoostRow works on it by reference, so ticks made in the row are seen by the
 * scene.
 */
#include "app/scenes/prelevel/ReadyScene.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/GuideChains.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/scenes/prelevel/BoostRow.h"
#include "app/scenes/prelevel/ReadyHelp.h"
#include "app/ui/UIUtils.h"

#include <utility>
#include <vector>

namespace quillomo {
namespace {

constexpr Size PANEL_SIZE{611, 663};
constexpr Size LINE_BOX{520, 80};
constexpr Size BOOST_BOX{520, 216};
/// What a box shows beside its caption is centred here, and no wider than this.
constexpr Vec2 LINE_CONTENT{322, 40};
constexpr float LINE_ROOM = 320;
// Level tables name the one as a target, but its count is shown with the icon of the other.
constexpr int STONE = 2004;
constexpr int STONE_AS_TARGET = 2006;

/// The tutorial goes by the level chosen last, which need not be this screen's.
bool isTutorialAt(Services& services, int level) {
    return services.guide.getCheckPoint() == level;
}

/// Icons with their numbers, side by side.
void addCounts(Services& services, Node& box, const RewardList& counts, const std::string& prefix) {
    // The pieces share a node of their own so that icons and numbers can be centred and shrunk as
    // one.
    Node& row = box.add();
    std::vector<Node*> pieces;
    for (const Reward& entry : counts) {
        pieces.push_back(&addItemIcon(services, row, entry.item, {}, 58));
        pieces.push_back(
            &creBitmapLabel(services, row, prefix + std::to_string(entry.count) + " ", "ready_num3.fnt"));
    }
    const float width = layOutRow(pieces, {0, 0}, 8);
    // A row 400 wide is scaled by 320 / 400 = 0.8, while one of 200 keeps its size. An empty row
    // has no width and is never divided by.
    row.setPosition(LINE_CONTENT).setScale(width > LINE_ROOM ? LINE_ROOM / width : 1);
}

} // namespace

// The back key is off while the guide is open. The base is built before boosts_, so level() can
// already be used to set up the choice.
ReadyScene::ReadyScene(Services& services, ReadyParams params)
    : ReadyWindow(
          services, std::move(params),
          {.size = PANEL_SIZE, .motion = PopupMotion::Pop, .backKey = !services.guide.getIsOpenGUide()}),
      boosts_(services, level(), isTutorialAt(services, level()) && guideChains::isBootMode(services)) {
    addTitle();
    addStars();
    addTargetBox();
    addRewardBox();
    const BoostRow& row = addBoostBox();
    // The list of boosts is looked at only when the tutorial is at this level. Without a step
    // boost in first place the guide gets null for the icon.
    const bool showsStepBoost =
        isTutorialAt(services, level()) && boosts_.propList().front().kind == BoostChoice::Kind::Steps;
    // Comes last because the guide is given the start row and the icon, which must exist by then.
    guideChains::readyBuilt(services, *this, addStartRow(38), showsStepBoost ? &row.firstIcon() : nullptr);
}

void ReadyScene::addTitle() {
    Sprite& plate = creSprite(services(), frame(), "welfare_hand.png", frame().belowTop(10));
    creBitmapLabel(services(), plate, ":" + std::to_string(level()) + ";", "ready_num1.fnt",
                   plate.size().centre() + Vec2(0, 18));
}

void ReadyScene::addStars() {
    const int best = SectionSave(services().dao).at(level());
    // With a best of 2, the stars 0 and 1 are lit and star 2 is not. The middle one stands 12
    // higher at full size, and the outer two are smaller and turned by -12 and 12.
    for (int star = 0; star < 3; ++star) {
        const bool isMiddle = star == 1;
        creSprite(services(), frame(), star < best ? "ready_star1.png" : "ready_star2.png",
                  placeInRow(frame().belowTop(isMiddle ? 100 : 112), star, 3, 104))
            .setScale(isMiddle ? 1 : 0.78F)
            .setRotation(static_cast<float>(star - 1) * 12);
    }
}

// The caption is the name of a picture. The box is returned so that the caller can put its own
// content beside it, around LINE_CONTENT.
Sprite& ReadyScene::addCaptionedBox(const std::string& caption, float belowTop) {
    Sprite& box = frame().addInset(LINE_BOX, frame().belowTop(belowTop));
    creSprite(services(), box, caption, {88, LINE_CONTENT.y});
    return box;
}

void ReadyScene::addTargetBox() {
    const SectionRow& row = services().tables.get<LevelTables>().section.at(level());
    const bool isScore = row.target_type == TargetKind::Score;
    Sprite& box = addCaptionedBox(isScore ? "ready_target_txt.png" : "ready_clearGoals_txt.png", 202);
    creButton(services(), box, "ready_ruleDescBtn.png", LINE_BOX.at(1, 1) - Vec2(16, 12),
              [this] { showRuleDesc(services(), *this); });
    // A score level shows a single number and is finished here; the list of targets is for the
    // other kinds.
    if (isScore) {
        creLabel(services(), box, std::to_string(row.firstTargetScore), LINE_CONTENT, outlinedText(42));
        return;
    }
    RewardList targets;
    // Only the item shown is swapped; the count stays that of the target.
    for (const LevelTarget& target : row.targets)
        targets.push_back({target.id == STONE ? STONE_AS_TARGET : target.id, target.count});
    addCounts(services(), box, targets, "");
}

void ReadyScene::addRewardBox() {
    const PropsFallRow& row = services().tables.get<LevelTables>().props_fall.at(level());
    // Both rewards are listed whatever their amount, so a level that gives no stamina shows "x0".
    addCounts(services(), addCaptionedBox("ready_reward_txt.png", 292),
              {{ItemId::COIN, row.coin}, {ItemId::STAMINA, row.ap}}, "x");
}

BoostRow& ReadyScene::addBoostBox() {
    Sprite& box = frame().addInset(BOOST_BOX, frame().belowTop(450));
    creLabel(services(), box, "选择道具", {BOOST_BOX.width / 2, 194}, inkText(22));
    // The box owns the row, so the reference returned is good for as long as the box exists; the
    // constructor needs it to find the first icon.
    auto& row = box.add<BoostRow>(services(), boosts_);
    row.setPosition(BOOST_BOX.width / 2, 114);
    creButton(services(), box, "ready_propDescBtn.png", BOOST_BOX.at(1, 1) - Vec2(16, 12),
              [this] { showPropDesc(services(), *this); });
    return row;
}

} // namespace quillomo
