/*
 * Runs the hands-on lessons, in which the player moves the real group under a dim layer. `show`
 * finds or makes the dim and adds a lesson to it; the lesson holds the fall, draws its hints and
 * filters touches into steering calls on the play. A right swipe hands on to the TURN guide and a
 * tap to the DROP guide, with the dim left standing in between. A downward swipe drops the group
 * and takes the dim away.
 */
#include "app/scenes/guide/OperationLesson.h"

#include "app/modules/Services.h"
#include "app/scenes/guide/GuideKit.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/GuidedPlay.h"
#include "app/scenes/play/PlayLayers.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <array>

namespace quillomo {
namespace {

// `show` looks the dim up by this name, so a following lesson reuses it and does not darken the
// screen twice.
constexpr const char* DIM_NAME = "lessonDim";
constexpr float GHOST_OPACITY = 150;
constexpr float GHOST_WAY = 120;
constexpr float DROP_SWIPE = 32;
constexpr double DROP_SECONDS = 0.2;
/// A swipe that jumps further than this counts as `ONE_COLUMN`.
constexpr float LONGEST_SHIFT = 80;
// A jump of 90 is passed on as 67, while a distance of 50 goes through unchanged.
constexpr float ONE_COLUMN = 67;

/// The patch of level 2 that the first drop clears.
constexpr std::array<Cell, 14> WINGS{{{2, 4},
                                      {3, 4},
                                      {4, 3},
                                      {4, 4},
                                      {5, 3},
                                      {5, 4},
                                      {6, 2},
                                      {6, 3},
                                      {7, 3},
                                      {7, 4},
                                      {8, 3},
                                      {8, 4},
                                      {9, 4},
                                      {10, 4}}};
constexpr Cell BOMB_CELL{6, 1};

// One round fades in, glides, fades out and jumps back unseen, so that the loop restarts in place.
// Both kinds take 1.07 seconds: 0.1 + 0.67 + 0.3 sideways, 0.1 + 0.6 + 0.37 downwards.
Action ghostMotion(Lesson lesson) {
    const bool sideways = lesson == Lesson::SwipeRight;
    const Vec2 way = sideways ? Vec2(GHOST_WAY, 0) : Vec2(0, -GHOST_WAY);
    return act::forever(
        act::sequence({act::fadeTo(0.1, GHOST_OPACITY),
                       sideways ? act::moveBy(0.67, way) : act::moveBy(0.6, way).eased(Ease::SineIn),
                       act::fadeOut(sideways ? 0.3 : 0.37), act::moveBy(0, -way)}));
}

} // namespace

void OperationLesson::show(GuidedPlay& play, Lesson lesson) {
    Node* dim = play.stage().childByName(DIM_NAME);
    if (dim == nullptr)
        dim = &createGuideBG(play.services(), play.stage()).setName(DIM_NAME);
    dim->add<OperationLesson>(play, *dim, lesson);
}

OperationLesson::OperationLesson(GuidedPlay& play, Node& dim, Lesson lesson)
    : play_(play), services_(play.services()), guide_(services_.guide), dim_(dim), lesson_(lesson) {
    // Each way out of a lesson, `handOnTo` or `drop`, must pair this with `resumeFall`.
    play.holdFall();
    addGhostGroup();
    lightCells();
    createDialogBox(services_, *this, screenCentre(services_));
    addHand();

    // Every touch is claimed, even when its movement is of no use to the lesson. y grows upwards,
    // so a downward swipe has a negative `way.y`: -40 drops the group, -20 does not yet.
    setTouchHandler([this](const Touch& touch) {
        const Vec2 way = touch.position - touch.start;
        const bool moved = touch.phase == TouchPhase::Moved;
        if (touch.phase == TouchPhase::Began)
            onBegan();
        else if (moved && lesson_ == Lesson::SwipeRight)
            onMovedRight(way.x);
        else if (moved && lesson_ == Lesson::SwipeDown && -way.y > DROP_SWIPE)
            drop();
        else if (touch.phase == TouchPhase::Ended && lesson_ == Lesson::Tap)
            turn();
        return true;
    });
}

void OperationLesson::addGhostGroup() {
    const auto& group = play_.group();
    if (!group)
        return;
    for (const FallingGroup::Ball& ball : group->balls()) {
        const Vec2 at = play_.layers().sprGroundBallNode.toWorld(toVec2(group->positionOf(ball)));
        // Swipe lessons get a second, moving copy of each ball, one depth behind the still one. A
        // tap has no path to show.
        if (lesson_ != Lesson::Tap)
            createStillElement(services_, *this, ball.nColor, at, -1)
                .setOpacity(0)
                .runAction(ghostMotion(lesson_));
        createStillElement(services_, *this, ball.nColor, at);
    }
}

void OperationLesson::lightCells() {
    if (guide_.getGuideID() == guideId::MAKE_BOMB) {
        for (const Cell cell : WINGS)
            lightBall(play_, *this, cell);
    } else if (guide_.getGuideID() == guideId::FIRE_BOMB) {
        lightBall(play_, *this, BOMB_CELL);
    }
}

void OperationLesson::addHand() {
    const Vec2 at = screenSize(services_).at(0.5F, 0.7F) + Vec2(50, 0);
    if (lesson_ == Lesson::Tap)
        addPointingHand(services_, *this, at);
    else
        addSwipingHand(services_, *this, at, lesson_ == Lesson::SwipeRight ? "right" : "down");
}

void OperationLesson::onBegan() {
    farthest_ = 0;
    // Steering goes by differences alone, so the lessons count from the origin.
    play_.steerBegan({});
}

// Only progress to the right counts. After a move to 50, a slide back to 30 is ignored, so the
// group does not follow the finger left. The lesson ends on the true distance, not on the
// shortened one given to the play.
void OperationLesson::onMovedRight(float distance) {
    if (distance <= farthest_)
        return;
    farthest_ = distance;
    play_.steerMoved({distance > LONGEST_SHIFT ? ONE_COLUMN : distance, 0});
    if (distance >= X_DIS)
        handOnTo(guideId::TURN);
}

// The Tap lesson passes on no moves, so the play sees a touch that begins and ends at the same
// point.
void OperationLesson::turn() {
    play_.steerEnded();
    handOnTo(guideId::DROP);
}

// The fall is released before the guide goes on, because a lesson that follows holds it again in
// its constructor.
void OperationLesson::handOnTo(int id) {
    removeFromParent();
    play_.resumeFall();
    guide_.goOnTo(play_.stage(), id);
}

void OperationLesson::drop() {
    // A swipe goes on sending moves beyond the threshold during the 0.2 seconds before the dim
    // goes; the flag keeps them from dropping again.
    if (std::exchange(isDown_, true))
        return;
    play_.dropGroup();
    guide_.SetIsInGuideIng(false);
    after(DROP_SECONDS, [this] {
        // The lesson is a child of the dim and leaves the screen with it.
        dim_.removeFromParent();
        play_.resumeFall();
    });
    // With FIRE_BOMB the guide is ended here and pausing is enabled; other drops only clear the
    // in-guide flag.
    if (guide_.getGuideID() == guideId::FIRE_BOMB) {
        guide_.endGuide();
        play_.setPauseEnabled(true);
    }
}

} // namespace quillomo
