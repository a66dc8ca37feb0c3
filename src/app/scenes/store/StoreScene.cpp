/*
 * Shows one list of goods at a time under a row of four tabs, with the diamond balance at the
 * foot. The constructor builds the backdrop and the tabs, then calls changeItem for the opening
 * tab, and later tab presses go through the same method. It replaces the list, restyles the tabs
 * and slides the pointer. The foot bar asks for the balance at every step, so a purchase in a list
 * needn't report to it.
 */
#include "app/scenes/store/StoreScene.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/Services.h"
#include "app/scenes/store/DiamondTopUp.h"
#include "app/scenes/store/ItemList.h"
#include "app/ui/ResourceManager.h"
#include "app/ui/UIUtils.h"
#include "platform/scene/Director.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace quillomo {

namespace {

constexpr Color SKY_TOP = Color::hex(0x6cc6f5);
constexpr Color SKY_BOTTOM = Color::hex(0xd6f4e0);
constexpr Size PANEL_SIZE{611, 992};
constexpr float PANEL_Y = 586;
// Lifts the awning above the panel, and the close button shares this depth so that the awning
// doesn't cover it.
constexpr int AWNING_DEPTH = 1;
constexpr Vec2 CLOSE_FROM_TOP_MIDDLE{268, -56};

constexpr std::array TAB_NAMES{"礼包", "金币", "体力", "道具"};
constexpr Size TAB_SIZE{110, 90};
constexpr float TAB_DROP = 146;
constexpr float TAB_PITCH = 130;
constexpr float TAB_PRESSED_SCALE = 1.05F;
constexpr double TAB_DELAY = 0.05;
constexpr float TAB_TEXT_SIZE = 32;
constexpr float LINE_DROP = 198;
constexpr double POINTER_SECONDS = 0.3;
constexpr float LIST_BOTTOM = 40;

constexpr float FOOT_BAR_Y = 53;
constexpr int CATCH_UP_SHARE = 10;

// Tabs are numbered from 1 and places in the row from 0, hence the subtraction. The buttons and
// the pointer both take their place from here, which keeps them aligned.
Vec2 tabPlace(const Panel& panel, StoreTab tab) {
    return placeInRow(panel.belowTop(TAB_DROP), static_cast<int>(tab) - 1, TAB_NAMES.size(), TAB_PITCH);
}

/// A tenth of the way, rounded up.
int stepTowards(int shown, int target) {
    // Adding 9 before dividing by 10 rounds up: from 100 towards 125 the step is 34 / 10 = 3,
    // giving 103. With 1 left to go it is still 1, so the count does arrive, and at the target 9 /
    // 10 = 0 leaves it still.
    const int step = (std::abs(target - shown) + CATCH_UP_SHARE - 1) / CATCH_UP_SHARE;
    return shown + (target > shown ? step : -step);
}

} // namespace

// The order of the members matters: addPanel reads services_, and the pointer is hung on the
// finished panel_. The tabs must be there before changeItem, which walks through tabs_ to style
// them.
StoreScene::StoreScene(Services& services, StoreTab tab)
    : Scene(services.director), services_(services), panel_(addPanel()),
      pointer_(creSprite(services, panel_, "store_point.png", tabPlace(panel_, tab))) {
    setName("StoreScene");
    ResourceManager::setSceneAutoCleanup(services, *this);
    addTabs();
    changeItem(tab);
    addFootBar();
    // The back action serves when no window is left open over the store, itself included.
    services.keys.eventToLayer(*this, [this] { close(); });
    services.keys.setOpenWindow(*this);
}

void StoreScene::close() {
    // The flag is set by the first call, so a second one, say from the back key just after the
    // button, doesn't pop the scene below as well.
    if (!std::exchange(closed_, true))
        services_.director.popScene();
}

