/*
 * Carries the decisions of the rules to the display, the sounds and the play scene. In a round,
 * `setAllData` books a pass, `EliminateOver` asks for the verdict and `nextFall` lets the next
 * round begin; the notices they get go through `tell` to the listener. A won level turns what is
 * left of the limit into points step by step before `gameWin` shows the result. Continuations are
 * handed on as callbacks, so play waits for windows and banners to finish. `scene_` and
 * `listener_` are null until `setParentScene`.
 */
#include "app/scenes/hud/GameStateLayer.h"

#include "app/data/DAO.h"
#include "app/modules/LevelSession.h"
#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/modules/TableLoader.h"
#include "app/modules/WhileAlive.h"
#include "app/modules/tasks/TaskManage.h"
#include "app/scenes/hud/Backdrops.h"
#include "app/scenes/hud/Banners.h"
#include "app/scenes/hud/BonusEffects.h"
#include "app/scenes/hud/HeadsUpDisplay.h"
#include "app/scenes/hud/HudLayout.h"
#include "app/scenes/hud/RewardTime.h"
#include "app/scenes/hud/StageBar.h"
#include "app/scenes/hud/StageBox.h"
#include "app/scenes/hud/StarBar.h"
#include "app/scenes/hud/TargetCounters.h"
#include "app/scenes/hud/TargetWindow.h"
#include "app/ui/dialogs/ShortageDialog.h"

#include <utility>

