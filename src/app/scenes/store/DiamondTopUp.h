#pragma once

#include "app/modules/Navigation.h"
#include "app/ui/Popup.h"

namespace quillomo {

struct DiamondPack;

/// The list of diamond packs that are sold for money. It stays open after a purchase.
class DiamondTopUp : public Popup {
public:
    /// When `animated`, it grows out of the top bar's diamond counter and shrinks back into it.
    DiamondTopUp(Services& services, StockPlaces places, bool animated);

private:
    void addPack(Node& cell, const DiamondPack& pack);
    void addAmounts(Node& row, const DiamondPack& pack);
    void buy(const DiamondPack& pack);
    void onClosing() override;

    StockPlaces places_;
};

} // namespace quillomo
