#pragma once

#include "platform/nodes/Sprite.h"

namespace quillomo {

class BitmapLabel;
struct Services;

/// The player's diamonds, coins or stamina with icon and plus sign. Its figure follows the saved amount: it
/// climbs to a higher one and drops to a lower one at once.
class CurrencyBar : public Sprite {
public:
    /// From the bar's centre to its figure, and from that to the plus sign; the icon lies opposite.
    static constexpr Vec2 FIGURE_OFFSET{0, -5};
    static constexpr Vec2 END_OFFSET{75, 0};
    static constexpr float FIGURE_ROOM = 96;

    [[nodiscard]] static Vec2 placeOf(int currency, Size screen);

    /// Stands where the map has the bar of that currency (see `ItemId`).
    CurrencyBar(Services& services, int currency);

    [[nodiscard]] int figure() const { return figure_; }
    /// Whether the figure also rolls to a lower amount.
    void setRollsDown(bool rolls) { rollsDown_ = rolls; }
    void showSavedAmount() { show(savedAmount()); }

private:
    [[nodiscard]] int savedAmount() const;
    void follow();
    void show(int figure);

    Services& services_;
    int currency_;
    int figure_ = 0;
    bool rollsDown_ = false;
    BitmapLabel& label_;
};

} // namespace quillomo
