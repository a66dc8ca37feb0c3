#pragma once

#include "platform/scene/NodeRef.h"

#include <vector>

namespace quillomo {

/// The buttons round the map. On the older map `Service` opens the task board, and `Tasks` the seven-day
/// list.
enum class HubTag {
    Achievements = 1,
    Leaderboard,
    Service,
    NovicePack,
    Tasks,
    SignIn,
    StarGift,
    Extreme,
    Pets,
    Activity,
    MoreGames,
};

/// An entry for `Pets` gives that button its normal look, whatever the other fields say.
struct HubButtonState {
    HubTag tag = HubTag::Achievements;
    /// Up to `StarGift`.
    bool visible = true;
    /// Up to `StarGift`: the count on the red badge, which goes at 0.
    int red = 0;
    /// For `Extreme`.
    bool open = false;
};

/// What a level map does for the screens that are opened from it.
class HubScreen {
public:
    virtual ~HubScreen() = default;

    virtual void setButtonState(const std::vector<HubButtonState>& states) = 0;
    virtual void updateTaskCoin() = 0;
    virtual void resumeAfterTaskView() = 0;
    virtual void UnlockLimitGuide() = 0; // NOLINT(readability-identifier-naming)
};

/// Reaches the map that exists, shown or under a pushed scene. While there is none, every call does nothing.
class Hub {
public:
    /// `map` is a `HubScreen`.
    void setMap(Node& map);

    void setButtonState(const std::vector<HubButtonState>& states) const;
    /// Counts the badge of the tasks button anew.
    void updateTaskCoin() const;
    /// The last main-line task pop-up has been dismissed: a pre-level screen that waited for it opens now.
    void resumeAfterTaskView() const;
    /// Moves the tutorial on to the opened extreme-mode button.
    void UnlockLimitGuide() const; // NOLINT(readability-identifier-naming)

private:
    [[nodiscard]] HubScreen* screen() const;

    NodeRef<> map_;
};

} // namespace quillomo
