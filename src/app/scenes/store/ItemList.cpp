/*
 * Fills a store list with one row per item of the store table, each with two offers and a count of
 * the pieces owned. Both buy buttons of a row share that count's label. A press goes to `buy`,
 * which checks the price, makes the purchase and then flies the goods to the label. The label is
 * read afresh from the bag when they land, so the number changes at the end of the flight and not
 * at the press.
 */
#include "app/scenes/store/ItemList.h"

#include "app/data/SaveViews.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/WhileAlive.h"
#include "app/modules/store/Shop.h"
#include "app/scenes/store/StorePieces.h"
#include "app/ui/UIUtils.h"
#include "app/ui/dialogs/ShortageDialog.h"
#include "base/Numbers.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace quillomo {

namespace {

constexpr float PITCH = 210;
/// The rows' frames differ in colour, and begin again after so many.
constexpr int FRAME_COLORS = 5;
constexpr Vec2 ICON_AT{72, 132};
constexpr float ICON_SIDE = 96;
constexpr Vec2 NAME_LEFT{138, 166};
constexpr Vec2 OWNED_AT{444, 166};
constexpr float OWNED_NUMBER_SHIFT = 10;
constexpr float OWNED_NUMBER_WIDTH = 38;
constexpr Vec2 DESC_TOP_LEFT{142, 141};
constexpr float DESC_WIDTH = 240;

/// Where each offer's row of icon, count and button begins.
constexpr std::array<Vec2, 2> OFFER_AT{{{38, 50}, {294, 50}}};
constexpr float OFFER_ICON_SIDE = 38;
constexpr Vec2 OFFER_COUNT_OFFSET{40, -4};
constexpr Vec2 OFFER_BUTTON_OFFSET{144, 0};
constexpr std::array PRICE_LINES{colors::GREEN_LINE, colors::ORANGE_LINE};
constexpr Vec2 CAPTION_LIFT{0, 3};
constexpr Vec2 DISCOUNT_AT{492, 108};

BitmapLabel& addCount(Services& services, Node& parent, int count, Vec2 at) {
    return creBitmapLabel(services, parent, fmt::format(":{}", count), "store_num1.fnt", at);
}

/// Shows the goods in the middle of the screen, flies them to the target and calls `fn`.
void propMove(Services& services, Reward goods, const Node& target, Callback fn) {
    Node& icon = creSprite(services, runningScene(services), getPropIcon(services, goods.item),
                           screenCentre(services), depths::DIALOG);
    addCount(services, icon, goods.count, icon.size().at(1, 0.1F)).setScale(1.2F);
    // Makes the count fade together with the icon it hangs on; the start at zero lets the sequence
    // fade both in.
    fadeAsOne(icon).setOpacity(0);
    // The steps add up to 0.65 seconds. `fn` comes last, when the icon has already removed itself,
    // so it must not use the icon.
    icon.runAction(act::sequence({
        act::fadeIn(0.1),
        act::delay(0.15),
        act::parallel({act::moveTo(0.3, target.worldPosition()), act::scaleTo(0.3, 0.4F)}),
        act::fadeOut(0.1),
        act::removeSelf(),
        act::call(std::move(fn)),
    }));
}

// Reads the number from the saved bag instead of adding to the text. After two quick purchases the
// first landing may therefore show both, and the second repeats the same number.
void changePropNum(Services& services, Label& owned, int item) {
    owned.setText(std::to_string(BagSave(services.dao).num(item)));
    // The scale goes back to 1 before the fit. Otherwise a label once shrunk for a long number
    // would stay small for a shorter one.
    shrinkToWidth(owned.setScale(1), OWNED_NUMBER_WIDTH);
}

} // namespace

ItemList::ItemList(Services& services) : StoreList(services, PITCH) {
    // The frame number runs from 1 to 5, so the sixth item has frame 1 again. The rows' buttons
    // keep references to the table's items, which therefore have to outlive the list.
    for (int index = 0; const auto& [id, item] : services.tables.get<StoreTables>().items)
        addItem(item, index++ % FRAME_COLORS + 1);
}

