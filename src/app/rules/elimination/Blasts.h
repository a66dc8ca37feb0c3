#pragma once

#include "app/rules/field/Cell.h"
#include "app/rules/field/Element.h"

#include <optional>
#include <variant>
#include <vector>

namespace quillomo {

struct Field;
struct PassMaps;

/// The centre and the `nBang` - 1 rings around it.
struct RangeBlast {
    Cell centre;
    int nBang = 2;
    /// A ball under ice goes together with its ice.
    bool bProps = false;
    /// A monster's cell at the very centre shows the hit too.
    bool bElimMac = false;
    /// An aerolite: it sweeps away machines of every kind.
    bool bSuperBomb = false;
};

/// The whole height of each tipping point, rippling outwards from it.
struct RowBlast {
    std::vector<Cell> tbTippingPoints;
    /// A ball under ice goes together with its ice.
    bool bProps = false;
};

/// The column of each tipping point, up to the dead line.
struct ColumnBlast {
    std::vector<Cell> tbTippingPoints;
};

/// The rows and then the columns of the tipping points.
struct CrossBlast {
    std::vector<Cell> tbTippingPoints;
};

struct BlastColor {
    ElementId color = ElementId::YellowBall;
    /// Where the blast spreads from; without one, from the first ball that it takes.
    std::optional<Cell> centre;

    friend bool operator==(const BlastColor&, const BlastColor&) = default;
};

enum class SameColorSource {
    /// It takes a ball under ice together with its ice.
    Item,
    /// It takes only the first five balls of each colour, and shows no beams.
    PetSkill,
    LightningMachine,
};

/// The balls of the colours that no fuzzball covers.
struct SameColorBlast {
    std::vector<BlastColor> tbColor;
    SameColorSource source = SameColorSource::Item;
};

/// The area effect of an item, a pet skill, a touched machine, a super bomb or an aerolite. The bombs that
/// balls carry have rules of their own, in `BombChain`.
using Blast = std::variant<RangeBlast, RowBlast, ColumnBlast, CrossBlast, SameColorBlast>;

/// Marks what the blast reaches. Several blasts can share a pass.
void packBlast(const Field& field, PassMaps& maps, const Blast& blast);

/// The leftmost occupied cell of a height.
[[nodiscard]] std::optional<Cell> firstObjectInRow(const Field& field, int nHeight);

} // namespace quillomo
