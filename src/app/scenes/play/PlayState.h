#pragma once

#include "app/rules/field/Element.h"
#include "app/scenes/play/RoundPhase.h"

#include <deque>
#include <map>

namespace quillomo {

/// How far a won level has come. It only moves forward.
enum class WinStage { None, Noticed, Banner, Meteors, BombsExplode, StarsFly, Aerolites, Result };

/// What the fight pet's passive skill makes of the items.
struct ItemStrength {
    /// The size of the range bomb's blast: 2 is the cell and one ring.
    int propsBombBang = 2;
    int nHummingbirdEliminationRowAmount = 2;
    /// The colours that the same-colour bomb clears besides its target's.
    int nExtraColorElimination = 0;

    [[nodiscard]] static constexpr ItemStrength ofPassiveSkill(int skill) {
        return {.propsBombBang = skill == 26 ? 3 : 2,
                .nHummingbirdEliminationRowAmount = skill == 29 ? 3 : 2,
                .nExtraColorElimination = skill == 32 ? 1 : 0};
    }
};

/// What several parts of the play scene must know about where play stands.
struct PlayState {
    WinStage win = WinStage::None;
    /// The round's phase, the pause, dialogs and items over it, and from them touch and the clock.
    RoundPhases phases;
    /// A pass of this round, outside the pet phase, has eliminated a ball.
    bool bElimThisRround = false;

    /// The stage of the extreme mode.
    int nDifficulty = 1;
    /// The falls so far, and whether the last one has yet to bring its row.
    int nFallCycle = 0;
    bool bNewFallRaise = false;

    ItemStrength items;
    /// The pet skills that wait for their turn, oldest first.
    std::deque<int> tbPetSkillInventory;
    /// The balls of each colour eliminated in this level.
    std::map<ElementId, int> tbTaskFinishBall;
};

} // namespace quillomo
