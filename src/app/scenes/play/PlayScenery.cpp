/*
 * Draws the still surroundings of the field and plays the opening look at the rows below the
 * floor. The scenery consists of pictures at fixed depths. The preview draws the waiting rows on a
 * node of its own, lifts it together with the nodes of the field, and eases them all back to rest
 * before it reports that it is done.
 */
#include "app/scenes/play/PlayScenery.h"

#include "app/modules/Services.h"
#include "app/scenes/play/PlayContext.h"
#include "app/ui/Layout.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillomo {
namespace {

/// The sizes that the backgrounds are taken to have.
constexpr Size BACKGROUND_SIZE{690, 1136};
constexpr Size SMALL_BACKGROUND_SIZE{530, 800};

constexpr float FIELD_MIDDLE = SCREEN_DESIGN_SIZE.width / 2;
/// Wider than what rounding the clip to whole pixels may take off.
constexpr float MASK_EDGE_SHARED = 2;
constexpr double PREVIEW_HOLD_SECONDS = 1;
constexpr double PREVIEW_ROWS_PER_SECOND = 6;

void initBG(PlayContext& play) {
    SpecialEffect& effects = play.services.effects;
    // Background numbers count from 1, so number 1 gives the first season's id itself.
    const int season = effectId::FIRST_SEASON_BACKGROUND + effects.loader().getGameSceneBgNum() - 1;
    const PlatformName platform = play.services.settings.platform;
    const bool isSmall = platform == PlatformName::Android || platform == PlatformName::Mac;
    const Size screen = play.scene.size();
    // The lower limit of 1 keeps a background from being drawn smaller than its own size.
    effects
        .createSkeletonEffect({.target = play.scene,
                               .id = play.isExtreme() ? effectId::EXTREME_BACKGROUND : season,
                               .position = screen.centre(),
                               .z = ZORDER_BG})
        .setScale(std::max(1.0F, getScale(isSmall ? SMALL_BACKGROUND_SIZE : BACKGROUND_SIZE, screen)));
}

void addOnFloor(PlayContext& play, Node& layer, const std::string& picture, Vec2 foot) {
    creSprite(play.services, layer, picture, foot).setAnchor(anchors::BOTTOM);
}

/// The even columns sit higher, each on a mat. Rows come up from behind the shelf.
void initFloor(PlayContext& play) {
    addOnFloor(play, addFieldNode(play.scene, ZORDER_BG), "fieldWell.png", {FIELD_MIDDLE, BEGIN_Y});
    Node& sprMatNode = addFieldNode(play.scene, ZORDER_MAT_NODE);
    for (int column = 2; column <= WIDTH; column += 2)
        addOnFloor(play, sprMatNode, "mat.png", {cellPosition({column, 1}).x, BEGIN_Y});
    // At depth 34 the shelf is in front of the balls, bombs, obstacles and monsters, which lie at
    // 10 to 33, and so hides what is below the floor.
    addOnFloor(play, addFieldNode(play.scene, ZORDER_SHELF), "shelf.png", {FIELD_MIDDLE, 0});
}

/// The masks are opaque, so nothing under them is drawn beside the column but the pixels that their inner
/// edges share with it.
void initSprBlackSide(PlayContext& play) {
    const Size screen = play.scene.size();
    // A scale of -1 mirrors the picture about its inner edge, so one picture serves both sides. On
    // a screen 768 wide the edges stand at x 64 and 704.
    for (const float side : {-1.0F, 1.0F}) {
        const Vec2 foot{screen.width / 2 + side * PLAY_COLUMN_HALF_WIDTH, 0};
        creSprite(play.services, play.scene, "blackSide.png", foot, ZORDER_BLACKSIDE)
            .setAnchor(anchors::BOTTOM_LEFT)
            .setScale(side, 1);
    }
    // The opening is 2 wider than the column on each side. On a screen 768 wide it runs from x 62
    // to 706, so the clip overlaps the masks and rounding leaves no gap between them.
    const float halfOpen = PLAY_COLUMN_HALF_WIDTH + MASK_EDGE_SHARED;
    play.scene.coverOutside({screen.width / 2 - halfOpen, 0, 2 * halfOpen, screen.height}, ZORDER_BLACKSIDE);
}

} // namespace

void addScenery(PlayContext& play) {
    initBG(play);
    initFloor(play);
    initSprBlackSide(play);
}

void executePreview(PlayContext& play, std::vector<FieldRow> underFloor, Callback done) {
    // Empty rows at the end would only lift the field higher and make the preview longer.
    while (!underFloor.empty() && underFloor.back() == FieldRow{})
        underFloor.pop_back();
    if (underFloor.empty()) {
        done();
        return;
    }

    Node& sprPreviewNode = addFieldNode(play.scene, ZORDER_PREVIEW_NODE);
    play.view.drawLoose(sprPreviewNode, underFloor);
    const PlayLayers& layers = play.layers;
    const std::array lifted{&sprPreviewNode,    &layers.sprGroundBallNode, &layers.sprBombNode,
                            &layers.sprObsNode, &layers.sprMonsterNode,    &layers.sprMachineNode};
    const auto setY = [lifted](float y) {
        for (Node* node : lifted)
            node->setY(y);
    };
    const auto rows = static_cast<float>(underFloor.size());
    // The lifted nodes are all field nodes with the same resting height, so the preview node's own
    // y serves for all of them.
    const float restY = sprPreviewNode.position().y;
    const float liftedY = restY + rows * Y_DIS;
    setY(liftedY);
    // Seven rows lift the field by 7 * Y_DIS, hold it for 1 second and let it sink in (7 - 1) / 6
    // = 1 second. A single row gives a sinking time of 0. The preview node is removed before the
    // caller goes on.
    sprPreviewNode.runAction(act::sequence(
        {act::delay(PREVIEW_HOLD_SECONDS),
         act::tween((rows - 1) / PREVIEW_ROWS_PER_SECOND, liftedY, restY, setY).eased(Ease::SineOut),
         act::removeSelf(), act::call(std::move(done))}));
}

} // namespace quillomo
