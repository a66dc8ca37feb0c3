#pragma once

#include "app/rules/elimination/EliminationPass.h"
#include "app/scenes/play/AnimationCount.h"
#include "app/scenes/play/passes/TimelinePlayer.h"

namespace quillomo {

class ProducedBombs;

/// Takes elimination passes through their stages, waiting for the animations between them. Whatever starts
/// a pass ends, after its fall-downs and chain passes, in one call of `onPassesOver`.
class PassRunner {
public:
    PassRunner(PlayContext& play, ProducedBombs& bombs, MonsterHarm& harm, TargetFlights& flights,
               Callback onPassesOver);

    /// Puts the balls on the field, and searches from them a moment later.
    void prepareFindSameColorBall(const BallGrid& tbStopBall, StopCause cause);
    /// Goes on after the search; the tutorial calls it for a pass that it has held.
    void packMacElimData();

    /// The pass of an item or a pet skill.
    void useBlast(const Blast& blast);
    void superBombLanding(Cell cell);
    void blastAerolite(Cell cell);
    void explodeAllBombs();

    /// Lets what floats after a raise fall.
    void fallDownBehavior();

    /// The balls that the running pass removes.
    [[nodiscard]] const BallGrid& tbBallElimination() const { return pass_.maps().tbBallElimination; }
    [[nodiscard]] bool isRunning() const { return running_; }

private:
    void begin();
    void startFindSameColorBall(const BallGrid& tbStopBall, StopCause cause);
    void runDyeingAni(const BallGrid& machines);
    void callfunAfterDyeingAni(const BallGrid& machines);
    void poundMacElim();
    void startElimination();
    void reportPass();
    void announcePlayback(const Timeline& timeline);
    void feedPet(const Timeline& timeline);
    void callfunAfterOnceElimination();
    void fallDown(const FallPlan& fall);
    void executeFallDownAnimation(const FallPlan& fall);
    void callfunAfterFallDownAnimation(const FallPlan& fall);

    PlayContext& play_;
    ProducedBombs& bombs_;
    MonsterHarm& harm_;
    TargetFlights& flights_;
    Callback onPassesOver_;
    TimelinePlayer player_;
    EliminationPass pass_;
    AnimationCount nDyeingCount_;
    bool running_ = false;
};

} // namespace quillomo
