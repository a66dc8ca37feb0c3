#pragma once

#include "app/scenes/play/ItemStock.h"
#include "platform/Geometry.h"
#include "platform/scene/Task.h"

#include <array>
#include <functional>

namespace quillomo {

class Button;
class ItemButton;
struct PlayContext;

/// The five item buttons along the bottom, with their counts, and the pause button. Slots are counted from 1.
class ItemBar {
public:
    explicit ItemBar(PlayContext& play);

    /// Is told of taps on unlocked slots.
    void onTap(std::function<void(int slot)> handler) { onTap_ = std::move(handler); }
    /// The pause button is not affected.
    void setButtonLayerEnabled(bool enabled);

    [[nodiscard]] Node& sprButtonLayer() const { return sprButtonLayer_; }
    [[nodiscard]] Button& buttonPause() const { return buttonPause_; }
    [[nodiscard]] ItemButton& button(int slot) const { return *sprItem_.at(slot - 1); }
    /// The centre of a slot on the screen.
    [[nodiscard]] Vec2 worldPositionOf(int slot) const;

    [[nodiscard]] bool checkIsEnough(int item) const { return stock_.count(item) > 0; }
    /// Spends one, a free one first.
    void useItem(int item);
    /// Grants free items for this level only; a locked item gets none.
    void addTempItem(int item, int count);
    /// Counts items that the store has put into the bag.
    void buyItem(int item, int count) { addTempItem(item, count); }

    /// Lights one slot and dims the others.
    void selectPropsButton(int slot);
    void resumePropsButton();

private:
    void addSlot(int slot);
    void updateItemCount();

    PlayContext& play_;
    ItemStock stock_;
    Node& sprButtonLayer_;
    Button& buttonPause_;
    std::array<ItemButton*, ITEM_SLOTS.size()> sprItem_{};
    std::function<void(int)> onTap_;
};

} // namespace quillomo
