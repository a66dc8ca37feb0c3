#pragma once

#include "app/modules/store/StarRewards.h"
#include "app/ui/Popup.h"

namespace quillomo {

/// Shows the next tier of the star rewards, and pays it out once it is reached.
class StarRewardLayer : public Popup {
public:
    explicit StarRewardLayer(Services& services);

private:
    void showTarget();
    void addReward(const StarRewardTier& tier);
    void claim();
    void showDekarnLevel();

    StarRewards rewards_;
    /// All that differs from tier to tier.
    Node& target_;
};

} // namespace quillomo
