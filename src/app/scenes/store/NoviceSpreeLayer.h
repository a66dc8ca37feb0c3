#pragma once

#include "app/modules/store/NovicePack.h"
#include "app/ui/Popup.h"

namespace quillomo {

/// The dialog that offers the novice pack.
class NoviceSpreeLayer : public Popup {
public:
    explicit NoviceSpreeLayer(Services& services);

private:
    void addCrown();
    void addPet(Node& stage);
    void addGoods(Node& stage);
    Node& addBuyButton();
    void showBought();

    NovicePack pack_;
};

} // namespace quillomo
