/*
 * Asks for confirmation of one purchase and carries it out in diamonds or in money. buyProp()
 * looks up the item, picks the price for the currency in force and opens the dialog; confirm()
 * then branches to payDiamonds() or payMoney(), both of which pass a delivery callback to Shop.
 * For buyProp() that callback puts the item into the wallet and then calls the buyer's own. fn2 is
 * handed to the popup as its closing callback.
 */
#include "app/scenes/store/BuyConfirm.h"

#include "app/data/ItemId.h"
#include "app/data/TableFile.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "app/modules/store/Shop.h"
#include "app/ui/UIUtils.h"
#include "app/ui/dialogs/ShortageDialog.h"
#include "base/CallIfSet.h"
#include "base/Numbers.h"

#include <fmt/format.h>

#include <utility>

namespace quillomo {

namespace {

constexpr Size PANEL_SIZE{420, 476};
constexpr float QUESTION_DROP = 98;
constexpr Size BOX_SIZE{320, 200};
constexpr float BOX_DROP = 226;
constexpr Vec2 TILE_AT{160, 124};
constexpr float ICON_SIDE = 96;
constexpr Vec2 COUNT_AT{104, 26};
constexpr Vec2 NAME_AT{160, 32};
constexpr Vec2 TIP_BUTTON_AT{286, 166};
/// The description hangs under the tip button, right of the product, so that the question and the product
/// stay in sight; its tail reaches up to the button.
constexpr float BUBBLE_WIDTH = 180;
constexpr Vec2 BUBBLE_OFFSET{BUBBLE_WIDTH / 2 - 54, -44};

constexpr float BUTTON_Y = 92;
constexpr float MONEY_BUTTON_Y = 106;
constexpr double BUTTON_DEAF_SECONDS = 0.3;
constexpr Vec2 CAPTION_LIFT{0, 5};
constexpr float NOTE_Y = 51;
constexpr int BLOCKER_DEPTH = 1;

} // namespace

BuyConfirm::BuyConfirm(Services& services, BuyConfirmOptions options)
    : Popup(
          services,
          {.size = PANEL_SIZE, .title = "confirm_title.png", .motion = PopupMotion::None, .backKey = false}),
      options_(std::move(options)) {
    setOnClosed(options_.fn2);
    creSprite(services, frame(), "confirm_txt.png", frame().belowTop(QUESTION_DROP));
    addProduct();
    addConfirmButton();
}

void BuyConfirm::addProduct() {
    Node& box = frame().addInset(BOX_SIZE, frame().belowTop(BOX_DROP));
    Node& tile = creSprite(services(), box, "com_item_bg.png", TILE_AT);
    addItemIcon(services(), tile, options_.id, tile.size().centre(), ICON_SIDE);
    creBitmapLabel(services(), tile, fmt::format("x{}", options_.count), "confirm_num2.fnt", COUNT_AT);
    creSprite(services(), box, options_.name, NAME_AT).setScale(options_.nameScale);
    if (options_.desc.empty())
        return;
    // The button's place is in the box's coordinates while the bubble is given the whole dialog,
    // hence the conversion to world coordinates, made at the press.
    creSliceButton(services(), box, "confirm_tips.png", TIP_BUTTON_AT, [this, &box] {
        showDesc(services(), *this, options_.desc,
                 {.at = box.toWorld(TIP_BUTTON_AT + BUBBLE_OFFSET), .hangs = true, .width = BUBBLE_WIDTH});
    });
}

void BuyConfirm::addConfirmButton() {
    // A money price needs a note at 51 below the button, so the button sits 14 higher.
    Node& button =
        creSliceButton(services(), frame(), "confirm_btn.png",
                       frame().aboveBottom(options_.costsMoney ? MONEY_BUTTON_Y : BUTTON_Y),
                       [this] { confirm(); }, {.audioNum = sounds::BUY, .delayTime = BUTTON_DEAF_SECONDS});
    const std::string price = numberText(options_.price);
    std::vector<Node*> caption{
        &creLabel(services(), button, "购买", {}, outlinedText(32, colors::GREEN_LINE))};
    if (options_.costsMoney)
        creLabel(services(), frame(), "提示：支付" + price + "元即可获得！", frame().aboveBottom(NOTE_Y),
                 inkText(18));
    else
        caption.push_back(
            &addIconText(services(), button, ItemId::DIAMOND, price, {}, 30, colors::GREEN_LINE));
    layOutRow(caption, button.size().centre() + CAPTION_LIFT, 8);
}

void BuyConfirm::confirm() {
    // Without a delivery callback a press does nothing, so nothing can be paid for that would not
    // be delivered.
    if (!options_.fn)
        return;
    // The dialog's currency was fixed when it opened; the money branch asks the shop again, and
    // the press does nothing if items no longer cost money.
    if (!options_.costsMoney)
        payDiamonds();
    else if (Shop(services()).itemsCostMoney())
        payMoney();
}

void BuyConfirm::payDiamonds() {
    const Shop shop(services());
    // Drops any fraction, so diamond prices are expected to be whole.
    const int price = static_cast<int>(options_.price);
    if (!shop.canPay(price)) {
        showTipsSupplement(services(), {.type = ShortageKind::Diamonds, .places = options_.places});
        return;
    }
    removeFromParent();
    shop.payDiamonds(options_.id, price, options_.fn);
}

void BuyConfirm::payMoney() {
    // Covers the dialog while the payment runs, so that it cannot be pressed twice. Failure takes
    // it away; on success it goes with the dialog.
    Node& blocker = creTouchLayer(services(), *this, 0, BLOCKER_DEPTH);
    // fn is copied because the dialog, which owns options_, is removed before it is called.
    const auto deliver = [dialog = NodeRef<>(*this), fn = options_.fn] {
        dialog.remove();
        fn();
    };
    Shop(services()).payMoney(*this, options_.id, options_.price, deliver, [this, &blocker] {
        showTxt(services(), "支付失败");
        blocker.removeFromParent();
    });
}

void buyProp(Services& services, int item, Callback onSuccess, Callback onClose) {
    const StoreItem* row = findRow(services.tables.get<StoreTables>().items, item);
    // An unknown item opens no dialog but still reports the close, so a caller waiting for it goes
    // on.
    if (!row) {
        callIfSet(onClose);
        return;
    }
    // Asked once, so that the price and the currency shown agree. A diamond price is that of the
    // first offer, so the row then needs at least one.
    const bool costsMoney = Shop(services).itemsCostMoney();
    const auto deliver = [&services, item, onSuccess = std::move(onSuccess)] {
        services.wallet.setPropData({{item, 1}});
        callIfSet(onSuccess);
    };
    showDialog<BuyConfirm>(services,
                           BuyConfirmOptions{.id = row->id,
                                             .name = row->namePicture,
                                             .price = costsMoney ? row->rmb : row->offers.front().price,
                                             .costsMoney = costsMoney,
                                             .desc = row->desc,
                                             .fn = deliver,
                                             .fn2 = std::move(onClose)});
}

} // namespace quillomo
