#pragma once

#include "app/ui/Popup.h"

namespace quillomo {

class ListView;

/// The list of the seven-day tasks, whose service must have been started.
class SevenDayMissionLayer : public Popup {
public:
    explicit SevenDayMissionLayer(Services& services);

private:
    void onOpened() override;
    void onClosing() override;

    void updateHubButton() const;
    void showChestItem(Node& row, int day);

    NodeRef<ListView> list_;
    NodeRef<> bubbleLayer_;
};

} // namespace quillomo
