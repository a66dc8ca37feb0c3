#pragma once

#include "app/rules/level/ExtremeStages.h"
#include "app/rules/level/LevelProvider.h"
#include "app/rules/level/LevelRules.h"
#include "app/scenes/hud/LevelListener.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeRef.h"

#include <map>
#include <optional>
#include <vector>

namespace quillomo {

class BonusEffects;
class HeadsUpDisplay;
class RewardTime;
struct Services;

/// Where removed targets fly to, in the scene's coordinates, and how many of each are still to fly.
struct TargetFlightPlan {
    std::map<ElementId, Vec2> points;
    ElementCounts remaining;
};

struct StarFlightRequest {
    /// The x at which the first, second and third aerolite land.
    std::vector<float> pos;
    /// Called when the first star has flown, or after a moment if there is none.
    Callback func;
};

/// Shows what the rules of the level in play decide, on its heads-up display and on the play scene, at whose
/// origin it lies. The rules belong to the play scene.
class GameStateLayer : public Node {
public:
    GameStateLayer(Services& services, LevelRules& rules, const PreLevelParams& params);

    /// Comes before any other call. `scene` takes the windows, the result screen and the side glows.
    void setParentScene(Node& scene, LevelListener& listener);
    /// Where the notices of the rules go; null before `setParentScene`.
    [[nodiscard]] LevelListener* listener() const { return listener_; }

    /// The start field, the falling groups, the rising rows, the colours and the monsters' stats.
    [[nodiscard]] LevelProvider& provider() { return provider_; }
    [[nodiscard]] const LevelProvider& provider() const { return provider_; }
    [[nodiscard]] TargetFlightPlan GetNeedEliminateBallPos() const;

    void setGameState(GameState state);

    /// Shows the target window and the start signal, and then calls `start`.
    void showGameTarget(Callback start);

    // A round, in the order of the calls.

    void setStep(int steps = -1);
    /// Counts a pass that removes something, before it is scored.
    void addEliminateTimes();
    ScoreAnswer setAllData(const ScoreEvent& event);
    /// Lets the shown score catch up.
    void OpenUpdateScore();
    /// Shows what a target's counter has still to receive, once a copy has arrived there.
    void showArrival(ElementId id);
    void addSuperBoomCount(bool removedAnything);
    void resetEliminateTimes();
    /// Decides the round.
    void EliminateOver();
    /// Ends the super-bomb mode, if it is on.
    void closeRollBG();
    /// Calls `startNextRound` at once, or after a stage box, or never when every target is removed.
    void nextFall(const Callback& startNextRound);

    // A lost level.

    /// Offers the revive that fits the level: more steps, more time, or room under the line.
    void showResurrection();
    void showSuperResurrection() { showResurrection(); }
    void gameOver();

    // A won level, in the order of the calls.

    /// Shows the reward-time banner, and calls `then` when that stands.
    void showGamePass(Callback then);
    /// Turns one meteor's share of the limit into points.
    void passReward();
    /// Pays for an emptied field if the level is won, and calls `then`; without a `sound` flag it only calls.
    void AllClearnEffect(const Callback& then, std::optional<bool> sound);
    /// Turns the rest of the limit into points and flies the stars. Answers where each star flies to.
    std::vector<Vec2> superBoomMode(const StarFlightRequest& request);
    /// Adds points, which the display shows at the next `OpenUpdateScore`.
    void setScore(int points);
    void gameWin();

    /// Shows a step of a timed level's clock: the countdown's sound, what the rules decide of it, and a tip
    /// that is due.
    void showClockTick(const ClockTick& tick);
    /// Shows the limit as it stands.
    void updateLimit();
    /// Passes a decision of the rules on to the scene.
    void tell(RoundNotice notice);

private:
    void startPlay(const Callback& start);
    void showTipIfDue();
    void countKills(const PassScore& pass);
    void Resurrection();

    void checkHighScore();
    void openRollBG();
    void isShowStageBox(const Callback& startNextRound);
    void openStageBox(const Callback& startNextRound);

    Services& services_;
    LevelRules& rules_;
    LevelProvider provider_;
    ExtremeStages stages_;
    SuperBombGauge gauge_;
    HeadsUpDisplay& display_;
    BonusEffects& bonuses_;
    Node* scene_ = nullptr;
    LevelListener* listener_ = nullptr;
    NodeRef<> targetWindow_;
    NodeRef<RewardTime> rewardTime_;
    NodeRef<> rollBg_;
    /// The banner for a new best score may still show.
    bool showSurpass_ = true;
};

} // namespace quillomo
