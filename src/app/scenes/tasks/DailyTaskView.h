#pragma once

#include "app/scenes/tasks/TaskDestinations.h"
#include "platform/widgets/ListView.h"

#include <functional>

namespace quillomo {

/// The board's daily tab: the activity points with their three chests, and today's tasks.
class DailyTaskView : public Node {
public:
    DailyTaskView(Services& services, Size size, BoardActions board,
                  std::function<void(int tier)> onChestTapped);

    /// Builds the strip of activity points anew.
    void updateTitleTextrue();
    void reloadSoon();

private:
    void addChest(int number, int tier, Vec2 at);
    void addFooter();
    void reload();
    void newItem(Node& cell, int index);
    void claim(const DailyTaskRow& task);

    Services& services_;
    BoardActions board_;
    std::function<void(int)> onChestTapped_;
    ListView& list_;
    NodeRef<> strip_;
};

} // namespace quillomo
