#pragma once

#include "app/rules/elimination/Blasts.h"
#include "app/rules/elimination/Gravity.h"
#include "app/rules/elimination/PassMaps.h"

#include <optional>
#include <vector>

namespace quillomo {

/// What brought the stop balls of a search to rest.
enum class StopCause {
    /// A group landed. Only this pass hurts monsters from above and sets off the machines it touches.
    Landing,
    RainbowItem,
    /// A fall-down or the adsorption item. Balls that moved together match among themselves too.
    Fall,
};

/// What the commit did that can be seen or heard after the playback.
struct CommitOutcome {
    std::vector<Cell> freedBirds;
    /// Only a stone can take a hit and stay.
    bool crackedStone = false;
};

/// One run of the removal rules, from the first mark to the fall that follows. Its stages are apart because
/// animations play between them; `resolveLanding` shows them in one piece. It holds no field, so it can be
/// copied together with one.
class EliminationPass {
public:
    /// Searches from the stop balls, which already lie on the field, and runs the first bomb chain.
    /// `dyeing` and `poundMacElim` complete it.
    [[nodiscard]] static EliminationPass startFindSameColorBall(Field& field, const BallGrid& tbStopBall,
                                                                StopCause cause);
    /// The completed pass of an item, a pet skill, a super bomb or an aerolite.
    [[nodiscard]] static EliminationPass ofBlast(Field& field, const Blast& blast);
    /// The completed pass in which every bomb on the field goes off.
    [[nodiscard]] static EliminationPass ofAllBombs(Field& field);

    /// The dyeing machines that a landing touched, for `applyDyeing`. If there are any, all that the pass
    /// has marked is undone.
    [[nodiscard]] BallGrid dyeing(Field& field);

    /// Adds the blasts of the other machines that a landing touched, and all that follows from them.
    void poundMacElim(Field& field);

    /// Takes the marked objects off the field and damages the obstacles.
    CommitOutcome commit(Field& field) const;

    /// What falls after the commit.
    [[nodiscard]] FallPlan planFall(const Field& field) const;

    [[nodiscard]] const PassMaps& maps() const { return maps_; }
    /// The cells of the landed group; none in any other pass.
    [[nodiscard]] CellSet landedCells() const;
    /// Only a pass that began with a search may earn a bomb.
    [[nodiscard]] bool bProduceBombByEli() const { return cause_.has_value(); }
    /// Where an earned bomb flies from: the tipping point of the last list.
    [[nodiscard]] std::optional<Cell> tbFlySrcTippingPoint() const { return lastTippingPoint_; }

private:
    void markMatches(const Field& field);
    void markConsequences(Field& field);

    PassMaps maps_;
    std::optional<StopCause> cause_;
    /// The moved group: the stop balls that started the search.
    BallGrid tbOriginalFallBall_;
    /// The bombs as they were before the first chain took some off the field.
    FieldGrid<BombType> tbBombOld_;
    std::optional<Cell> lastTippingPoint_;
};

/// Writes the stop balls into the field.
void stop2Ground(Field& field, const BallGrid& tbStopBall);

} // namespace quillomo
