#pragma once

#include "app/rules/field/Cell.h"
#include "app/rules/field/Element.h"

#include <map>
#include <optional>

namespace quillomo {

using ElementCounts = std::map<ElementId, int>;

/// What earns points in a pass, apart from its balls.
struct PassRewards {
    /// The obstacles destroyed.
    int nObs = 0;
    int nDiamond = 0;
    /// The distinct colours among the matched balls.
    int nMulti = 0;
    bool bAllClean = false;
};

struct PassScore {
    /// The matched balls, in all and by colour.
    int nGeneral = 0;
    ElementCounts tbNormalElimBall = {};
    /// The balls that only a blast removed.
    int nSpecial = 0;
    PassRewards tbReward = {};
};

/// One elimination pass, as the play scene reports it.
struct ScoreEvent {
    PassScore tbScore = {};
    /// The balls removed by colour, and the obstacles destroyed by kind.
    ElementCounts tbEliminate = {};
    bool bProduceBomb = false;
};

struct ScoreAnswer {
    int points = 0;
    /// The bomb that the pass has earned.
    std::optional<BombType> bomb;
    /// Where the tutorial level wants that bomb.
    std::optional<Cell> bombCell;
};

/// A matched ball, a ball that only a blast removed, an obstacle, a diamond ball.
enum class ScoreKind { General, Special, Obstacle, Diamond };

/// The points of one object before any bonus. A matched ball's depend on its `place`, from 1, among those
/// of its colour in the pass.
[[nodiscard]] constexpr int getScoreForFormula(ScoreKind kind, int place = 1) {
    if (kind == ScoreKind::General)
        return place < 4 ? 50 : 50 + (place - 3) * 10;
    return kind == ScoreKind::Diamond ? 500 : 200;
}

} // namespace quillomo
