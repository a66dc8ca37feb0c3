#pragma once

#include "app/scenes/store/StoreLists.h"

#include <cstddef>

namespace quillomo {

class Label;

/// The items used in play, each offered singly and in a bundle.
class ItemList : public StoreList {
public:
    explicit ItemList(Services& services);

private:
    void addItem(const StoreItem& item, int rowNumber);
    Label& addOwnedCount(Node& row, int item);
    void addOffer(Node& row, const StoreItem& item, std::size_t index, Label& owned);
    void addDiscount(Node& row, double discount);
    void buy(const StoreItem& item, const Offer& offer, Label& owned);
};

} // namespace quillomo
