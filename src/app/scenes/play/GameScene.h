/*
 * Declares the scene that owns all parts of a play and answers to two interfaces, mostly by
 * one-line forwarding to the part in charge. Outside code reaches the parts through the accessors,
 * and the tutorial steers play through `GuidedPlay`. `LevelListener` is a private base, so only
 * the scene itself can hand itself out as a listener. The parts are held by value and live exactly
 * as long as the scene.
 */
#pragma once

#include "app/scenes/hud/LevelListener.h"
#include "app/scenes/play/FallControl.h"
#include "app/scenes/play/FieldActions.h"
#include "app/scenes/play/GuidedPlay.h"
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
/// each of which knows only those before it, and joins them by callbacks where they must call forward. The
/// tutorial sees it only as a `GuidedPlay`.
class GameScene : public Scene, public GuidedPlay, private LevelListener {
public:
    explicit GameScene(Services& services);

    // These references point into the scene and must not be kept beyond its life.
    [[nodiscard]] PlayContext& play() { return play_; }
    [[nodiscard]] ItemBar& itemBar() { return itemBar_; }
    [[nodiscard]] FieldActions& actions() { return actions_; }
    [[nodiscard]] FallControl& fall() { return fall_; }
    [[nodiscard]] TouchControl& touch() { return touch_; }
    [[nodiscard]] RoundTail& tail() { return tail_; }

private:
    void initGroundObjectShow();
    void start();

    void onEnter() override;
    void onExit() override;

    [[nodiscard]] Node& stage() override { return *this; }
    [[nodiscard]] Services& services() const override { return play_.services; }
    [[nodiscard]] const Field& field() const override { return play_.field; }
    [[nodiscard]] const PlayLayers& layers() const override { return play_.layers; }
    // The optional is empty while no group is falling, so callers must check it before use.
    [[nodiscard]] const std::optional<FallingGroup>& group() const override { return fall_.tbFallBall(); }
    [[nodiscard]] const CellSet& passCells() const override;
    [[nodiscard]] Vec2 pauseButtonPosition() const override;
    [[nodiscard]] bool isPaused() const override { return play_.state.phases.isPaused(); }
    // Compares identity, not content: the pause panel is the one child whose guides this play
    // accepts. `GuidedPlay::of` asks this when a guide's owner is not itself a play.
    [[nodiscard]] bool holdsGuidesOf(const Node& part) const override { return &part == &pause_.panel(); }
    void holdFall() override { fall_.stopFallAndCleanData(); }
    void resumeFall() override { fall_.resumeFall(); }
    void restartFall() override { fall_.startSlowFall(); }
    void dropGroup() override { fall_.runSmoothAnimation(); }
    void setClockRunning(bool running) override;
    void setItemsEnabled(bool enabled) override { itemBar_.setButtonLayerEnabled(enabled); }
    void setPauseEnabled(bool enabled) override;
    void setFieldTouchEnabled(bool enabled) override;
    // Takes up the pass that `GuideHooks::holdsPass` made play wait with.
    void continuePass() override { actions_.passes.packMacElimData(); }
    // The counterpart of `GuideHooks::holdsPetSkill`: the skill is asked for again once its guide
    // has been shown.
    void firePetSkill() override { tail_.executePetSkill(); }
    // Guided steering enters through the same `TouchControl` handlers, in the order began, moved,
    // ended.
    void steerBegan(FieldPoint point) override { touch_.onTouchBegan(point); }
    void steerMoved(FieldPoint point) override { touch_.onTouchMoved(point); }
    void steerEnded() override { touch_.onTouchEnded(); }

    void callfuncAfterTargetFrameMoveAway() override { fall_.showNextBalls(); }
    void LoadGuide() override;
    // The listener must implement this, but an ordinary notice changes nothing in play.
    void noticeNormal() override {}
    void noticeWin(WinNotice notice) override;
    void noticeDead(LimitKind limit, Callback showResurrection) override;
    void noticeLose(LimitKind limit) override;
    void revive() override { rounds_.revive(); }
    void markSuperBomb() override { fall_.markSuperBomb(); }
    void liftDifficulty(int stages) override { fall_.liftDifficulty(stages); }
    void winAeroliteBehavior() override { rewards_.winAeroliteBehavior(); }

    // Members are constructed in this order and destroyed in reverse, whatever the initialiser
    // list says. Each constructor takes references to parts above it, so moving a line up can hand
    // out a part that does not exist yet.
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
