#pragma once

#include "app/ui/Popup.h"

namespace quillomo {

struct AchievementRow;
class Button;
class ListView;

/// The list of achievements: each kind at its current tier.
class AchievementView : public Popup {
public:
    explicit AchievementView(Services& services);

private:
    void onOpened() override;
    void onClosing() override;

    void addItem(Node& cell, const AchievementRow& row);
    void addRewardButton(Node& card, const AchievementRow& row);
    void claim(Button& button, int taskid);
    void fillList() const;
    void updateBadge() const;

    NodeRef<ListView> list_;
};

} // namespace quillomo
