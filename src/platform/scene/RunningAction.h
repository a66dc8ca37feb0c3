#pragma once

#include "platform/scene/Action.h"

#include <optional>

namespace quillomo {

/// One playing of an action on a node. Time left over by one part of a sequence goes to the next.
class RunningAction : public ScheduledTask {
public:
    RunningAction(Node& node, Action action) : node_(node), action_(std::move(action)) {}

    void step() override;
    [[nodiscard]] bool isAction() const override { return true; }

private:
    /// How far one action of the tree has come.
    struct Progress {
        Action::Apply apply;
        double elapsed = 0;
        int partsDone = 0;
        bool begun = false;
        bool finished = false;
        std::vector<Progress> parts;
    };

    /// The seconds that an action did not need; empty while it goes on.
    using Leftover = std::optional<double>;

    Leftover advance(const Action& action, Progress& progress, double seconds);
    Leftover advanceTween(const Action& action, Progress& progress, double seconds);
    Leftover advanceSequence(const Action& action, Progress& progress, double seconds);
    Leftover advanceParallel(const Action& action, Progress& progress, double seconds);
    Leftover advanceRepeat(const Action& action, Progress& progress, double seconds);

    Node& node_;
    Action action_;
    Progress progress_;
    bool removedNode_ = false;
};

} // namespace quillomo
