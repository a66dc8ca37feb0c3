#pragma once

#include "app/rules/field/FallGroup.h"

#include <functional>

namespace quillomo {

/// Decides which group falls next: a super bomb while any is owed, else the previewed group, or the
/// last one again if it never landed.
class GroupSupply {
public:
    static constexpr int SUPER_BOMBS = 5;

    struct Dealt {
        /// 0 for the group dealt at the start: its shape is told only from the first new fall on.
        int shapeId = 0;
        FallGroup group;
    };
    using Deal = std::function<Dealt()>;

    /// Deals the first group at once.
    explicit GroupSupply(Deal deal);

    /// The group for a new fall.
    [[nodiscard]] FallGroup take();
    /// The group last taken has landed.
    void noteLanding();

    [[nodiscard]] const Dealt& next() const { return next_; }
    /// Whether nothing has been taken since the last landing, or only super bombs.
    [[nodiscard]] bool isNextDue() const { return isNextDue_; }

    void oweSuperBombs() { nSuperBomb_ = SUPER_BOMBS; }
    /// The super bombs still owed, a falling one included.
    [[nodiscard]] int nSuperBomb() const { return nSuperBomb_; }

private:
    Deal deal_;
    Dealt next_;
    FallGroup current_;
    bool isNextDue_ = true;
    int nSuperBomb_ = 0;
};

} // namespace quillomo
