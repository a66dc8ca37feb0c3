/*
 * Builds two popup windows over a given screen: one with fixed pictures and texts about targets
 * and rewards, the other a scrolling list with a box for each described row of the boost table.
 * Both get their panel from addHelpWindow and place their contents on it. The popup is added to
 * the screen as a child, so the callers have nothing to keep.
 */
#include "app/scenes/prelevel/ReadyHelp.h"

#include "app/data/BoostTables.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/ui/UIUtils.h"
#include "platform/widgets/ListView.h"

#include <string>

namespace quillomo {
namespace {

constexpr int DEPTH = 100;
constexpr float BOX_WIDTH = 524;
constexpr Size LIST_SIZE{BOX_WIDTH, 604};
constexpr Size PROP_BOX{BOX_WIDTH, 154};
// The box is 154 high, which leaves a gap of 14 between rows.
constexpr float PROP_PITCH = 168;
constexpr Color WARNING{214, 40, 40};

Panel& addHelpWindow(Services& services, Node& screen, Size size, const std::string& title) {
    const PopupOptions options{.size = size, .title = title, .motion = PopupMotion::Pop};
    return screen.addAt<Popup>(DEPTH, services, options).frame();
}

// `position` counts from 1 and picks the picture by number, so a row added to the table also needs
// a picture with the next number.
void describeProp(Services& services, Node& cell, const PropRow& prop, int position) {
    Sprite& box = creNineSlice(services, cell, "com_frame2.png", PROP_BOX, cell.size().centre());
    addItemIcon(services, box, prop.id, {52, 112}, 64);
    creSprite(services, box, prop.txt_img, {94, 112}).setAnchor(anchors::LEFT);
    TextStyle style = inkText(21, 300);
    style.align = TextAlign::Left;
    // Anchored at its top left corner, so a longer description grows downwards from the same
    // point.
    creLabel(services, box, prop.desc, {24, 72}, style).setAnchor(anchors::TOP_LEFT);
    creSprite(services, box, "ready_itemDesc_img" + std::to_string(position) + ".png", {428, 77});
}

} // namespace

void showRuleDesc(Services& services, Node& screen) {
    Panel& panel = addHelpWindow(services, screen, {611, 516}, "ready_ruleDesc_title.png");
    // The middle of an inset, 262, since positions inside a box count from its own corner and not
    // from the panel's.
    const float middle = BOX_WIDTH / 2;

    Sprite& targets = panel.addInset({BOX_WIDTH, 230}, panel.belowTop(196));
    creSprite(services, targets, "ready_ruleDesc_target.png", {middle, 200});
    creSprite(services, targets, "ready_ruleDesc_txt.png", {middle, 130});
    creLabel(services, targets, "达到指定分数、拯救被困小鸟、消除指定目标", {middle, 62}, inkText(22));
    TextStyle warning = inkText(22);
    warning.color = WARNING;
    creLabel(services, targets, "(达成通关目标即可通关)", {middle, 30}, warning);

    Sprite& rewards = panel.addInset({BOX_WIDTH, 144}, panel.belowTop(396));
    creSprite(services, rewards, "ready_ruleDesc_reward.png", {middle, 112});
    creLabel(services, rewards, "首次三星通关可获得丰厚奖励，只有首次三星通关才可以获得哦～", {middle, 50},
             inkText(22, 462));
}

void showPropDesc(Services& services, Node& screen) {
    Panel& panel = addHelpWindow(services, screen, {611, 726}, "ready_propDesc_title.png");
    const auto& props = services.tables.get<BoostTables>().described;
    // The list calls back to fill its cells, so it holds references to the services and to the
    // table's rows, not copies. Both must remain in place for as long as the window is open.
    auto& list = panel.add<ListView>(
        LIST_SIZE, ScrollAxis::Vertical, PROP_PITCH, [&services, &props](Node& cell, int row) {
            describeProp(services, cell, props.at(static_cast<std::size_t>(row)), row + 1);
        });
    // The list is placed by its left edge, so half its width is taken off the panel's middle.
    list.setPosition(panel.aboveBottom(44, -BOX_WIDTH / 2));
    list.setRowCount(static_cast<int>(props.size()));
}

} // namespace quillomo
