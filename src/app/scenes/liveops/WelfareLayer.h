#pragma once

#include "app/modules/liveops/Welfare.h"
#include "app/ui/Popup.h"

#include <string>

namespace quillomo {

struct WelfarePrice;

/// The one-time offer of unlimited stamina that stands in for the first stamina shortage dialog.
class WelfareLayer : public Popup {
public:
    explicit WelfareLayer(Services& services);

    /// The close button takes the free hour.
    void close() override { BuyCallBack(WelfareOffer::FreeHour); }

private:
    void addCrown();
    Sprite& addSlot(const std::string& picture);
    void addDuration(Sprite& slot, const std::string& picture);
    void addPrice(Sprite& slot, const WelfarePrice& price, WelfareOffer offer);
    Button& addOfferButton(Sprite& slot, Vec2 at, WelfareOffer offer);
    void BuyCallBack(WelfareOffer offer); // NOLINT(readability-identifier-naming)

    int slots_ = 0;
};

} // namespace quillomo
