#pragma once

#include "app/modules/Hub.h"
#include "app/scenes/map/hub/HubActions.h"
#include "platform/scene/Node.h"

#include <map>
#include <string>
#include <vector>

namespace quillomo {

class BitmapLabel;
class HubButton;

/// The fixed overlay of a map: the stocks along the top, and the hub buttons down both sides and along the
/// bottom.
class StatusLayer : public Node {
public:
    StatusLayer(Services& services, const MapProfile& profile, Node& map);

    void setButtonState(const std::vector<HubButtonState>& states);
    /// As the map comes on the screen: brings the looks up to date, and adds the badges that are due.
    void refresh();
    /// The leaderboard loses its grey look from the next refresh on.
    void setTopVisible() { topVisible_ = true; }

    /// Null for one that this map does not have, and for the extreme mode.
    [[nodiscard]] HubButton* button(HubTag tag) const;
    [[nodiscard]] Node& extremeButton() const { return *extremeButton_; }

private:
    HubButton& addButton(HubTag tag, const std::string& picture, Callback onTap);
    void addLeftColumn();
    void addNovicePack(float top);
    void addRightColumn();
    void addOlderRightColumn();
    void addStarGift();
    /// Grey for as long as there was no network at its last tap.
    HubButton& addNetworkButton(HubTag tag, const std::string& picture, void (HubActions::*tap)());
    void addBottomRow();
    void addExtremeButton();

    void apply(const HubButtonState& state);
    void openExtremeMode();
    void raiseBadge(HubTag tag, int count);
    void RefreshRightButton(); // NOLINT(readability-identifier-naming)

    Services& services_;
    const MapProfile& profile_;
    Node& map_;
    HubActions actions_;
    std::map<HubTag, HubButton*> buttons_;
    std::vector<HubButton*> rightColumn_;
    NodeRef<> extremeButton_;
    BitmapLabel* starTotal_ = nullptr;
    bool topVisible_ = false;
};

} // namespace quillomo
