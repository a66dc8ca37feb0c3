/*
 * Carries a won level from the banner to the result as a chain of `WinStage` values in
 * `play_.state.win`. Three steps start as orders, which wait for their stage and a condition; the
 * others start from callbacks or from `passesOver`. The stage is set before the work that reports
 * back begins, so a report from an earlier stage can be told apart and ignored. `setWinRemainStep`
 * has to come before the banner's callback, which uses the count to choose the meteors' targets.
 */
#include "app/scenes/play/RewardSequence.h"

#include "app/modules/Services.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/play/FieldActions.h"
#include "app/scenes/play/LevelEnd.h"
#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/ProducedBombs.h"
#include "app/scenes/play/RewardFlights.h"
#include "app/ui/ResourceManager.h"

#include <array>
#include <utility>

namespace quillomo {
namespace {

/// A few meteors come at a steady pace; more than that share a fixed time.
constexpr std::size_t FEW_METEORS = 6;
constexpr double METEOR_INTERVAL = 0.4;
// Six meteors at 0.4 s apart take 2.4 s; seven share the 3 s at about 0.43 s each, and thirty come
// 0.1 s apart.
constexpr double METEOR_SHOWER_SECONDS = 3;

// A star's index picks its cell for the flight, the fall and the blast alike: star 0 gets {3, 2},
// star 1 {9, 2}. A fourth landing position would make `at` throw.
constexpr std::array<Cell, 3> AEROLITE_FALL_COORDINATE_CONF{{{3, 2}, {9, 2}, {6, 2}}};
constexpr double AEROLITE_POLL_SECONDS = 0.5;

} // namespace

RewardSequence::RewardSequence(PlayContext& play, ProducedBombs& bombs, FieldActions& actions,
                               LevelEnd& levelEnd, Callback onRewardTime)
    : play_(play), bombs_(bombs), actions_(actions), levelEnd_(levelEnd),
      onRewardTime_(std::move(onRewardTime)),
      sprAeroliteNode_(addFieldNode(play.scene, ZORDER_AEROLITE_NODE)) {
    defineOrders();
}

void RewardSequence::defineOrders() {
    const auto define = [this](Order order, WinStage stage, const std::function<bool()>& isReady,
                               Callback step) {
        // A reference into the play state, not a copy: the conditions must see the stage as it is
        // when they are asked.
        const WinStage& win = play_.state.win;
        play_.orders.define(
            order, {.funActivateCondition = [&win, stage, isReady] { return win == stage && isReady(); },
                    .funCancelCondition = [&win, stage] { return win != stage; },
                    .funExecuteResult = std::move(step)});
    };
    define(
        Order::ShowGamePass, WinStage::Noticed,
        [this] { return nWaitingShowGamePass_ == BannerWait::Released && !bombs_.isHaveProducedBomb(); },
        [this] { showGamePass(); });
    define(
        Order::WinBombExplosion, WinStage::Meteors, [this] { return bombs_.isStill(); },
        [this] { winBombExplosionBehavior(); });
    define(
        Order::StarMove, WinStage::StarsFly, [] { return true; }, [this] { winStarMoveBehavior(); });
}

void RewardSequence::orderBanner() {
    // Set before the order is sent, so that the banner stays back until `RoundTail::endAllRaise`
    // releases it.
    nWaitingShowGamePass_ = BannerWait::ForLastRaise;
    play_.orders.sendOrder(Order::ShowGamePass);
}

void RewardSequence::orderReleasedBanner() {
    releaseBanner();
    play_.orders.sendOrder(Order::ShowGamePass);
}

void RewardSequence::showGamePass() {
    play_.state.win = WinStage::Banner;
    // The result screen's large pictures are ready by the time it opens.
    ResourceManager::loadAhead(play_.services, play_.scene,
                               {"gameOver/gameOver.plist", "gameOver/win_light.png"});
    play_.layerGameState.showGamePass([this] {
        // The first call moves the stage on to `Meteors`, so a repeated call ends here and the win
        // is not carried out twice.
        if (play_.state.win != WinStage::Banner)
            return;
        onRewardTime_();
        play_.guide.rewardTimeBegan();
        executeWinProduceBomb();
    });
}

void RewardSequence::executeWinProduceBomb() {
    levelEnd_.gameWin();
    play_.state.win = WinStage::Meteors;
    const auto targets = chooseMeteorTargets(play_.field, nWinRemainStep_, play_.services.dice);
    if (targets.empty())
        bombs_.produceBombBehavior();
    else
        playMeteorAni(targets);
}

void RewardSequence::playMeteorAni(const std::vector<MeteorTarget>& targets) {
    const double interval = targets.size() <= FEW_METEORS
                                ? METEOR_INTERVAL
                                : METEOR_SHOWER_SECONDS / static_cast<double>(targets.size());
    int nMeteorCount = 0;
    for (const MeteorTarget target : targets) {
        bombs_.reserve(target.cell, target.nBomb);
        // The count is raised before it is multiplied, so the first meteor leaves after one
        // interval, not at once. `target` is captured by value because the caller's vector is gone
        // by then.
        play_.scene.after(++nMeteorCount * interval, [this, target] {
            launchMeteor(play_, target.cell,
                         [this, target] { bombs_.runProduceBombAni(target.cell, target.nBomb); });
            play_.layerGameState.passReward();
        });
    }
}

void RewardSequence::winBombExplosionBehavior() {
    play_.state.win = WinStage::BombsExplode;
    // Without a bomb to explode there are no passes whose end could bring on the stars through
    // `passesOver`.
    if (haveWinBombInScene(play_.field))
        actions_.passes.explodeAllBombs();
    else
        orderStars();
}

void RewardSequence::passesOver() {
    if (play_.state.win == WinStage::BombsExplode)
        orderStars();
    else if (play_.state.win == WinStage::Aerolites)
        bCanNextAeroliteFall_ = true;
}

void RewardSequence::orderStars() {
    play_.state.win = WinStage::StarsFly;
    play_.orders.sendOrder(Order::StarMove);
}

void RewardSequence::winStarMoveBehavior() {
    StarFlightRequest request{.pos = {}, .func = [this] { winAeroliteBehavior(); }};
    for (const Cell cell : AEROLITE_FALL_COORDINATE_CONF)
        request.pos.push_back(play_.layers.getGroundBallWorldPos(cell).x);
    tbAeroliteLandingPos_ = play_.layerGameState.superBoomMode(request);
}

void RewardSequence::winAeroliteBehavior() {
    if (play_.state.win != WinStage::StarsFly)
        return;
    play_.state.win = WinStage::Aerolites;
    if (tbAeroliteLandingPos_.empty()) {
        callfunAfterWinAeroliteAni();
        return;
    }
    for (std::size_t star = 0; star < tbAeroliteLandingPos_.size(); ++star)
        dropAerolite(play_, sprAeroliteNode_, static_cast<int>(star), tbAeroliteLandingPos_[star].y,
                     AEROLITE_FALL_COORDINATE_CONF.at(star));
    // No passes have run yet that could raise the flag, so it is raised here for star 0. With two
    // stars, one tick blasts star 0, a tick after its passes blasts star 1, and a tick after those
    // finds both done and goes on to the result.
    bCanNextAeroliteFall_ = true;
    aerolitePoller_ = play_.scene.every(AEROLITE_POLL_SECONDS, [this] { blastNextAerolite(); });
}

void RewardSequence::blastNextAerolite() {
    // Lowering the flag along with the check allows one blast for each `passesOver`, however many
    // ticks come while the passes run.
    if (!std::exchange(bCanNextAeroliteFall_, false))
        return;
    if (aerolitesBlasted_ < tbAeroliteLandingPos_.size()) {
        actions_.passes.blastAerolite(AEROLITE_FALL_COORDINATE_CONF.at(aerolitesBlasted_++));
    } else {
        aerolitePoller_.stop();
        callfunAfterWinAeroliteAni();
    }
}

void RewardSequence::callfunAfterWinAeroliteAni() {
    play_.state.win = WinStage::Result;
    play_.layerGameState.gameWin();
    for (const ElementId color : BALL_COLORS) {
        play_.services.tasks.upDateTask({.type = TaskType::DesCancelBubble,
                                         .key = static_cast<int>(color),
                                         .value = play_.state.tbTaskFinishBall[color]});
    }
}

} // namespace quillomo
