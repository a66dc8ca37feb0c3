#pragma once

#include "app/scenes/hud/LevelListener.h"
#include "app/scenes/play/FallControl.h"
#include "app/scenes/play/FieldActions.h"
#include "app/scenes/play/ItemBar.h"
#include "app/scenes/play/LevelEnd.h"
#include "app/scenes/play/PauseControl.h"
#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/ProducedBombs.h"
#include "app/scenes/play/PropMode.h"
#include "app/scenes/play/RewardSequence.h"
#include "app/scenes/play/RoundFlow.h"
#include "app/scenes/play/RoundTail.h"
#include "app/scenes/play/TouchControl.h"
#include "platform/scene/Scene.h"

namespace quillomo {

/// One play of the level that was last handed to `LevelSession::getPreProps`. The scene builds the parts,
/// each of which knows only those before it, and joins them by callbacks where they must call forward.
class GameScene : public Scene, private LevelListener {
public:
    explicit GameScene(Services& services);

    [[nodiscard]] PlayContext& play() { return play_; }
    [[nodiscard]] ItemBar& itemBar() { return itemBar_; }
    [[nodiscard]] FieldActions& actions() { return actions_; }
    [[nodiscard]] FallControl& fall() { return fall_; }
    [[nodiscard]] TouchControl& touch() { return touch_; }
    [[nodiscard]] RoundTail& tail() { return tail_; }
    [[nodiscard]] const LevelEnd& levelEnd() const { return levelEnd_; }

private:
    void initGroundObjectShow();
    void start();

    void onEnter() override;
    void onExit() override;

    void callfuncAfterTargetFrameMoveAway() override { fall_.showNextBalls(); }
    void LoadGuide() override;
    void noticeNormal() override {}
    void noticeWin(WinNotice notice) override;
    void noticeDead(LimitKind limit, Callback showResurrection) override;
    void noticeLose(LimitKind limit) override;
    void revive() override { rounds_.revive(); }
    void markSuperBomb() override { fall_.markSuperBomb(); }
    void liftDifficulty(int stages) override { fall_.liftDifficulty(stages); }
    void winAeroliteBehavior() override { rewards_.winAeroliteBehavior(); }

    PlayContext play_;
    ItemBar itemBar_;
    FallControl fall_;
    ProducedBombs bombs_;
    FieldActions actions_;
    PropMode propMode_;
    TouchControl touch_;
    LevelEnd levelEnd_;
    RewardSequence rewards_;
    RoundTail tail_;
    RoundFlow rounds_;
    PauseControl pause_;
};

} // namespace quillomo
