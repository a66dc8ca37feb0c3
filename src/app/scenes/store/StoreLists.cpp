/*
 * Holds the scrolling list that the store's pages build on, and two such pages: packages of
 * several goods, and packs of a single currency. `addCell` stacks the rows, and each page fills
 * its rows from the store tables. A package is sold through a confirming dialog, while a pack is
 * bought directly at the press. The buttons keep references to table entries, so the tables have
 * to outlive the lists.
 */
#include "app/scenes/store/StoreLists.h"

#include "app/data/ItemId.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "app/modules/store/Shop.h"
#include "app/scenes/store/BuyConfirm.h"
#include "app/scenes/store/StorePieces.h"
#include "app/ui/UIUtils.h"
#include "app/ui/dialogs/ShortageDialog.h"

#include <fmt/format.h>

#include <cmath>

namespace quillomo {

namespace {

constexpr float PACKAGE_PITCH = 245;
/// A release while the list is further than this from rest is part of a drag.
constexpr float TAP_SLACK = 7;
constexpr float PACKAGE_PRESSED_SCALE = 0.96F;
constexpr Vec2 PACKAGE_NAME_AT{260, 178};
constexpr Vec2 PACKAGE_PRICE_AT{434, 181};
constexpr Vec2 PACKAGE_CONTENT_AT{265, 70};
constexpr float PACKAGE_TILE_SIDE = 94;
constexpr Vec2 PACKAGE_MARK_AT{34, 202};
constexpr float CONFIRM_NAME_SCALE = 0.8F;

constexpr float PACK_PITCH = 200;
constexpr Vec2 PACK_NAME_AT{266, 118};
constexpr Vec2 PACK_AMOUNT_AT{266, 68};
constexpr Vec2 PACK_PRICE_AT{436, 132};
constexpr Vec2 PACK_BUTTON_AT{436, 66};
constexpr float PRICE_ICON_SIDE = 40;
constexpr Vec2 CAPTION_LIFT{0, 4};

std::string namePicture(const StorePackage& package) {
    return fmt::format("store_package_name{}.png", package.number);
}

} // namespace

StoreList::StoreList(Services& services, float pitch)
    : ScrollView(SIZE, ScrollAxis::Vertical), services_(services), pitch_(pitch) {}

// Every new row makes the content longer, and heights count from the bottom, so all rows are
// placed again. With a pitch of 200 the third row gives a length of 600 and the rows stand at 400,
// 200 and 0: the first one added stays on top. The content may hold nothing but cells, because its
// children are counted to get the length.
Node& StoreList::addCell() {
    Node& cell = content().add().setSize({SIZE.width, pitch_});
    const float length = pitch_ * static_cast<float>(content().children().size());
    setContentLength(length);
    float top = length;
    for (const auto& row : content().children())
        row->setY(top -= pitch_);
    return cell;
}

PackageList::PackageList(Services& services) : StoreList(services, PACKAGE_PITCH) {
    const auto& packages = services.tables.get<StoreTables>().packages;
    // Runs backwards, so the table's last package becomes the top row.
    for (auto package = packages.rbegin(); package != packages.rend(); ++package)
        addPackage(*package);
}

void PackageList::addPackage(const StorePackage& package) {
    Node& cell = addCell();
    Node& row =
        creSliceButton(services(), cell, fmt::format("store_package_frame_{}.png", package.number),
                       cell.size().centre(), [this, &package] { offer(package); },
                       {.swallow = false, .beganScale = PACKAGE_PRESSED_SCALE, .audioNum = sounds::SILENT});
    creSprite(services(), row, namePicture(package), PACKAGE_NAME_AT);
    addIconText(services(), row, ItemId::DIAMOND, std::to_string(package.price), PACKAGE_PRICE_AT, 30,
                colors::GREEN_LINE);
    addRewardRow(services(), row, package.content, PACKAGE_CONTENT_AT, PACKAGE_TILE_SIDE, 4);
    // Package 1 has no mark, and the marks are numbered one behind the packages: package 2 shows
    // `store_mark_1.png`.
    if (package.number > 1)
        creSprite(services(), row, fmt::format("store_mark_{}.png", package.number - 1), PACKAGE_MARK_AT);
}

void PackageList::offer(const StorePackage& package) {
    // An offset of 7 or more in either direction ends the call without a sound or a dialog.
    if (std::abs(offset()) >= TAP_SLACK)
        return;
    playControlSound(services(), sounds::CLICK);
    // Captures the services and the package but not `this`, since the callback may run after the
    // dialog has gone and must not depend on the list either.
    const auto deliver = [&services = services(), &package] {
        // Shown before the wallet is credited, for the same reason as in `PackList::buy`: the bars
        // start from the old amounts.
        showReward(services, package.content,
                   {.bars = {ItemId::COIN, ItemId::STAMINA}, .places = StockPlaces::Store});
        services.wallet.setPropData(package.content);
    };
    showDialog<BuyConfirm>(services(), BuyConfirmOptions{.id = package.id,
                                                         .name = namePicture(package),
                                                         .nameScale = CONFIRM_NAME_SCALE,
                                                         .price = static_cast<double>(package.price),
                                                         .places = StockPlaces::Store,
                                                         .fn = deliver});
}

PackList::PackList(Services& services, int currency) : StoreList(services, PACK_PITCH) {
    // `currency` must have an entry in `currencyPacks`. The packs are added backwards, so the last
    // one is on top.
    const auto& packs = services.tables.get<StoreTables>().currencyPacks.at(currency);
    for (auto pack = packs.rbegin(); pack != packs.rend(); ++pack)
        addPack(*pack);
}

void PackList::addPack(const CurrencyPack& pack) {
    // There are two sets of pictures and fonts, one for coins and one for whatever else a pack
    // holds.
    const bool coins = pack.offer.goods.item == ItemId::COIN;
    const std::string prefix = coins ? "add_coin_" : "add_ap_";
    Node& row = addPackRow(services(), addCell(), coins ? "add_itemframe2.png" : "add_itemframe.png",
                           fmt::format("{}{}.png", prefix, pack.number));
    if (pack.sale != SaleType::None)
        addPackRibbon(services(), row,
                      pack.sale == SaleType::Discount ? "add_discount.png" : "add_recmd.png");
    creSprite(services(), row, prefix + "txt.png", PACK_NAME_AT);
    creBitmapLabel(services(), row, fmt::format(":{}", pack.offer.goods.count),
                   coins ? "add_num3.fnt" : "add_num1.fnt", PACK_AMOUNT_AT);
    layOutRow({&addItemIcon(services(), row, ItemId::DIAMOND, {}, PRICE_ICON_SIDE),
               &creBitmapLabel(services(), row, std::to_string(pack.offer.price), "add_num2.fnt")},
              PACK_PRICE_AT, 4);
    Node& button =
        addBuyButton(services(), row, "add_buyBtn.png", PACK_BUTTON_AT, [this, &pack] { buy(pack.offer); });
    creLabel(services(), button, "购买", button.size().centre() + CAPTION_LIFT,
             outlinedText(30, colors::GREEN_LINE));
}

void PackList::buy(const Offer& offer) {
    const Shop shop(services());
    // Asked before the price, so a player with unlimited stamina is told so even when short of
    // diamonds, and is not sent to top up for something that cannot be bought now.
    if (!shop.sellsNow(offer.goods.item)) {
        showTxt(services(), "体力无限状态中无法购买");
    } else if (shop.canPay(offer.price)) {
        // The bar is shown first, so that it counts up from the old amount.
        showReward(services(), offer.goods, {.bars = {offer.goods.item}, .isTouch = true});
        shop.buy(offer);
    } else {
        // The kind is fixed because each row shows its price in diamonds, whichever currency the
        // pack holds.
        showTipsSupplement(services(), {.type = ShortageKind::Diamonds, .places = StockPlaces::Store});
    }
}

} // namespace quillomo
