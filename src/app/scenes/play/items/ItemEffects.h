#pragma once

#include "app/rules/field/Cell.h"

namespace quillomo {

class MonsterHarm;
class PassRunner;
struct FallPlan;
struct PlayContext;

/// What the five items do on the field. Their buttons, their counts and prop mode are the caller's.
class ItemEffects {
public:
    ItemEffects(PlayContext& play, PassRunner& passes, MonsterHarm& harm);

    /// Marks the cells in which the rainbow ball can be put.
    void showEnablePosForRainbow();
    [[nodiscard]] bool isItemTarget(int item, Cell cell) const;
    /// Uses the range bomb, the same-colour bomb or the rainbow ball on one of its targets.
    void usingProps(int item, Cell cell);

    /// The hummingbird crosses the field and clears so many rows.
    void runHummingbirdAni(int rows);

    [[nodiscard]] bool checkAdsorptionEnable() const;
    /// The hammer strikes: monsters are hurt, and every column is packed down.
    void playEffectAdsorption();

private:
    void usingRainbow(Cell cell);
    void callfunAfterAdsorptionAni();
    void callfunAfterAdsorptionDownAni(const FallPlan& fall);

    PlayContext& play_;
    PassRunner& passes_;
    MonsterHarm& harm_;
};

} // namespace quillomo
