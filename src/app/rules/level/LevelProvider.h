#pragma once

#include "app/data/LevelTables.h"
#include "app/rules/level/GroupGenerator.h"
#include "app/rules/level/LevelColors.h"
#include "app/rules/level/LevelRecords.h"
#include "app/rules/level/RisingRows.h"

namespace quillomo {

class Dice;
struct PreLevelParams;

/// Deals everything that one play of a level puts on the field.
class LevelProvider {
public:
    /// Chooses the level's colours, unless the parameters bring them.
    LevelProvider(const LevelTables& tables, const PreLevelParams& params, Dice& dice);

    [[nodiscard]] const LevelColors& colors() const { return colors_; }
    /// The level's row, or that of the extreme mode's current stage.
    [[nodiscard]] const LevelRow& getMapDataForLevel() const { return *row_; }

    [[nodiscard]] InitialField getDownBubbleById();
    [[nodiscard]] MonsterStatsByKind getBossData() const;

    /// The shape of the next falling group, and then that group.
    [[nodiscard]] int getBubbleRandId();
    [[nodiscard]] FallGroup getBubbleById(int shapeId);

    [[nodiscard]] RaiseLimit getJackingLimit() const;
    [[nodiscard]] RaiseRows jackingBubble(const RaiseRequest& request);

    /// The item slot, 1 to 5, that an eliminated reward box fills.
    [[nodiscard]] int getRandomProp();

    /// The factor of the fall speed in a stage of the extreme mode.
    [[nodiscard]] double getSuperData(int stage) const;
    /// Deals by that stage's row from now on, in colours chosen anew.
    void enterStage(int stage);

private:
    [[nodiscard]] bool isExtreme() const { return level_ == EXTREME_LEVEL; }
    [[nodiscard]] const ExtremeStageRow& stageRow(int stage) const;
    [[nodiscard]] const LevelRow& firstRow() const;
    [[nodiscard]] LevelColors chooseColors();

    const LevelTables& tables_;
    Dice& dice_;
    int level_;
    int specialBubble_;
    const LevelRow* row_;
    LevelColors colors_;
    GroupGenerator groups_;
    RisingRows risingRows_;
};

} // namespace quillomo
