#include "playtest/Game.h"

#include "app/data/SaveViews.h"
#include "app/rules/level/Draws.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/hud/StageBox.h"
#include "app/scenes/play/GameScene.h"
#include "support/ChaosPlayer.h"
#include "support/Judgement.h"
#include "support/PlayDriver.h"
#include "support/PlayWatch.h"

#include <cstddef>
#include <cstdint>
#include <exception>

namespace quillomo {
namespace {

constexpr int SHORTEST_THOUGHT = STEPS_PER_SECOND;
constexpr int LONGEST_THOUGHT = 2 * STEPS_PER_SECOND;
/// The careful player takes any of its few best moves. It thus finds what many landings achieve, and mostly
/// misses the one freak chain, which no person would foresee and for which no level should be tuned.
constexpr std::size_t GOOD_MOVES = 4;
/// No game lasts so long, not even one of the extreme mode.
constexpr int MOST_ROUNDS = 2000;
/// Chaos buys revives, so its game is broken off, and counts as lost.
constexpr int CHAOS_ROUNDS = 60;
constexpr int CHAOS_DIAMONDS = 500;
constexpr int CHAOS_ITEMS = 2;

/// The game draws its chance from the last three digits of the time, so a seed chooses when it starts.
DateTime startOf(const GameSetup& setup) {
    const int second = (setup.seed * 379 + setup.level * 17) % 1000;
    return {.year = 2026, .month = 6, .day = 10, .hour = 12, .min = second / 60, .sec = second % 60};
}

/// The careful and the random player. Both think, steer and drop, and turn down whatever a dialog offers.
class Steerer {
public:
    Steerer(AppHarness& app, const GameSetup& setup)
        : app_(app), player_(setup.player), generator_(static_cast<std::uint32_t>(setup.seed)) {}

    [[nodiscard]] GameReport play() {
        while (watch_.fault().empty() && !watch_.isWon() && !watch_.isLost() && round() < MOST_ROUNDS)
            act();
        const GameEnd end = watch_.isWon() ? GameEnd::Won : GameEnd::Lost;
        return {{.end = end, .limitLeft = limitLeft_},
                round() < MOST_ROUNDS ? watch_.fault() : "the game does not end"};
    }

private:
    [[nodiscard]] int round() const { return play_.state.nFallCycle; }
    [[nodiscard]] bool canSteer(int inRound) const {
        return round() == inRound && driver_.canSteer() && frontWindow(play_.scene) == nullptr;
    }

    void act() {
        if (canSteer(round()))
            playRound();
        else if (frontWindow(play_.scene) != nullptr)
            app_.pressBack();
        else if (play_.params.level == EXTREME_LEVEL && app_.find<StageBox>())
            app_.tap(play_.scene.size().centre());
        else
            app_.step();
    }

    /// The group falls all the while, and may land or meet the end of the time before the move is made.
    void playRound() {
        const int thisRound = round();
        app_.step(dice_.myRandomRange(SHORTEST_THOUGHT, LONGEST_THOUGHT));
        if (canSteer(thisRound)) {
            const Move move = choose();
            for (int turned = 0; turned < move.turns && canSteer(thisRound); ++turned)
                driver_.turn();
            if (canSteer(thisRound))
                driver_.shift(move.column - driver_.group().centre().nColumn);
            if (canSteer(thisRound))
                driver_.drop();
        }
        limitLeft_ = play_.rules.limit().left();
    }

    [[nodiscard]] Move choose() {
        const std::vector<Move> moves = possibleMoves(driver_.group(), play_.field);
        if (player_ == Player::Random)
            return drawFrom(moves, dice_);
        const ElementCounts& wanted = play_.rules.targets().toRemove();
        return drawFrom(bestMoves(moves, play_.field, wanted, GOOD_MOVES), dice_);
    }

    AppHarness& app_;
    Player player_;
    SeededGenerator generator_;
    GeneratorDice dice_{generator_};
    PlayDriver driver_{app_};
    PlayContext& play_ = driver_.play();
    PlayWatch watch_{app_, driver_.scene()};
    int limitLeft_ = 0;
};

void equipForChaos(AppHarness& app) {
    ResourceSave(app.dao()).setDiamond(CHAOS_DIAMONDS);
    for (const int item : ITEM_SLOTS)
        BagSave(app.dao()).setNum(item, CHAOS_ITEMS);
}

GameReport playChaos(AppHarness& app, GameScene& scene, int seed) {
    const ChaosReport report = ChaosPlayer(app, scene, static_cast<std::uint32_t>(seed)).play(CHAOS_ROUNDS);
    return {{.end = report.end == ChaosEnd::Won ? GameEnd::Won : GameEnd::Lost}, report.fault};
}

GameReport playIn(AppHarness& app, const GameSetup& setup) {
    const bool isChaos = setup.player == Player::Chaos;
    if (setup.level != EXTREME_LEVEL)
        app.reachLevel(setup.level);
    if (isChaos)
        equipForChaos(app);
    PlayDriver driver(app);
    driver.open({.level = setup.level});

    GameReport report = isChaos ? playChaos(app, driver.scene(), setup.seed) : Steerer(app, setup).play();
    if (report.fault.empty() && !app.log.errors().empty())
        report.fault = "an error was logged: " + app.log.firstError();

    const LevelRules& rules = driver.play().rules;
    GameOutcome& outcome = report.outcome;
    outcome.end = report.fault.empty() ? outcome.end : GameEnd::Stall;
    outcome.stars = outcome.end == GameEnd::Won ? rules.getStarNum() : 0;
    outcome.score = rules.score().now_score();
    outcome.rounds = driver.play().state.nFallCycle;
    return report;
}

} // namespace

GameReport playGame(const GameSetup& setup) {
    try {
        AppHarness app({.now = startOf(setup)});
        return playIn(app, setup);
    } catch (const std::exception& error) {
        return {.fault = error.what()};
    }
}

} // namespace quillomo
