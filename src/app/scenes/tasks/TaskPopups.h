#pragma once

#include "app/ui/Popup.h"

#include <string>

namespace quillomo {

struct MainTaskRow;
struct Prize;

/// The look of the main line's three pop-ups. They have no close button; only the skip confirmation takes
/// the back key, as its cancel.
class TemplateView : public Popup {
protected:
    TemplateView(Services& services, const std::string& title, bool backKey = false);

    void growIn() const;
    void addRewardBox(const Prize& prize, float height) const;
    /// `side` is -1 for the left button, 0 for a single one and 1 for the right one.
    Button& addButton(const std::string& caption, int side, Callback onClick) const; // NOLINT(*-nodiscard)
};

/// Pays a completed main-line task and leads on to the next.
class TaskSucView : public TemplateView {
public:
    static constexpr const char* NAME = "TaskSucView";

    /// Puts the pop-up on the scene, if the current task is done and none stands there, and answers whether
    /// one stands there now.
    static bool show(Services& services, Node& scene, int depth, Callback onClaimed = {});

    TaskSucView(Services& services, const MainTaskRow& task, Callback onClaimed);

private:
    void claim();
    void onClosed() override;

    const MainTaskRow& task_;
    Callback onClaimed_;
    Button& claimButton_;
};

/// Announces the task that has just become current.
class NewTaskView : public TemplateView {
public:
    NewTaskView(Services& services, const MainTaskRow& task);
};

/// Asks before diamonds are spent on skipping a task.
class SkipView : public TemplateView {
public:
    SkipView(Services& services, Callback onConfirmed);
};

} // namespace quillomo
