#pragma once

#include "app/rules/field/Element.h"
#include "app/rules/field/FieldGrid.h"
#include "app/rules/field/Monster.h"
#include "app/rules/field/Obstacle.h"

#include <array>
#include <map>
#include <optional>

namespace quillomo {

/// All that one cell holds, monsters aside.
struct CellContent {
    std::optional<ElementId> ball;
    std::optional<ElementId> diamond;
    std::optional<ElementId> reward;
    std::optional<BombType> bomb;
    std::optional<ObstacleRecord> obstacle;
    std::optional<ElementId> machine;

    [[nodiscard]] bool empty() const { return *this == CellContent{}; }

    /// The element that shows the ball: its diamond, else its reward box, else its colour.
    [[nodiscard]] std::optional<ElementId> ballPicture() const {
        return diamond ? diamond : reward ? reward : ball;
    }

    friend bool operator==(const CellContent&, const CellContent&) = default;
};

/// A row that waits below the floor; column 1 is at index 0.
using FieldRow = std::array<CellContent, WIDTH>;

/// Everything that stands on the field. It is a plain value, so a move can be tried on a copy.
struct Field {
    /// A colour or the rainbow ball.
    FieldGrid<ElementId> tbGroundBall;
    /// Diamonds, reward boxes and bombs are carried by the ball of their cell.
    FieldGrid<ElementId> tbDiamond;
    FieldGrid<ElementId> tbReward;
    FieldGrid<BombType> tbBomb;
    FieldGrid<ObstacleRecord> tbObstacle;
    FieldGrid<ElementId> tbMachine;
    /// The living monsters by their keys.
    std::map<int, MonsterRecord> tbMonsterList;
    /// The key of the monster that covers a cell.
    FieldGrid<int> tbMonsterGrid;

    [[nodiscard]] CellContent contentAt(Cell cell) const;
    /// Replaces all that the cell holds, monsters aside.
    void setContent(Cell cell, const CellContent& content);
    /// Empties the cell and hands over what it held, monsters aside.
    CellContent takeContent(Cell cell);

    /// Whether a ball, an obstacle, a machine or a part of a monster is in the cell.
    [[nodiscard]] bool isObjectExist(Cell cell) const;
    /// The cells that hold a ball, an obstacle or a machine.
    [[nodiscard]] CellSet objectCells() const;
    [[nodiscard]] bool hasObstacle(Cell cell, ElementId kind) const;

    /// The highest height that holds a ball, or with `bObstacle` a ball or an obstacle; 0 if none does.
    [[nodiscard]] int getHeight_GroundBall(int nColumn, bool bObstacle) const;
    /// The highest occupied height at or below `nHeight`; 0 if there is none.
    [[nodiscard]] int getHeight_TopLimit(int nColumn, int nHeight) const;
    /// Whether no ball and no obstacle is left; machines and monsters do not count.
    [[nodiscard]] bool checkAllClean() const;

    /// Stores the monster under the lowest free key, which it returns, and enters its cells in the grid.
    int createNewMonster(MonsterRecord monster);
    void removeMonster(int key);
    /// Rebuilds `tbMonsterGrid` after monsters have moved.
    void synchronizeMonsterGrid();

    friend bool operator==(const Field&, const Field&) = default;
};

} // namespace quillomo
