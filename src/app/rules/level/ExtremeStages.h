#pragma once

#include "app/data/LevelTables.h"

namespace quillomo {

/// The stage of an extreme game, and the coins of the boxes between its stages.
class ExtremeStages {
public:
    explicit ExtremeStages(const LevelTables& tables) : tables_(tables) {}

    /// From 1.
    [[nodiscard]] int stage() const { return stage_; }
    /// The score that ends the stage.
    [[nodiscard]] int threshold() const;
    /// Whether groups fall at another speed than in the stage before.
    [[nodiscard]] bool changedSpeed() const;

    /// Goes on to the next stage, and says whether the game is now played by that stage's row. The last row
    /// supplies only a threshold.
    bool SuperModeUpdata();

    /// Adds the coins of the box that opens the current stage to `superGold`, and answers them.
    int collectBox();
    [[nodiscard]] int superGold() const { return superGold_; }

private:
    [[nodiscard]] const ExtremeStageRow& row(int stage) const;

    const LevelTables& tables_;
    int stage_ = 1;
    int superGold_ = 0;
};

/// Fills with every round of an extreme game that removes something; when full, super bombs fall.
class SuperBombGauge {
public:
    /// What a round's end did to the gauge.
    enum class Change { None, Charged, Filled, Spent };

    Change addSuperBoomCount(bool removedAnything);
    /// Ends the super-bomb mode.
    void reset() { *this = {}; }

    /// How full it is or, while super bombs fall, how much of them is left.
    [[nodiscard]] int percent() const;

private:
    int nSuperCount_ = 0;
    bool bSuperRewared_ = false;
};

} // namespace quillomo