void ItemList::addItem(const StoreItem& item, int rowNumber) {
    Node& cell = addCell();
    Node& row =
        creSprite(services(), cell, fmt::format("store_propFrame{}.png", rowNumber), cell.size().centre());
    addItemIcon(services(), row, item.id, ICON_AT, ICON_SIDE);
    creSprite(services(), row, item.namePicture, NAME_LEFT).setAnchor({0, 0.5F});
    // Anchored at its top left corner, so that a description of several lines grows downwards from
    // a fixed first line.
    creLabel(services(), row, item.desc, DESC_TOP_LEFT,
             {.size = 20, .color = colors::INK, .wrapWidth = DESC_WIDTH})
        .setAnchor({0, 1});
    Label& owned = addOwnedCount(row, item.id);
    // `OFFER_AT` sets the number of offers, so `item.offers` and `PRICE_LINES` need an entry for
    // each of its two places.
    for (std::size_t index = 0; index < OFFER_AT.size(); ++index)
        addOffer(row, item, index, owned);
    if (item.discount > 0)
        addDiscount(row, item.discount);
}

Label& ItemList::addOwnedCount(Node& row, int item) {
    // The two wide spaces in the caption leave a gap, and the number is a label of its own laid
    // over it, so that it can change and shrink alone.
    creLabel(services(), row, "拥有\u3000\u3000个", OWNED_AT, inkText(21));
    Label& owned = creLabel(services(), row, "", OWNED_AT + Vec2(OWNED_NUMBER_SHIFT, 0), outlinedText(24));
    changePropNum(services(), owned, item);
    return owned;
}

void ItemList::addOffer(Node& row, const StoreItem& item, std::size_t index, Label& owned) {
    const Offer& offer = item.offers[index];
    const Vec2 at = OFFER_AT[index];
    const Color line = PRICE_LINES[index];
    addItemIcon(services(), row, item.id, at, OFFER_ICON_SIDE);
    addCount(services(), row, offer.goods.count, at + OFFER_COUNT_OFFSET).setScale(0.8F);
    Node& button =
        addBuyButton(services(), row, fmt::format("store_buyBtn_{}.png", index + 1), at + OFFER_BUTTON_OFFSET,
                     [this, &item, &offer, &owned] { buy(item, offer, owned); });
    layOutRow(
        {&addIconText(services(), button, item.shownCurrency, std::to_string(offer.price), {}, 23, line),
         &creLabel(services(), button, "购买", {}, outlinedText(23, line))},
        button.size().centre() + CAPTION_LIFT, 6);
}

void ItemList::addDiscount(Node& row, double discount) {
    Node& badge = pulse(creSprite(services(), row, "store_discount.png", DISCOUNT_AT));
    // The figure is in tenths of the full price, as is usual in Chinese: 8 reads as "8折", or 80
    // percent. It is a caption only; `buy` checks the offer's price as it stands.
    creLabel(services(), badge, numberText(discount) + "折", badge.size().centre(),
             outlinedText(22, colors::DARK_RED));
}

void ItemList::buy(const StoreItem& item, const Offer& offer, Label& owned) {
    const Shop shop(services());
    if (!shop.canPay(offer.price)) {
        // The cast needs the values of `ShortageKind` to agree with the numbers used for
        // `shownCurrency`.
        showTipsSupplement(services(), {.type = static_cast<ShortageKind>(item.shownCurrency),
                                        .places = StockPlaces::Store});
        return;
    }
    shop.buy(offer);
    // The purchase is already made here, so leaving the store during the flight only drops the
    // label's update. `whileAlive` ties the callback to the label, which it writes to, and the
    // item's id is copied for it.
    propMove(services(), offer.goods, owned,
             whileAlive(owned, [this, &owned, id = item.id] { changePropNum(services(), owned, id); }));
}

} // namespace quillomo
