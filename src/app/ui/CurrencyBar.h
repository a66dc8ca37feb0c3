#pragma once

#include "platform/nodes/Sprite.h"

namespace quillomo {

class BitmapLabel;
struct Services;

/// The player's diamonds, coins or stamina with icon and plus sign. Its figure follows the saved amount: it
/// climbs to a higher one and drops to a lower one at once.
class CurrencyBar : public Sprite {
public:
    /// Stands where the map has the bar of that currency (see `ItemId`).
    CurrencyBar(Services& services, int currency);

    [[nodiscard]] int figure() const { return figure_; }

private:
    [[nodiscard]] int savedAmount() const;
    void follow();
    void show(int figure);

    Services& services_;
    int currency_;
    int figure_ = 0;
    BitmapLabel& label_;
};

} // namespace quillomo
