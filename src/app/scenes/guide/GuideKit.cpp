/*
 * Builds the parts that guide screens share: the dim that takes touches, the speech box, the next
 * mark, the hands and the copies of balls. A guide screen typically starts with createGuideBG(),
 * which marks the guide as open, adds its pictures to the returned layer, and ends through
 * closeOnPress(). The speech box reads its text from the guide row that has fired, so that row
 * must be current when the box is made.
 */
#include "app/scenes/guide/GuideKit.h"

#include "app/modules/LevelSession.h"
#include "app/modules/Services.h"
#include "app/rules/field/Field.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/GuidedPlay.h"
#include "app/scenes/play/PlayLayers.h"
#include "app/ui/Layout.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <stdexcept>
#include <utility>

namespace quillomo {
namespace {

constexpr Size DIALOG_SIZE{470, 188};
constexpr Vec2 DIALOG_TEXT{278, 96};
constexpr Vec2 DIALOG_BIRD{50, 100};
constexpr double DIALOG_FADE = 0.3;
constexpr double HAND_SPEED = 1.5;
constexpr float HAND_ROOM = 120;

AnimationNode& addHand(Services& services, Node& parent, int id, Vec2 at, int depth) {
    return services.effects.createSkeletonEffect({.target = parent, .id = id, .position = at, .z = depth})
        .setTimeScale(HAND_SPEED);
}

} // namespace

Node& createGuideBG(Services& services, Node& parent, int depth) {
    services.guide.setIsOpenGUide(true);
    return creTouchLayer(services, parent, DIM_ALPHA, depth);
}

// The callback runs last, so that it can go on to another guide after this one has ended. The
// handler ignores the touch phase and acts on the first event it gets.
void closeOnPress(Services& services, Node& layer, Callback then) {
    layer.setName("guideScreen").setTouchHandler([&services, &layer, then = std::move(then)](const Touch&) {
        layer.removeFromParent();
        services.guide.endGuide();
        then();
        return true;
    });
}

void createDialogBox(Services& services, Node& parent, Vec2 at) {
    Sprite& frame = creNineSlice(services, parent, "com_frame.png", DIALOG_SIZE, at);
    creRichLabel(services, frame, services.guide.firedRow().guideExplain, DIALOG_TEXT,
                 {.size = 24, .color = colors::INK, .outline = 0, .maxWidth = 300});
    creSprite(services, frame, "pet_bird.png", DIALOG_BIRD);
    fadeAsOne(frame).setOpacity(0).runAction(act::fadeIn(DIALOG_FADE));
}

void createNextGuide(Services& services, Node& parent, Vec2 corner) {
    // Anchored at its bottom right, the mark ends at corner whatever its size; it shows for 1.5
    // seconds of each 2.
    creSprite(services, parent, "guide_next.png", corner)
        .setAnchor(anchors::BOTTOM_RIGHT)
        .runAction(act::forever(act::sequence({act::show(), act::delay(1.5), act::hide(), act::delay(0.5)})));
}

void createNextGuide(Services& services, Node& parent) {
    createNextGuide(services, parent, {screenSize(services).width - 100, 80});
}

Node& addPointingHand(Services& services, Node& parent, Vec2 at, int depth) {
    // The hand reaches down and to the right; near those edges of the screen it is mirrored.
    const Vec2 onScreen = parent.toWorld(at);
    // The test needs the screen position, as the given place is relative to parent. On a screen
    // 750 wide, a hand at x 650 is past 750 - 120 = 630 and is mirrored.
    const bool fitsBeside = onScreen.x < screenSize(services).width - HAND_ROOM;
    return addHand(services, parent, effectId::TAPPING_HAND, at, depth)
        .setScale(fitsBeside ? 1 : -1, onScreen.y > HAND_ROOM ? 1 : -1)
        .setName("guideHand");
}

Node& addSwipingHand(Services& services, Node& parent, Vec2 at, std::string_view motion) {
    AnimationNode& hand = addHand(services, parent, effectId::SWIPING_HAND, at, 0);
    hand.play(motion);
    return hand.setName("guideSwipe-" + std::string(motion));
}

void lightBall(const GuidedPlay& play, Node& dim, Cell cell) {
    const CellContent content = play.field().contentAt(cell);
    if (!content.ball)
        return;
    Sprite& ball =
        createStillElement(play.services(), dim, *content.ball, play.layers().getGroundBallWorldPos(cell));
    if (content.bomb)
        createBombEffect(play.services(), ball, *content.bomb);
}

void holdClock(Services& services, Node& owner, bool held) {
    SharedGameState& state = services.level.gameState();
    // Inside a level the clock is held through the play; elsewhere, as on the pre-level screen,
    // the shared state is switched.
    if (GuidedPlay* play = GuidedPlay::of(owner))
        play->setClockRunning(!held);
    // Over the result screen the level is decided, and its clock must not come back.
    else if (state.get() != GameState::Won && state.get() != GameState::Over)
        state.setGameState(held ? GameState::Paused : GameState::Playing);
}

GuidedPlay& playOf(Node& owner) {
    // Unlike holdClock(), this has no fallback for an owner outside a level, so a missing play
    // throws and names the owner.
    GuidedPlay* play = GuidedPlay::of(owner);
    if (play == nullptr)
        throw std::logic_error("a guide of the field has an owner outside the level: " + owner.name());
    return *play;
}

} // namespace quillomo