Panel& StoreScene::addPanel() {
    const Vec2 top = size().at(0.5F, 1);
    add<GradientLayer>(SKY_TOP, SKY_BOTTOM, size());
    creSprite(services_, *this, "store_shadow.png", {top.x, 0}).setAnchor({0.5F, 0});
    auto& panel = add<Panel>(services_, PANEL_SIZE);
    panel.setPosition(top.x, PANEL_Y);
    Node& awning = creSprite(services_, *this, "store_title.png", top, AWNING_DEPTH).setAnchor({0.5F, 1});
    // The awning is only ever enlarged: on a scene 720 wide, one of 640 is scaled by 1.125, while
    // one that is wide enough keeps its size.
    if (awning.size().width < size().width)
        awning.setScale(size().width / awning.size().width);
    creSliceButton(services_, *this, "store_closeBtn.png", top + CLOSE_FROM_TOP_MIDDLE, [this] { close(); },
                   {.z = AWNING_DEPTH, .firesAnywhere = true});
    return panel;
}

void StoreScene::addTabs() {
    creSprite(services_, panel_, "store_line.png", panel_.belowTop(LINE_DROP));
    // The number starts at 1 to match StoreTab, so TAB_NAMES has to stay in the order of its
    // values.
    for (int number = 1; const char* name : TAB_NAMES) {
        const auto tab = static_cast<StoreTab>(number++);
        Node& button = creSliceButton(services_, panel_, "com_blank.png", tabPlace(panel_, tab),
                                      [this, tab] { after(TAB_DELAY, [this, tab] { changeItem(tab); }); },
                                      {.size = TAB_SIZE, .beganScale = TAB_PRESSED_SCALE});
        tabs_.push_back({tab, &button, &creLabel(services_, button, name, TAB_SIZE.at(0.5F, 0.54F))});
    }
}

void StoreScene::addFootBar() {
    Node& bar = creSliceButton(services_, *this, "store_diamondFrame.png", {size().width / 2, FOOT_BAR_Y},
                               [this] { showDialog<DiamondTopUp>(services_, StockPlaces::Store, false); });
    const auto along = [&bar](float share) { return bar.size().at(share, 0.54F); };
    creLabel(services_, bar, "我的钻石", along(0.21F), outlinedText(28));
    addItemIcon(services_, bar, ItemId::DIAMOND, along(0.45F), 56);
    creSprite(services_, bar, "main_state_add.png", along(0.9F));
    const ResourceSave saved(services_.dao);
    auto& figure =
        creBitmapLabel(services_, bar, std::to_string(saved.diamond()), "store_num1.fnt", along(0.68F));
    // The lambda keeps its own view of the save and the number on display. It is mutable because
    // shown moves on with each step until it meets the balance.
    figure.everyStep([&figure, saved, shown = saved.diamond()]() mutable {
        shown = stepTowards(shown, saved.diamond());
        figure.setText(std::to_string(shown));
    });
}

void StoreScene::changeItem(StoreTab chosen) {
    for (const Tab& tab : tabs_) {
        // The chosen tab takes no touches, so pressing it again can't rebuild the list that is
        // already open.
        tab.button->setTouchEnabled(tab.shows != chosen);
        tab.label->setStyle(tab.shows == chosen ? outlinedText(TAB_TEXT_SIZE, colors::ORANGE_LINE)
                                                : inkText(TAB_TEXT_SIZE));
    }
    // The old list goes before the new one is added, so the panel holds no more than one.
    list_.remove();
    list_ = addList(chosen).setPosition(panel_.aboveBottom(LIST_BOTTOM, -StoreList::SIZE.width / 2));
    // A slide still under way is stopped first. Otherwise two moves would pull the pointer to
    // different tabs when they are pressed within 0.3 seconds.
    pointer_.stopAllActions();
    pointer_.runAction(act::moveTo(POINTER_SECONDS, tabPlace(panel_, chosen)));
}

Node& StoreScene::addList(StoreTab tab) {
    if (tab == StoreTab::Coins || tab == StoreTab::Stamina)
        return panel_.add<PackList>(services_, tab == StoreTab::Coins ? ItemId::COIN : ItemId::STAMINA);
    if (tab == StoreTab::Items)
        return panel_.add<ItemList>(services_);
    // Packages also serve as the fallback for a value that none of the cases above names.
    return panel_.add<PackageList>(services_);
}

} // namespace quillomo
