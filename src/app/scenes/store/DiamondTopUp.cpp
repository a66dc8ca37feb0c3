/*
 * Builds a scrolling list of diamond packs, with one row for each pack the shop returns. The
 * constructor hands the list a row builder, which draws a pack and ties its button to `buy`. A
 * press passes the pack and a callback to `Shop`, and that callback shows the diamonds flying to
 * the places chosen at construction.
 */
#include "app/scenes/store/DiamondTopUp.h"

#include "app/data/ItemId.h"
#include "app/modules/Services.h"
#include "app/modules/store/Shop.h"
#include "app/scenes/store/StorePieces.h"
#include "app/ui/UIUtils.h"
#include "base/Numbers.h"
#include "native/PlatformBridge.h"
#include "platform/widgets/ListView.h"

#include <fmt/format.h>

#include <cstddef>

namespace quillomo {

namespace {

constexpr Size PANEL_SIZE{611, 730};
constexpr Vec2 PANEL_OFFSET{0, -30};
constexpr Size LIST_SIZE{560, 620};
constexpr float LIST_BOTTOM = 39;
constexpr float PITCH = 178;

constexpr float AMOUNT_X = 268;
constexpr float LONE_AMOUNT_Y = 92;
constexpr float AMOUNT_Y = 112;
constexpr float BONUS_Y = 66;
constexpr float ICON_SIDE = 46;
constexpr Vec2 BUTTON_AT{436, 88};
constexpr Vec2 CAPTION_LIFT{0, 4};

// Taking x from the centre keeps the spot in proportion: on a screen 640 wide the centre is 320,
// so x is about 418.
Vec2 diamondCounterSpot(Services& services) {
    return {1.306F * screenCentre(services).x, screenSize(services).height - 40};
}

} // namespace

DiamondTopUp::DiamondTopUp(Services& services, StockPlaces places, bool animated)
    : Popup(services, {.size = PANEL_SIZE,
                       .title = "add_diamond_title.png",
                       .motion = animated ? PopupMotion::Grow : PopupMotion::None,
                       .origin = diamondCounterSpot(services),
                       .offset = PANEL_OFFSET}),
      places_(places) {
    // The row builder and the buttons keep references into this vector, so it has to outlive the
    // dialog and its elements must not move meanwhile.
    const std::vector<DiamondPack>& packs = Shop(services).diamondPacks();
    auto& list =
        frame().add<ListView>(LIST_SIZE, ScrollAxis::Vertical, PITCH, [this, &packs](Node& cell, int row) {
            addPack(cell, packs[static_cast<std::size_t>(row)]);
        });
    list.setPosition(frame().aboveBottom(LIST_BOTTOM, -LIST_SIZE.width / 2));
    list.setRowCount(static_cast<int>(packs.size()));
}

void DiamondTopUp::addPack(Node& cell, const DiamondPack& pack) {
    Node& row =
        addPackRow(services(), cell, "add_itemframe.png", fmt::format("add_diamond_{}.png", pack.number));
    if (services().settings.platform != PlatformName::Android && pack.number <= 2)
        addPackRibbon(services(), row, pack.number == 1 ? "add_recmd.png" : "add_super.png");
    addAmounts(row, pack);
    Node& button = addBuyButton(services(), row, "add_buyBtn.png", BUTTON_AT, [this, &pack] { buy(pack); });
    creLabel(services(), button, numberText(pack.yuan) + "元", button.size().centre() + CAPTION_LIFT,
             outlinedText(32, colors::GREEN_LINE));
}

void DiamondTopUp::addAmounts(Node& row, const DiamondPack& pack) {
    // Without a bonus the amount stands at height 92; with one it moves up to 112 to make room for
    // the bonus at 66. The icon needs no position of its own, since `layOutRow` places both
    // pieces.
    layOutRow({&addItemIcon(services(), row, ItemId::DIAMOND, {}, ICON_SIDE),
               &creBitmapLabel(services(), row, fmt::format(";{}", pack.count), "sign_num1.fnt")},
              {AMOUNT_X, pack.give > 0 ? AMOUNT_Y : LONE_AMOUNT_Y}, 2);
    if (pack.give > 0)
        creBitmapLabel(services(), row, fmt::format("(;{})", pack.give), "add_num5.fnt", {AMOUNT_X, BONUS_Y});
}

void DiamondTopUp::buy(const DiamondPack& pack) {
    if (services().settings.platform == PlatformName::Ios && !services().platformBridge.isNetworkAvailable())
        showTxt(services(), "需要网络连接");
    Shop(services()).buy(*this, pack, [this, &pack] {
        // Pack and bonus are shown as one sum, so 60 with 6 extra appears as 66.
        showReward(services(), Reward{ItemId::DIAMOND, pack.count + pack.give},
                   {.isTouch = true, .places = places_});
    });
}

void DiamondTopUp::onClosing() {
    services().keys.setOpenWindow(runningScene(services()));
}

} // namespace quillomo
