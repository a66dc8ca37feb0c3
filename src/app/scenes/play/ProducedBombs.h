#pragma once

#include "app/rules/field/Element.h"
#include "app/rules/field/FieldGrid.h"
#include "app/scenes/play/AnimationCount.h"
#include "platform/scene/NodeRef.h"

#include <list>
#include <map>

namespace quillomo {

struct PlayContext;

/// Bombs on their way onto balls. One that a pass earns flies to its ball, one of the winning sequence
/// comes with a meteor; both wait until their ball has been converted.
class ProducedBombs {
public:
    explicit ProducedBombs(PlayContext& play);

    [[nodiscard]] const FieldGrid<BombType>& tbProducedBomb() const { return tbProducedBomb_; }
    [[nodiscard]] bool isHaveProducedBomb() const { return !tbProducedBomb_.empty(); }
    /// Whether no bomb flies and no ball is being converted.
    [[nodiscard]] bool isStill() const { return nBombtFlying_.isZero() && nBombtTransform_.isZero(); }

    /// Sends the bomb that a pass has earned to its ball. Call it before `playbackBegan`.
    void launch(Cell source, Cell target, BombType type);
    /// A pass begins to play: bombs for the cells of its timeline are withdrawn.
    void playbackBegan(const CellSet& cells);
    /// A pass has been committed.
    void passCommitted();
    /// Bombs that wait for falling balls are lost.
    void fallDownBegan(const CellSet& falling);
    void fallDownEnded() { tbVacantHeight4ProBomb_.clear(); }

    /// Keeps a ball for a bomb that `runProduceBombAni` will bring.
    void reserve(Cell cell, BombType type) { tbProducedBomb_.set(cell, type); }
    void runProduceBombAni(Cell cell, BombType type);
    /// Puts all waiting bombs on their balls at once, and ends the production.
    void produceBombBehavior();

private:
    struct Conversion {
        NodeRef<> picture;
        AnimationCount::Token running;
    };

    void producedBomb2Ground(Cell cell);
    void finishConversion(Cell cell, BombType type);
    void withdrawConversion(Cell cell);
    void callfunAfterProduceBomb();
    void removeConvertedPictures();

    PlayContext& play_;
    Node& sprProduceBombNode_;
    Node& sprFly2ProduceBombNode_;
    FieldGrid<BombType> tbProducedBomb_;
    std::map<Cell, Conversion> tbSprProducingBomb_;
    /// For each flight, the cells eliminated since it began.
    std::list<CellSet> tbFlyingProElimBall_;
    /// The cells of the fall-down that is running.
    CellSet tbVacantHeight4ProBomb_;
    AnimationCount nBombtFlying_;
    AnimationCount nBombtTransform_;
    bool bProducingBomb_ = false;
    bool bOnceElimimating_ = false;
};

} // namespace quillomo
