/*
 * Runs the life of a falling group. executeNewFall takes one from the supply and starts a
 * repeating tick that moves it down. The landing comes either from such a step or from the end of
 * the fast drop's animation, and both paths meet in fallBallLandingResult, which clears the group
 * and then hands its balls to the landing handler. Steering, falling and resuming first ask
 * isFree. gamePause and holdForItem stop the tick, and resumeFall starts it again without the
 * start-up phase.
 */
#include "app/scenes/play/FallControl.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/play/ItemBar.h"
#include "app/scenes/play/PlayContext.h"
#include "platform/scene/Director.h"
#include "platform/scene/InputDispatcher.h"

#include <cmath>
#include <utility>

namespace quillomo {
namespace {

constexpr double STEP_FALL_TIME = 0.01;
constexpr double FALL_SPEED = -1000.0 / 18;
/// What the drop speed of a stage of the extreme mode is a multiple of.
constexpr double EXTREME_FALL_SPEED = -1000.0 / 12;
/// A new group cannot be steered at once.
constexpr double TOUCH_DELAY = 0.2;
constexpr int FAST_DROP_SOUND = 2013;

GroupSupply::Deal dealerOf(LevelProvider& provider) {
    return [&provider] {
        const int shape = provider.getBubbleRandId();
        return GroupSupply::Dealt{shape, provider.getBubbleById(shape)};
    };
}

} // namespace

FallControl::FallControl(PlayContext& play, ItemBar& itemBar, LandingHandler onLanding)
    : play_(play), itemBar_(itemBar), onLanding_(std::move(onLanding)),
      supply_(dealerOf(play.layerGameState.provider())), view_(play.services, play.scene),
      fallSpeed_(FALL_SPEED) {
    view_.reDrawNextBalls(supply_);
}

void FallControl::markSuperBomb() {
    supply_.oweSuperBombs();
    view_.reDrawNextBalls(supply_);
}

// Stages add up, and the factor is looked up for their total; a factor of 1 gives about -83 points
// a second. A running tick reads fallSpeed_ at each step, so a group in the air changes speed too.
void FallControl::liftDifficulty(int stages) {
    play_.state.nDifficulty += stages;
    fallSpeed_ = EXTREME_FALL_SPEED * play_.layerGameState.provider().getSuperData(play_.state.nDifficulty);
}

void FallControl::executeNewFall() {
    cleanFallBall();
    PlayState& state = play_.state;
    state.bNewFallRaise = true;
    ++state.nFallCycle;
    state.phases.startFall(state.nFallCycle);
    // The fall's number is captured, so that the grant names the fall it was meant for.
    // cleanFallBall and the fast drop stop this task, which keeps it from enabling touch late.
    touchDelay_ = play_.scene.after(TOUCH_DELAY, [this, fall = state.nFallCycle] {
        play_.layers.touchLayer.setTouchEnabled(true);
        play_.state.phases.grantTouch(fall);
    });

    const FallGroup dealt = supply_.take();
    // A super bomb that follows a landing starts from the very top.
    tbFallBall_.emplace(dealt, play_.field, supply_.isNextDue() ? 0 : FallingGroup::START_DROP);
    view_.initFallBallSpr(*tbFallBall_);
    view_.reDrawNextBalls(supply_);
    startSlowFall();
}

void FallControl::startSlowFall() {
    startTicks(true);
    play_.guide.slowFallStarted();
}

// Stops the earlier tick first, so that two never move one group. The task keeps its own count of
// start-up steps: a start-up of 0.5 seconds lasts 50 steps of 0.01, and after that fallSpeed_
// applies.
void FallControl::startTicks(bool withStartUp) {
    stopFallAndCleanData();
    handleFall_ = play_.scene.every(STEP_FALL_TIME, [this, withStartUp, handleFallCount = 0]() mutable {
        const FallStartUp startUp = play_.guide.fallStartUp();
        const bool isStartingUp =
            withStartUp && handleFallCount < std::lround(startUp.seconds / STEP_FALL_TIME);
        handleFallCount += isStartingUp ? 1 : 0;
        moveVresult((isStartingUp ? startUp.speed : fallSpeed_) * STEP_FALL_TIME);
    });
}

void FallControl::resumeFall() {
    // Stands before the return because the clock has to be brought up to date even when no group
    // may fall.
    play_.syncClock();
    // A dialog that holds the group lets it go on only at its own close.
    if (!isFree() || play_.state.phases.isDialogOpen())
        return;
    view_.setLandingSprVisible(true);
    startTicks(false);
}

void FallControl::gamePause() {
    itemBar_.setButtonLayerEnabled(false);
    // The pause panel is an overlay of its own; anything else that pauses here is a dialog.
    if (!play_.state.phases.isPaused())
        play_.state.phases.setDialogOpen(true);
    play_.syncClock();
    stopFallAndCleanData();
    // A finger that is already down must not go on steering behind the dialog.
    play_.services.director.input().cancelTouch();
}

// The dialog has to be marked closed before resumeFall, which returns early while one is open.
void FallControl::gameResume() {
    itemBar_.setButtonLayerEnabled(true);
    play_.state.phases.setDialogOpen(false);
    if (!play_.state.phases.isPaused())
        resumeFall();
}

void FallControl::holdForItem() {
    stopFallAndCleanData();
    view_.setLandingSprVisible(false);
    if (!tbFallBall_)
        return;
    // The group itself goes back first, as both calls below draw from its new place.
    tbFallBall_->fallBallBack2Top(play_.field);
    view_.showDescent(*tbFallBall_);
    view_.showSteering(*tbFallBall_);
}

void FallControl::cleanFallBall() {
    stopFallAndCleanData();
    touchDelay_.stop();
    play_.layers.touchLayer.setTouchEnabled(false);
    play_.state.phases.withdrawTouch();
    // If this stayed set after a fast drop, isFree would refuse the next group, which could then
    // neither fall nor be steered.
    bQuickSmooth_ = false;
    tbFallBall_.reset();
    view_.removeFallBallSpr();
}

bool FallControl::isFree() const {
    return tbFallBall_ && !bQuickSmooth_ && !play_.state.phases.isItemMode();
}

bool FallControl::moveHresult(int columns) {
    if (!isFree() || !tbFallBall_->moveHresult(columns, play_.field))
        return false;
    view_.showSteering(*tbFallBall_);
    return true;
}

void FallControl::fallBallAfterRotation() {
    if (isFree() && tbFallBall_->fallBallAfterRotation(play_.field))
        view_.showSteering(*tbFallBall_);
}

// The tick calls this, so a landing here stops the very task that is running.
void FallControl::moveVresult(double dy) {
    if (!isFree())
        return;
    if (tbFallBall_->moveVresult(dy))
        fallBallLandingResult();
    else
        view_.showDescent(*tbFallBall_);
}

void FallControl::runSmoothAnimation() {
    if (!isFree())
        return;
    // From here on isFree is false, so neither steering nor a second drop reaches the group while
    // the animation runs. The group stays alive until the callback, which reads its landing cells.
    bQuickSmooth_ = true;
    play_.state.phases.withdrawTouch();
    touchDelay_.stop();
    stopFallAndCleanData();
    play_.services.sound.play(FAST_DROP_SOUND);
    view_.runFastDrop(*tbFallBall_, [this] { fallBallLandingResult(); });
}

void FallControl::fallBallLandingResult() {
    // The balls are copied out before cleanFallBall destroys the group. The handler comes last, so
    // that it finds no group in the air and can begin a new fall.
    const FieldGrid<ElementId> balls = tbFallBall_->landingBalls();
    supply_.noteLanding();
    cleanFallBall();
    onLanding_(balls);
}

} // namespace quillomo
