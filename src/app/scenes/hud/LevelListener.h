#pragma once

#include "app/data/LevelTables.h"
#include "app/rules/level/LevelResult.h"
#include "platform/scene/Task.h"

namespace quillomo {

/// What the rules of a level tell the play scene. A notice arrives before the call that caused it returns,
/// and may call the rules again.
class LevelListener {
public:
    virtual ~LevelListener() = default;

    /// The target window has gone; the start signal follows.
    virtual void callfuncAfterTargetFrameMoveAway() = 0;
    /// A numbered level has started, and the tutorial may step in.
    virtual void LoadGuide() = 0;

    /// The round is decided and the level goes on.
    virtual void noticeNormal() = 0;
    /// Sent once in a level.
    virtual void noticeWin(WinNotice notice) = 0;
    /// The steps or the seconds are used up. The scene calls `showResurrection` when it has come to rest.
    virtual void noticeDead(LimitKind limit, Callback showResurrection) = 0;
    /// The player has declined the revive, or has paid for it.
    virtual void noticeLose(LimitKind limit) = 0;
    virtual void revive() = 0;

    /// The extreme mode: the next groups are super bombs; the game has gone on by so many stages.
    virtual void markSuperBomb() = 0;
    virtual void liftDifficulty(int stages) = 0;

    /// Sent only by a star animation that has an event for it; the star flights start the aerolites anyway.
    virtual void winAeroliteBehavior() = 0;
};

} // namespace quillomo
