/*
 * Darkens the screen, draws fresh copies of the things a guide speaks of on top of the dim so that
 * they look lit, and waits for a press. The copies are children of the dim, so they vanish with it
 * and the field itself is untouched. Each explainer stops what has to stand still before it builds
 * its pictures, and those of the level give closeOnPress() a callback that sets play going again.
 * The step boost has a touch handler of its own, which accepts a press on the boost alone.
 */
#include "app/scenes/guide/Explainers.h"

#include "app/data/ItemId.h"
#include "app/modules/Services.h"
#include "app/rules/field/Field.h"
#include "app/scenes/guide/GuideKit.h"
#include "app/scenes/hud/HudLayout.h"
#include "app/scenes/play/DeadLineView.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/GuidedPlay.h"
#include "app/scenes/play/PlayLayers.h"
#include "app/ui/ItemViews.h"
#include "app/ui/Layout.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <map>
#include <optional>

namespace quillomo {
namespace {

using namespace guideId;

constexpr Cell BOMB_CELL{5, 3};
constexpr float BOX_BUBBLE_SCALE = 0.8F;
constexpr float BOOST_TILE_SCALE = 0.86F;
constexpr float BOOST_ICON_SIDE = 80;
/// Of the boost's picture: the part that takes the press.
constexpr float BOOST_PRESS_SHARE = 0.7F;

/// What the target-score explainer shows, whatever the level's own numbers are.
constexpr int SHOWN_TARGET = 11000;
constexpr const char* SHOWN_STEPS = "13";
constexpr double STEPS_DELAY = 1;
/// From the dead line, which the bird speaks of, down to the middle of its box.
constexpr float DIALOG_UNDER_LINE = 124;

// An id that names no obstacle gives nothing, and lightCell() then tries the reward box and the
// diamond.
std::optional<ElementId> obstacleOf(int id) {
    static const std::map<int, ElementId> obstacles{
        {ICE, ElementId::Ice},     {WOOD, ElementId::Wood},         {BIRD, ElementId::Bird},
        {STONE, ElementId::Stone}, {FUZZBALL, ElementId::Fuzzball}, {OBJECT_2007, toElementId(2007)},
    };
    return obstacles.contains(id) ? std::optional(obstacles.at(id)) : std::nullopt;
}

void lightCell(const GuidedPlay& play, Node& dim, int id, Cell cell) {
    Services& services = play.services();
    const CellContent content = play.field().contentAt(cell);
    const Vec2 at = play.layers().getGroundBallWorldPos(cell);

    if (const auto kind = obstacleOf(id); kind && play.field().hasObstacle(cell, *kind)) {
        // The ball goes in first so that the ice, added next, lies over it.
        if (id == ICE)
            lightBall(play, dim, cell);
        createStillElement(services, dim, id == STONE ? ElementId::WholeStonePicture : *kind, at);
    } else if (id == REWARD_BOX && content.reward) {
        creSprite(services, dim, "bg_item_bubble.png", at).setScale(BOX_BUBBLE_SCALE);
        createStillElement(services, dim, *content.reward, at);
    } else if (id == DIAMOND && content.diamond) {
        createStillElement(services, dim, *content.diamond, at);
    }
}

void lightObjects(const GuidedPlay& play, Node& dim, int id) {
    if (id == FIRST_MATCH) {
        for (const Cell cell : play.passCells())
            lightBall(play, dim, cell);
    } else if (id == FIRE_BOMB) {
        // The guide counts on a ball in this cell; lightBall() draws nothing when there is none.
        lightBall(play, dim, BOMB_CELL);
    } else {
        for (const Cell cell : play.field().objectCells())
            lightCell(play, dim, id, cell);
    }
}

// Runs after closeOnPress() has removed the dim and ended the guide, so what it sets up for the
// next guide comes after endGuide().
void playOn(GuidedPlay& play, int id) {
    GuideLayer& guide = play.services().guide;
    guide.stopSound();
    play.setClockRunning(true);
    // The first match is explained during a pass, which has to continue; the other guides restart
    // the fall instead.
    if (id == FIRST_MATCH) {
        guide.SetIsInGuideIng(false);
        play.continuePass();
        play.resumeFall();
        return;
    }
    play.restartFall();
    if (id == FIRE_BOMB) {
        guide.quickDown();
        play.restartFall();
        guide.goOnTo(play.stage(), AFTER_BOMB);
        guide.setIsOpenGUide(true);
    }
}

/// Makes the same piece twice: one comes to stay, and its echo swells away.
void addWithEcho(Node& dim, Vec2 centre, double delay, const std::function<void(Node&)>& build) {
    // Both copies wait, then fade in for 0.2 seconds; after that the echo doubles in size and
    // fades out over 0.5, while the other gets an empty delay in the same slot.
    for (const bool isEcho : {false, true}) {
        // The outer node stands at centre and the inner one is shifted back by as much, so build
        // can place things by screen position while the growth spreads from centre. With centre at
        // (300, 900), a picture built at (310, 900) lies 10 to the right of it and ends 20 away in
        // the echo.
        Node& piece = dim.add().setPosition(centre);
        build(piece.add().setPosition(-centre));
        const Action echo =
            act::parallel({act::scaleTo(0.5, 2), act::fadeOut(0.5).eased(Ease::ExponentialIn)});
        fadeAsOne(piece).setOpacity(0).runAction(
            act::sequence({act::delay(delay), act::fadeIn(0.2), isEcho ? echo : act::delay(0)}));
    }
}

/// Dims the hedges on either side of the field, which stand over a dim that lies under the pet.
NodeRef<> dimHedges(Services& services, Node& scene) {
    Node& hedges = scene.addAt(ZORDER_BLACKSIDE);
    const Size screen = screenSize(services);
    const float width = screen.width / 2 - PLAY_COLUMN_HALF_WIDTH;
    // A screen no wider than the play column has no hedges to dim; the empty node still goes back,
    // so the caller can remove it without a test.
    if (width <= 0)
        return hedges;
    const Size side{width, screen.height};
    hedges.add<ColorLayer>(BLACK.withAlpha(DIM_ALPHA), side);
    hedges.add<ColorLayer>(BLACK.withAlpha(DIM_ALPHA), side).setPosition(screen.width - width, 0);
    return hedges;
}

} // namespace

void explainObjects(GuidedPlay& play) {
    Services& services = play.services();
    // Read and captured now, because the callback runs after the guide has ended.
    const int id = services.guide.getGuideID();
    play.setClockRunning(false);
    play.holdFall();
    if (id == FIRST_MATCH)
        play.setItemsEnabled(false);

    Node& dim = createGuideBG(services, play.stage());
    lightObjects(play, dim, id);
    createDialogBox(services, dim, screenCentre(services) + Vec2(0, 80));
    createNextGuide(services, dim, screenCentre(services) + Vec2(200, -80));
    closeOnPress(services, dim, [&play, id] { playOn(play, id); });
}

void explainStepBoost(Services& services, Node& screen) {
    holdClock(services, screen, true);
    const GuideTarget target = services.guide.target();
    Node& dim = createGuideBG(services, screen);
    createDialogBox(services, dim, screenCentre(services) + Vec2(0, 280));

    Node& tile = dim.add().setPosition(target.centre());
    creSprite(services, tile, "com_item_bg.png").setScale(BOOST_TILE_SCALE);
    // Half the picture's size times 0.7: a picture of 100 by 80 gives a reach of (35, 28), a press
    // area of 70 by 56 about the middle.
    const Vec2 reach = creSprite(services, tile, target.picture).size().centre() * BOOST_PRESS_SHARE;
    addItemIcon(services, tile, ItemId::EXTRA_STEPS, {0, 0}, BOOST_ICON_SIDE);
    addPointingHand(services, tile, {0, 0});
    // The screen is still bouncing into place.
    tile.everyStep([&tile, target] { tile.setPosition(target.centre()); });

    // The touch is turned into the tile's own space, so the area follows the tile while that still
    // moves. Other touches leave the guide open.
    dim.setTouchHandler([&services, &dim, &tile, area = Rect::around({-reach, reach})](const Touch& touch) {
        if (touch.phase != TouchPhase::Began || !area.contains(tile.toLocal(touch.position)))
            return true;
        services.guide.stopSound();
        services.guide.endGuide();
        dim.removeFromParent();
        return false;
    });
}

void explainTargetScore(GuidedPlay& play) {
    Services& services = play.services();
    play.holdFall();
    Node& dim = createGuideBG(services, play.stage());

    addWithEcho(dim, fromTop(services, band::TARGET_CAPTION + Vec2(110, 0)), 0, [&](Node& piece) {
        addBandCaption(services, piece, "目标分数:", band::TARGET_CAPTION);
        showTargetDigits(services, addTargetDigits(services, piece), SHOWN_TARGET);
    });
    addWithEcho(dim, fromTop(services, band::LIMIT_CAPTION + Vec2(30, 15)), STEPS_DELAY,
                [&](Node& piece) { addLimitCounter(services, piece, "剩余步数").setText(SHOWN_STEPS); });
    if (services.guide.firedRow().showText)
        createDialogBox(services, dim, {screenCentre(services).x, DeadLineView::LINE_Y - DIALOG_UNDER_LINE});

    closeOnPress(services, dim, [&services, &play] {
        services.guide.SetIsInGuideIng(false);
        services.guide.resumeDown();
        play.restartFall();
    });
}

void explainPetSkill(GuidedPlay& play) {
    Services& services = play.services();
    play.setPauseEnabled(true);
    play.setClockRunning(false);

    // One depth below the pet's layer, which leaves the pet lit.
    Node& dim = createGuideBG(services, play.stage(), ZORDER_PET_LAYER - 1);
    const NodeRef<> hedges = dimHedges(services, play.stage());
    createNextGuide(services, dim, screenSize(services).at(1, 0.5F) - Vec2(100, 200));
    if (services.guide.firedRow().showText)
        createDialogBox(services, dim, screenCentre(services));

    closeOnPress(services, dim, [&play, hedges] {
        // The hedges' dim hangs on the stage rather than on the dim that closeOnPress() removes,
        // so it has to be taken away here.
        hedges.remove();
        play.setClockRunning(true);
        play.setItemsEnabled(false);
        play.firePetSkill();
    });
}

} // namespace quillomo
