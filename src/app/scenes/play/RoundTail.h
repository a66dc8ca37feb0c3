#pragma once

#include "platform/scene/Task.h"

namespace quillomo {

class FieldActions;
class LevelEnd;
class ProducedBombs;
class PropMode;
class RewardSequence;
struct PlayContext;

/// All that follows the passes of a round: the verdict, the monsters' turns, the rising floor and the pet's
/// skill. In a won level it leads on into the reward sequence.
class RoundTail {
public:
    struct Parts {
        FieldActions& actions;
        ProducedBombs& bombs;
        PropMode& propMode;
        LevelEnd& levelEnd;
        RewardSequence& rewards;
    };

    /// `onRoundOver` is called when the round is to be judged, also when play has ended meanwhile.
    RoundTail(PlayContext& play, const Parts& parts, Callback onRoundOver);

    /// The passes, with their chain passes, are over.
    void callfunAfterAllElimination();
    /// Runs the tail once more, from the raise on, for a win that came after the round's end.
    void repeatFromRaise();
    void executePetSkill();

private:
    void allCleanBehavior();
    void callfunAfterAllCleanAni();
    void executeRaise();
    void endAllRaise();
    void petSkillDisable();
    void endThisRound();

    PlayContext& play_;
    Parts parts_;
    Callback onRoundOver_;
    bool isRising_ = false;
    bool bAlreadyRunAllCleanAni_ = false;
};

} // namespace quillomo
