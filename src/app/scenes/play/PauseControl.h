#pragma once

namespace quillomo {

class FallControl;
class ItemBar;
class LevelEnd;
class Node;
class PauseGameLayer;
class RewardSequence;
class RoundFlow;
struct PlayContext;

/// Pauses play for the pause button or a loss of focus, and carries out what is chosen on the pause panel.
/// A pause holds the group, the clock and the buttons; passes and flights go on.
class PauseControl {
public:
    PauseControl(PlayContext& play, ItemBar& itemBar, FallControl& fall, RoundFlow& rounds,
                 LevelEnd& levelEnd, RewardSequence& rewards);

    /// Before play has started nothing pauses it.
    void enable() { bClickPauseEnable_ = true; }
    void onClickPause();
    void hidePanel() const;
    [[nodiscard]] const Node& panel() const;

private:
    void onClickResume();
    void replay();
    void exit();

    PlayContext& play_;
    ItemBar& itemBar_;
    FallControl& fall_;
    RoundFlow& rounds_;
    LevelEnd& levelEnd_;
    RewardSequence& rewards_;
    PauseGameLayer& sprPauseLayer_;
    bool bClickPauseEnable_ = false;
};

} // namespace quillomo
