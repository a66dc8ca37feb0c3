#pragma once

#include "app/modules/PetDeals.h"
#include "app/ui/Popup.h"

namespace quillomo {

struct PetValue;

/// The four bonuses of all owned pets together, and the diamonds for the highest of them.
class PetTotalValueLayer : public Popup {
public:
    /// It grows out of `origin`.
    PetTotalValueLayer(Services& services, Vec2 origin, Callback onClaimed);

private:
    void addTotals();
    void addTotalRow(Node& box, std::size_t place, const PetValue& total);
    void addGauge(Node& box, Vec2 centre);
    void addRewardButton(Node& box, Vec2 centre);
    /// Shows the next tier, armed if it is reached.
    void showNextTier();
    void claim();

    PetRewards rewards_;
    Callback onClaimed_;
    Button* rewardButton_ = nullptr;
    Node* greyCover_ = nullptr;
    BitmapLabel* diamonds_ = nullptr;
};

} // namespace quillomo
