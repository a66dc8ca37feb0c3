#pragma once

#include "app/modules/Navigation.h"
#include "app/ui/Popup.h"

#include <string>

namespace quillomo {

struct BuyConfirmOptions {
    /// The product, whose icon is that of its `element` row.
    int id = 0;
    /// The picture of its name.
    std::string name;
    float nameScale = 1;
    /// In diamonds, or in yuan if it `costsMoney`, which is possible on Android only.
    double price = 0;
    bool costsMoney = false;
    /// Only shown.
    int count = 1;
    std::string desc;
    /// Where the diamonds of a top-up fly.
    StockPlaces places = StockPlaces::Map;
    /// Grants the product once it is paid for, even when the dialog has gone by then.
    Callback fn;
    /// Called when the player closed the dialog without buying.
    Callback fn2;
};

/// The small dialog that sells one product. A shortage or a failed payment leaves it open.
class BuyConfirm : public Popup {
public:
    BuyConfirm(Services& services, BuyConfirmOptions options);

private:
    void addProduct();
    void addConfirmButton();
    void confirm();
    void payDiamonds();
    void payMoney();

    BuyConfirmOptions options_;
};

/// Offers one piece of an item during play. `onSuccess` is called once it is in the bag, else `onClose`.
void buyProp(Services& services, int item, Callback onSuccess, Callback onClose);

} // namespace quillomo
