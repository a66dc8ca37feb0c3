#pragma once

#include "app/rules/field/FieldGeometry.h"
#include "app/scenes/play/RoundPhase.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Task.h"

#include <optional>

namespace quillomo {

class FallControl;
class FieldActions;
class ItemBar;
struct PlayContext;

/// The way of an item from the tap on its button: bought if need be, aimed if it needs a target, and then
/// used or given up. The falling group waits meanwhile.
class PropMode {
public:
    PropMode(PlayContext& play, ItemBar& itemBar, FallControl& fall, FieldActions& actions);

    [[nodiscard]] bool isItemChosen() const { return nUsePropsId_.has_value(); }

    /// A touch on the field in prop mode.
    void usePropsTouch(FieldPoint point);
    /// The hummingbird that a revive of the extreme mode sends for free.
    void clearRowsForRevive();
    /// With `bIgnoreThisFall` the group is set aside until the next round; without it, it falls on.
    void endUsingPropsTime(bool bIgnoreThisFall);

private:
    void onTap(int slot);
    void offerPurchase(int slot);
    void onBought(int slot);
    void choose(int slot);
    void onClickProps();
    void setUsingPropsState(ItemStage stage);
    void askForTarget(int item);
    void usingPropsHummingbird(int slot);
    void usingAdsorption(int slot);
    void spend(int slot, Callback onItemGone = {});
    /// After prop mode has ended, only the range bomb and the rainbow ball still come back with a pop.
    void bringButtonBack(int slot) const;

    PlayContext& play_;
    ItemBar& itemBar_;
    FallControl& fall_;
    FieldActions& actions_;
    /// The slot of the chosen item.
    std::optional<int> nUsePropsId_;
    /// The prompt, which is there for as long as a target is awaited.
    NodeRef<> sprTips_;
};

} // namespace quillomo
