#pragma once

#include "app/modules/liveops/DailySignIn.h"
#include "app/ui/Popup.h"

namespace quillomo {

class SignChests;

/// The daily sign-in: the week's chests or, once seven days are claimed, the daily gift.
class EverySignLayer : public Popup {
public:
    explicit EverySignLayer(Services& services);

private:
    EverySignLayer(Services& services, bool showsGift);

    void createChest();
    void createPackage();
    void addClaimButton(const std::string& picture);
    void followDate();
    void claim();

    DailySignIn signIn_;
    Button* claimButton_ = nullptr;
    // The gift view has neither of these.
    SignChests* chests_ = nullptr;
    Node* seal_ = nullptr;
};

} // namespace quillomo
