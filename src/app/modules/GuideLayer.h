#pragma once

#include "app/data/GuideTables.h"
#include "app/modules/GuidePresenter.h"
#include "platform/Geometry.h"
#include "platform/audio/Audio.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Task.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace quillomo {

struct Services;

/// The hole for what has no picture of its own: an item button, a cell.
inline constexpr const char* ROUND_HOLE = "Guide_Black.png";
inline constexpr int GUIDE_DEPTH = 1000;
/// The group of level 1 that brings the target-score explainer.
inline constexpr int FIRST_TARGET_GROUP = 3;

/// What a guide points at. A spotlight's hole has the shape and size of the picture.
struct GuideTarget {
    std::string picture;
    /// The control, whose place is looked up when the guide is shown; without one, `position` holds.
    NodeRef<> control;
    Vec2 position{0, 0};

    /// On the screen.
    [[nodiscard]] Vec2 centre() const;
};

/// The tutorial's controller. Screens name the current guide and the node that owns it (most through
/// "GuideChains.h"); thirty times a second it looks whether that guide's next step is due, and has it shown.
/// Only the finished guides are saved.
class GuideLayer {
public:
    GuideLayer(Services& services, GuidePresenter& presenter) : services_(services), presenter_(presenter) {}

    // NOLINTBEGIN(readability-identifier-naming)

    /// Takes the rows, for the whole run, and starts the trigger loop.
    void init();
    /// One tick of that loop.
    void CheckGuideIsShow();

    /// The owner is always replaced; the guide and the target only where they are given.
    void setGuideID(Node& owner, int id = guideId::NONE, std::optional<GuideTarget> target = {});
    /// Lets the next guide of a chain fire.
    void goOnTo(Node& owner, int id, std::optional<GuideTarget> target = {});
    [[nodiscard]] int getGuideID() const { return cutGuideId_; }
    [[nodiscard]] const GuideTarget& target() const { return cutShowObj_; }
    /// The row that fired last.
    [[nodiscard]] const GuideRow& firedRow() const { return firedRow_; }

    /// The player has chosen a level. This ends any chain but the one that leads into level 1, and nothing
    /// fires until the level starts.
    void setCheckPoint(int level);
    [[nodiscard]] int getCheckPoint() const;
    void setCutStep(int step) { cutStep_ = step; }

    /// Counts the starts of the slow fall in a level; 0 resets the count.
    void AddBallNum(int number) { cutBallNum_ = number == 0 ? 0 : cutBallNum_ + number; }
    [[nodiscard]] int getBallNum() const { return cutBallNum_; }

    /// While it is set no row fires. Clearing it also stops the guide's sound.
    void SetIsInGuideIng(bool inGuide);

    /// Whether a guide is on the screen, or a chain goes on: play cannot be paused, windows do not take the
    /// back key, and the map opens nothing by itself.
    [[nodiscard]] bool getIsOpenGUide() const { return cutIsOpenGUide_; }
    void setIsOpenGUide(bool open) { cutIsOpenGUide_ = open; }
    void endGuide() { cutIsOpenGUide_ = false; }

    void FinishGuideForId(int id);
    void finishGuides(std::initializer_list<int> ids);
    [[nodiscard]] bool isFinished(int id) const;

    [[nodiscard]] const std::vector<GuideRow>& getGuideTable() const { return tbGuide_; }
    /// The first row of a guide, or null.
    [[nodiscard]] const GuideRow* rowOf(int id) const;
    [[nodiscard]] std::optional<int> getTableCheckPoint(int id) const;

    void stopSound() const;

    /// Hurries the groups of the present owner, for a guide that waits for one.
    void quickDown() { hurried_ = cutScene_; }
    void resumeDown() { hurried_ = {}; }
    [[nodiscard]] bool isQuickDown() const { return static_cast<bool>(hurried_); }

    /// An unseen layer over where the owner's guides are shown, which swallows every touch; empty when there
    /// is no owner.
    NodeRef<> createNoTouchLayer();

    /// Opens the special-bubble panel.
    void TeShuPaoPao(Node& playScene, BubblePanelUse use);
    void removeTeshuPaoPao();

    // What the last spotlight leaves for the screens. Each does nothing once that spotlight has gone.

    /// Ends an item guide.
    Callback EndFunc;
    /// Ends any other spotlight.
    Callback EndFunc2;
    /// A press has moved inside the control, or outside it.
    Callback MoveEndFun;
    Callback MoveEndFun2;
    /// The pointing hand.
    NodeRef<> Finger;
    /// The pet screen's level-up button, which its second spotlight points at.
    NodeRef<> petGrowButton;

    // NOLINTEND(readability-identifier-naming)

private:
    struct Wait {
        float height;
        bool hurries;
        /// The no-touch layer stays, for the next wait to remove.
        bool keepsLayer = false;
    };

    // Each says whether the row is done with; otherwise the next tick tries it again.

    [[nodiscard]] bool dispatch(GuideKind kind);
    [[nodiscard]] bool dispatchSingle();
    [[nodiscard]] bool dispatchSpotlight();
    [[nodiscard]] bool dispatchLesson();
    [[nodiscard]] bool dispatchExplainer();
    [[nodiscard]] bool waitForGroup(const Wait& wait);

    /// Where the owner's guides are shown.
    [[nodiscard]] Node& stage() const;
    [[nodiscard]] float getFallBottomPos() const;
    void playMusic(int id);

    Services& services_;
    GuidePresenter& presenter_;
    std::vector<GuideRow> tbGuide_;
    GuideRow firedRow_;
    int cutGuideId_ = guideId::NONE;
    /// One counter serves all chains.
    int cutStep_ = 1;
    int cutBallNum_ = 0;
    bool isInGuideIng_ = false;
    bool cutIsOpenGUide_ = false;
    /// The owner: the node that the guide is shown on.
    NodeRef<> cutScene_;
    GuideTarget cutShowObj_;
    /// There while a wait is under way.
    NodeRef<> noTouch_;
    NodeRef<> hurried_;
    NodeRef<> bubblePanel_;
    SoundHandle cutPayMusicID_ = SoundHandle::None;
};

/// The item that a guide teaches with a spotlight on its button.
[[nodiscard]] std::optional<int> itemOfGuide(int id);

} // namespace quillomo
