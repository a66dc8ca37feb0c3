#pragma once

#include "app/data/LevelTables.h"
#include "app/rules/field/Element.h"
#include "app/rules/field/FieldGrid.h"
#include "platform/scene/Task.h"

namespace quillomo {

class FallControl;
class FieldActions;
class ItemBar;
class LevelEnd;
class PropMode;
class RoundTail;
struct PlayContext;

/// Starts each round and judges it at its end: the next group, the offer of a revive, or the win.
class RoundFlow {
public:
    struct Parts {
        ItemBar& itemBar;
        FallControl& fall;
        FieldActions& actions;
        PropMode& propMode;
        LevelEnd& levelEnd;
        RoundTail& tail;
    };

    RoundFlow(PlayContext& play, const Parts& parts) : play_(play), parts_(parts) {}

    /// Behind the pause panel the round waits for `playOn`.
    void startNextRound();
    void land(const FieldGrid<ElementId>& balls);
    void thisRoundResultCheck();

    void noticeWin();
    /// `isSwiping` puts the offer off, since the group is about to be dropped.
    void noticeDead(LimitKind limit, Callback showResurrection, bool isSwiping);
    /// Takes effect once the field is at rest and the pause panel is closed.
    void revive();

    /// Takes up what the pause panel has held back.
    void playOn();

private:
    void askForNextRound();
    void carryOutRevive();

    PlayContext& play_;
    Parts parts_;
    /// Set while the steps or the seconds are used up.
    Callback funOpenReviveUI_;
};

} // namespace quillomo
