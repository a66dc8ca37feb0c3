/*
 * Builds the row of item buttons and the pause button on one layer, and keeps the shown counts in
 * step with the stock. The constructor fills sprItem_ slot by slot before it first paints the
 * counts, because the painting reaches every slot through that array. Later changes come through
 * useItem and addTempItem, which alter the stock and then repaint the whole row. Taps on unlocked
 * slots go out through onTap_, and what a tap leads to is decided by the handler.
 */
#include "app/scenes/play/ItemBar.h"

#include "app/data/CoreTables.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/scenes/play/ItemButton.h"
#include "app/scenes/play/PlayContext.h"
#include "app/ui/myTool.h"

#include <string>

namespace quillomo {
namespace {

struct SlotPlace {
    Vec2 centre;
    LeafPose leaf;
};

constexpr int SLOT_COUNT = ITEM_SLOTS.size();
// Indexed by slot - 1, so slot 3 stands at (446, 53). A row must be added for each new entry of
// ITEM_SLOTS: a missing one still compiles, as the array fills it with default values.
constexpr std::array<SlotPlace, SLOT_COUNT> SLOT_PLACES{{
    {{246, 47}, {{-10.5, -32}, 8.5, false}},
    {{346, 49}, {{10, -31}, -10, true}},
    {{446, 53}, {{-1, -32.5}, -5, false}},
    {{546, 44}, {{0, -33}, -8, false}},
    {{646, 50}, {{13, -30}, -15, true}},
}};

constexpr Vec2 PAUSE_CORNER{688, 1136};
constexpr float UNLOCK_LABEL_Y = 16;
constexpr int UNLOCK_PLATE_DEPTH = 4;
constexpr int UNLOCK_LABEL_DEPTH = 5;

const std::map<int, int>& unlockLevels(const PlayContext& play) {
    return play.services.tables.get<CoreTables>().itemUnlock;
}

void addUnlockLabel(Services& services, Node& layer, float x, int level) {
    const TextStyle style{.size = 17, .color = {255, 237, 188}};
    creSprite(services, layer, "item_lock_plate.png", {x, UNLOCK_LABEL_Y}, UNLOCK_PLATE_DEPTH);
    creLabel(services, layer, "第" + std::to_string(level) + "关开启", {x, UNLOCK_LABEL_Y}, style,
             UNLOCK_LABEL_DEPTH);
}

} // namespace

ItemBar::ItemBar(PlayContext& play)
    : play_(play), stock_(play.services.dao, unlockLevels(play), play.params.level),
      sprButtonLayer_(addFieldNode(play.scene, ZORDER_PROPS)),
      buttonPause_(
          creButton(play.services, sprButtonLayer_, "pause.png", {}, {}, {.audioNum = sounds::SILENT})) {
    // The corner stays fixed while the centre follows the size of the picture: a face of 80 by 60
    // would be centred at (648, 1106).
    buttonPause_.setPosition(PAUSE_CORNER - buttonPause_.face().size().centre());
    for (int slot = 1; slot <= SLOT_COUNT; ++slot)
        addSlot(slot);
    updateItemCount();
}

void ItemBar::addSlot(int slot) {
    const int item = itemOfSlot(slot);
    const SlotPlace& place = SLOT_PLACES.at(slot - 1);
    auto& added = sprButtonLayer_.add<ItemButton>(play_.services, item, stock_.isUnlock(item), place.leaf);
    added.setPosition(place.centre);
    sprItem_.at(slot - 1) = &added;
    // A locked slot gets no click handler, so it never reports a tap. Its label appears only if
    // the table names a level for the item.
    if (stock_.isUnlock(item))
        added.btn().onClick([this, slot] { onTap_(slot); });
    else if (unlockLevels(play_).contains(item))
        addUnlockLabel(play_.services, sprButtonLayer_, place.centre.x, unlockLevels(play_).at(item));
}

void ItemBar::setButtonLayerEnabled(bool enabled) {
    for (ItemButton* item : sprItem_)
        item->btn().setEnabled(enabled);
}

Vec2 ItemBar::worldPositionOf(int slot) const {
    return button(slot).worldPosition();
}

// With nothing to spend, neither the counts nor the tasks hear of the use, so a task counts only
// items that were really taken from the stock.
void ItemBar::useItem(int item) {
    if (!stock_.spend(item))
        return;
    updateItemCount();
    play_.services.tasks.upDateTask({.type = TaskType::UseProps, .key = item});
}

void ItemBar::addTempItem(int item, int count) {
    stock_.add(item, count);
    updateItemCount();
}

void ItemBar::updateItemCount() {
    for (int slot = 1; slot <= SLOT_COUNT; ++slot)
        button(slot).showCount(stock_.count(itemOfSlot(slot)), stock_.hasFreeOnes(itemOfSlot(slot)));
}

// Both states are set on every slot, so the choice can move straight from one slot to another
// without resumePropsButton in between.
void ItemBar::selectPropsButton(int slot) {
    for (int other = 1; other <= SLOT_COUNT; ++other) {
        button(other).setSelected(other == slot);
        button(other).setDimmed(other != slot);
    }
}

void ItemBar::resumePropsButton() {
    for (ItemButton* item : sprItem_) {
        item->setSelected(false);
        item->setDimmed(false);
    }
}

} // namespace quillomo
