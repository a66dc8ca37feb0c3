#pragma once

#include "app/rules/field/Cell.h"
#include "app/rules/field/Element.h"

#include <optional>
#include <vector>

namespace quillomo {

/// What a level says of one kind of monster. The slime has no skill, and so no `round` and no `num`.
struct MonsterStats {
    int hp = 1;
    /// The rounds from one use of its skill to the next.
    std::optional<int> round;
    /// The size of its skill.
    std::optional<int> num;
};

struct MonsterRecord {
    ElementId nType = ElementId::Slime;
    /// Its centre.
    Cell tbPos;
    /// The cells it covers: the centre, then the neighbours that lay inside the field when it was made.
    std::vector<Cell> tbGrids;
    int nHP = 1;
    int nCurHP = 1;
    std::optional<int> nInterval;
    /// The rounds still to wait before its next skill.
    std::optional<int> nCD;
    /// The balls it spits or freezes, or the bombs it swallows, in one turn.
    std::optional<int> nAbility;
    /// It has taken its blast harm in this pass.
    bool bMarkHarm = false;

    /// Moves it up, or down for a negative number. The field's monster grid must then be synchronized.
    void raise(int rows);

    friend bool operator==(const MonsterRecord&, const MonsterRecord&) = default;
};

[[nodiscard]] MonsterRecord newMonster(ElementId type, Cell centre, const MonsterStats& stats);

} // namespace quillomo