namespace quillomo {
namespace {

// On this layer.
constexpr int BANNER_DEPTH = 100;
// On the play scene.
constexpr int STAGE_BOX_DEPTH = 302;
constexpr int TARGET_WINDOW_DEPTH = 1000;

constexpr int COUNTDOWN_SOUND = 2036;
constexpr int ALL_CLEAN_SOUND = 3007;
constexpr int WIN_SOUND = 3009;
constexpr int FAIL_SOUND = 3010;
constexpr double MUSIC_DELAY = 1;
constexpr double REWARD_MUSIC_DELAY = 0.2;

constexpr Vec2 TIP_PLACE{-200, -120};

// The old music stops at once and the new one starts after the delay, which leaves a short silence
// between them.
void changeMusic(Services& services, int music, double delay = MUSIC_DELAY) {
    services.sound.stopMusic();
    services.sound.play(music, delay);
}

int getHeightScore(Services& services) {
    return services.dao.RGET("highestScore", 0);
}

// A level without a limit is not lost by running out of anything, so it gets the general revive.
ShortageKind reviveKind(LimitKind limit) {
    if (limit == LimitKind::None)
        return ShortageKind::Revive;
    return limit == LimitKind::Steps ? ShortageKind::Steps : ShortageKind::Time;
}

} // namespace

// `display_` reads `rules_` while it is built, so it has to stay declared after it. The bonuses
// lie one above the banners, and so are drawn over the reward-time banner.
GameStateLayer::GameStateLayer(Services& services, LevelRules& rules, const PreLevelParams& params)
    : services_(services), rules_(rules),
      provider_(services.tables.get<LevelTables>(), params, services.dice),
      stages_(services.tables.get<LevelTables>()),
      display_(add<HeadsUpDisplay>(services, rules_, getHeightScore(services))),
      bonuses_(addAt<BonusEffects>(BANNER_DEPTH + 1, services)) {
    changeMusic(services, rules_.isExtreme() ? Music::EXTREME : Music::LEVEL);
    // Stored on entry, so it names the level last started, whether or not it was won.
    services.dao.RSET("lastLevel", params.level);
}

void GameStateLayer::setParentScene(Node& scene, LevelListener& listener) {
    scene_ = &scene;
    listener_ = &listener;
    // The extreme mode has no star bar, and `stars()` would dereference an empty reference.
    if (!rules_.isExtreme())
        display_.stars().onLastStarMotion = [&listener] { listener.winAeroliteBehavior(); };
}

TargetFlightPlan GameStateLayer::GetNeedEliminateBallPos() const {
    return {display_.counters().flightPoints(), rules_.targets().toArrive()};
}

void GameStateLayer::setGameState(GameState state) {
    services_.level.gameState().setGameState(state);
}

void GameStateLayer::showGameTarget(Callback start) {
    // The closure keeps its own copy of `start`, since it runs long after this method has
    // returned. A timed level puts the start signal in between; the others begin at once.
    const auto onGone = [this, start = std::move(start)] {
        listener_->callfuncAfterTargetFrameMoveAway();
        if (rules_.limit().kind() == LimitKind::Time)
            showReadyAndGo(services_, *this, [this, start] { startPlay(start); });
        else
            startPlay(start);
    };
    targetWindow_ =
        scene_->addAt<TargetWindow>(TARGET_WINDOW_DEPTH, services_, rules_.row(), display_, onGone);
}

void GameStateLayer::startPlay(const Callback& start) {
    // Set first, so that whatever `start` sets off already finds the game playing.
    setGameState(GameState::Playing);
    start();
    // Comes after `start`, because that reference may point into the closure which the window was
    // given.
    targetWindow_.remove();
    if (!rules_.isExtreme())
        listener_->LoadGuide();
}

// A round.

void GameStateLayer::tell(RoundNotice notice) {
    // Other values are dropped, so callers can hand on whatever the rules answer.
    if (notice == RoundNotice::Normal)
        listener_->noticeNormal();
    else if (notice == RoundNotice::Dead)
        listener_->noticeDead(rules_.limit().kind(), [this] { showResurrection(); });
    else if (notice == RoundNotice::Win)
        listener_->noticeWin({rules_.limit().meteors()});
}

void GameStateLayer::showClockTick(const ClockTick& tick) {
    if (tick.countdown)
        services_.sound.play(COUNTDOWN_SOUND);
    tell(tick.notice);
    showTipIfDue();
}

void GameStateLayer::updateLimit() {
    display_.updateLimit();
}

// Asked after a change of the steps and after a clock tick, so both kinds of limit can bring up
// their tip.
void GameStateLayer::showTipIfDue() {
    if (rules_.takeTip())
        showTips(services_, *scene_, rules_.limit().kind(), fromTop(services_, TIP_PLACE));
}

void GameStateLayer::setStep(int steps) {
    rules_.limit().setStep(steps);
    showTipIfDue();
}

void GameStateLayer::addEliminateTimes() {
    // The lower bound also keeps 0 out of `launchFireworks`, whose last branch takes every length
    // but 1, 2 and 3.
    if (const int length = rules_.score().addEliminateTimes(); length >= 1)
        bonuses_.showChain(length);
}

ScoreAnswer GameStateLayer::setAllData(const ScoreEvent& event) {
    // The score and the kills are booked before `setEliminate`, because its notice reaches the
    // scene at once and may lead back into the rules. The bomb cell is read last, after that
    // notice.
    const ScoredPass scored = rules_.score().addScore(event.tbScore);
    if (scored.bonusColors > 0)
        bonuses_.showMultiColor(scored.bonusColors);
    countKills(event.tbScore);
    tell(rules_.setEliminate(event.tbEliminate));
    return {.points = scored.points, .bomb = scored.bomb, .bombCell = rules_.getAbilityPos()};
}

void GameStateLayer::countKills(const PassScore& pass) {
    // A running total kept across levels. With 100 stored, 2 specials and passes of 5 and 3 balls,
    // 110 is stored, and the achievements get that total, not the 10 added.
    int killCount = services_.dao.RGET("killCount", 0) + pass.nSpecial;
    for (const auto& [color, count] : pass.tbNormalElimBall)
        killCount += count;
    services_.dao.RSET("killCount", killCount);
    services_.achievements.updateData({.killCount = killCount});
}

void GameStateLayer::OpenUpdateScore() {
    display_.OpenUpdateScore();
}

void GameStateLayer::showArrival(ElementId id) {
    // Other elements have no counter to update, and `at` is asked for targets only.
    if (rules_.targets().isTarget(id))
        display_.counters().setCount(id, rules_.targets().toArrive().at(id));
}

void GameStateLayer::resetEliminateTimes() {
    // The length the reset answers is that of the chain just ended; 0 shows no title.
    bonuses_.EffectOverTitle(rules_.score().resetEliminateTimes());
}

void GameStateLayer::EliminateOver() {
    if (rules_.isExtreme())
        checkHighScore();
    tell(rules_.GameWinOrOver());
}

void GameStateLayer::nextFall(const Callback& startNextRound) {
    if (rules_.isExtreme())
        isShowStageBox(startNextRound);
    else if (!rules_.targets().allRemoved())
        startNextRound();
}

// The extreme mode.

void GameStateLayer::checkHighScore() {
    const int best = getHeightScore(services_);
    // The exchange stands last, so the flag is used up only when the best is really beaten. With a
    // best of 500, a score of 500 changes nothing, 510 shows the banner, and later rounds stay
    // quiet. A best of 0 counts as no record.
    if (best > 0 && rules_.score().now_score() > best && std::exchange(showSurpass_, false))
        surpassHeightScore(services_, *this);
}

void GameStateLayer::addSuperBoomCount(bool removedAnything) {
    if (!rules_.isExtreme())
        return;
    using enum SuperBombGauge::Change;
    const auto change = gauge_.addSuperBoomCount(removedAnything);
    // Spending sets the bar directly, while a gain goes through `charge`. `Filled` does both of
    // the steps below: the bar is charged first and then set burning.
    if (change == Spent)
        display_.stageBar().showPercent(gauge_.percent());
    else if (change != None)
        display_.stageBar().charge(gauge_.percent());
    if (change == Filled)
        openRollBG();
}

void GameStateLayer::openRollBG() {
    changeMusic(services_, Music::FRENZY);
    listener_->markSuperBomb();
    display_.stageBar().startBurning();
    showSuperRewardBanner(services_, *this, "superRewardStart.png");
    // This reference doubles as the mark that the mode is on, which `closeRollBG` tests.
    rollBg_ = addRollingBackground(services_, *scene_);
}

void GameStateLayer::closeRollBG() {
    // Lets the scene call this after any round, whether or not the mode is running.
    if (!rollBg_)
        return;
    showSuperRewardBanner(services_, *this, "superRewardOver.png");
    rollBg_.remove();
    // The gauge and the bar are cleared together, so that the next charge starts from the same
    // state in both.
    gauge_.reset();
    display_.stageBar().empty();
    changeMusic(services_, Music::EXTREME);
}

void GameStateLayer::isShowStageBox(const Callback& startNextRound) {
    // Reaching the threshold exactly is enough to pass the stage.
    if (rules_.score().now_score() < stages_.threshold()) {
        startNextRound();
        return;
    }
    // Takes the threshold just reached, so it has to come before `SuperModeUpdata`; the target
    // score further down is read after it.
    breakthroughScore(services_, *this, stages_.threshold(),
                      [this, startNextRound] { openStageBox(startNextRound); });
    if (stages_.SuperModeUpdata()) {
        provider_.enterStage(stages_.stage());
        listener_->liftDifficulty(1);
    }
    display_.setTargetScore(stages_.threshold());
}

// The next round starts from the box's callback, which holds a copy of `startNextRound` because
// the reference is gone by then.
void GameStateLayer::openStageBox(const Callback& startNextRound) {
    scene_->addAt<StageBox>(STAGE_BOX_DEPTH, services_, stages_.collectBox(), [this, startNextRound] {
        if (stages_.changedSpeed())
            showSuperEffect(services_, *this);
        startNextRound();
    });
}

// A lost level.

void GameStateLayer::showResurrection() {
    // The rules decide whether an offer may be made; if not, nothing is shown and no notice is
    // sent.
    if (!rules_.openReviveOffer())
        return;
    // Kept by value, so that a refusal reports the limit for which the offer was made.
    const LimitKind limit = rules_.limit().kind();
    // Both answers are bound to the life of this layer, as the dialog may be answered after it has
    // gone.
    showTipsSupplement(services_,
                       {.type = reviveKind(limit),
                        .fn = whileAlive(*this, [this] { Resurrection(); }),
                        .fn2 = whileAlive(*this, [this, limit] { listener_->noticeLose(limit); })});
}

void GameStateLayer::Resurrection() {
    // The rules recover first, so that the scene finds a playable level when it hears of the
    // revive.
    rules_.Resurrection();
    listener_->revive();
}

void GameStateLayer::gameOver() {
    // An empty result means there is nothing to show, and the music is left alone too.
    const auto result = rules_.gameOver(provider_.colors(), stages_.superGold());
    if (!result)
        return;
    services_.navigation.showResult(*scene_, *result);
    services_.sound.stopMusic();
    if (!rules_.isExtreme())
        services_.sound.play(FAIL_SOUND);
}

// A won level.

void GameStateLayer::showGamePass(Callback then) {
    changeMusic(services_, Music::FRENZY, REWARD_MUSIC_DELAY);
    // The reference is kept for `superBoomMode`, which closes the banner. `then` runs before the
    // backdrop is added.
    rewardTime_ = addAt<RewardTime>(BANNER_DEPTH, services_, [this, then = std::move(then)] {
        then();
        addRewardBackdrop(services_, *scene_);
    });
}

void GameStateLayer::passReward() {
    setScore(rules_.limit().convertOneMeteor());
    OpenUpdateScore();
}

void GameStateLayer::AllClearnEffect(const Callback& then, std::optional<bool> sound) {
    // `sound` has three states: empty skips the bonus, false pays it silently and true pays it
    // with the sound. On the paid path `then` is handed to `showAllClean` instead of being called
    // here.
    if (services_.level.gameState().get() != GameState::Won || !sound) {
        then();
        return;
    }
    if (*sound)
        services_.sound.play(ALL_CLEAN_SOUND);
    rules_.score().addScore({.tbReward = {.bAllClean = true}});
    OpenUpdateScore();
    showAllClean(services_, *this, then);
}

std::vector<Vec2> GameStateLayer::superBoomMode(const StarFlightRequest& request) {
    // Converted before `getStarNum` is asked, so the stars are counted with these points already
    // added.
    setScore(rules_.limit().convertRest());
    OpenUpdateScore();
    if (rewardTime_)
        rewardTime_->closeGamePass();
    return flyStars(services_, *this, display_.stars(), rules_.getStarNum(), request.pos, request.func);
}

void GameStateLayer::setScore(int points) {
    rules_.score().setScore(points);
}

void GameStateLayer::gameWin() {
    // As in `gameOver`, an empty result ends the call before any sound or screen.
    const auto result = rules_.gameWin();
    if (!result)
        return;
    services_.sound.stopMusic();
    services_.sound.play(WIN_SOUND);
    OpenUpdateScore();
    services_.navigation.showResult(*scene_, *result);
}

} // namespace quillomo
