#pragma once

#include "app/modules/liveops/Activities.h"
#include "platform/widgets/ScrollView.h"

namespace quillomo {

class Button;

/// The cards of an activity's items, each named "item_" and its id, and what their buttons do.
class ActivityItemList : public ScrollView {
public:
    ActivityItemList(Services& services, int activity, Size size);

private:
    void build();
    void fillTierCard(Node& card, const ActivityItem& tier);
    void fillItemCard(Node& card, const ActivityItem& item);
    void addProgress(Node& card, const ActivityItem& item);
    void addButton(Node& card, const ActivityItem& item, Vec2 at);

    void press(const ActivityItem& item, Button& button);
    void pursue(const ActivityItem& item);
    void buy(const ActivityItem& item);
    void showRewardsOf(const ActivityItem& item);

    Services& services_;
    Activities activities_;
    int activity_;
};

} // namespace quillomo
