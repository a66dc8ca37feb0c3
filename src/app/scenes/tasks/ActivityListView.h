#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

struct ActivityRow;
struct Services;

/// The board's activity tab: the live activities, each of which opens in place of the list.
class ActivityListView : public Node {
public:
    ActivityListView(Services& services, Size size);

private:
    void showList();
    void addRow(Node& cell, const ActivityRow& activity, int place);
    void onRowTapped(int number);
    void showActivity(int number);

    Services& services_;
};

} // namespace quillomo
