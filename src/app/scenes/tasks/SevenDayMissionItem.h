#pragma once

#include "app/modules/tasks/SevenDayData.h"
#include "platform/scene/Node.h"

#include <optional>

namespace quillomo {

class Button;
class Label;

/// One day's row of the seven-day list, centred on its position. It follows the state of its task.
class SevenDayMissionItem : public Node {
public:
    struct Listener {
        Callback onClaimed;
        Callback onClaimedRowTapped;
    };

    SevenDayMissionItem(Services& services, int day, Listener listener);

private:
    void addGoal(const AchievementRow& task);
    void refresh();
    void changeTaskState(SevenDayData::State state);
    Button& addClaimButton();
    Button& addRestartButton();
    void updateCountdown() const;
    void claim();

    Services& services_;
    int day_;
    Listener listener_;
    Node& card_;
    Label& countdown_;
    /// Holds what changes with the state.
    Node& stateView_;
    std::optional<SevenDayData::State> shownState_;
};

} // namespace quillomo
