#pragma once

#include "app/rules/field/Element.h"
#include "app/rules/field/FieldGrid.h"
#include "platform/scene/Task.h"

#include <memory>

namespace quillomo {

class ItemBar;
class ProducedBombs;
struct PlayContext;

/// All that can be set going on the field, as the flow of play sees it. Whatever starts a pass ends, after
/// its chain passes and fall-downs, in one call of `onPassesOver`.
class FieldActions {
public:
    FieldActions(PlayContext& play, ProducedBombs& bombs, ItemBar& itemBar, Callback onPassesOver);
    ~FieldActions();

    // Passes.

    /// Puts the balls of a landed group on the field.
    void land(const FieldGrid<ElementId>& balls);
    void landSuperBomb(Cell cell);
    void explodeAllBombs();
    void blastAerolite(Cell cell);
    /// Lets what floats after a raise fall.
    void fallDownBehavior();
    /// Goes on with a pass that the tutorial has held.
    void packMacElimData();
    /// The balls that the running pass removes.
    [[nodiscard]] const FieldGrid<ElementId>& tbBallElimination() const;

    // The end of a round.

    /// Mushrooms, snails, long-mouths and fuzzballs, one after the other.
    void playMonsterTurns(Callback done);
    /// The rows that should rise now; 0 while anything is over the dead line.
    [[nodiscard]] int takeRowsToRaise();
    /// `done` is called with the pictures refreshed, also when the level has no rows left.
    void raise(int rows, Callback done);
    /// Fires a skill; false, with nothing done, if it finds no target.
    [[nodiscard]] bool petSkillEnable(int skill);

    // Items. Their buttons, their counts and prop mode are the caller's.

    void showEnablePosForRainbow();
    [[nodiscard]] bool isItemTarget(int item, Cell cell) const;
    void usingProps(int item, Cell cell);
    void runHummingbirdAni(int rows);
    [[nodiscard]] bool checkAdsorptionEnable() const;
    void playEffectAdsorption();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

} // namespace quillomo
