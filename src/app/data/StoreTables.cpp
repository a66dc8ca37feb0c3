/*
 * Reads what the shop sells and the rewards it gives from a table file into typed structs, and
 * throws as soon as a row breaks a rule. `StoreTables::read` calls one reader after another, and
 * the readers turn single rows into offers, packs and reward tiers. Lists that must match are
 * compared in length before their entries are paired, while optional lists count as 0 where they
 * are short.
 */
#include "app/data/StoreTables.h"

#include "app/data/ItemId.h"
#include "app/data/TableFile.h"

#include <cstddef>

namespace quillomo {

namespace {

// Values of `store_type`.
constexpr int ITEM_TYPE = 2;
constexpr int PACKAGE_TYPE = 3;

/// There are pictures for so many.
constexpr std::size_t MOST_PACKAGES = 3;
// One more pack would ask for the product of something else.
constexpr std::size_t MOST_DIAMOND_PACKS = 5;
constexpr std::size_t MOST_ANDROID_DIAMOND_PACKS = 3;

/// An entry of a list that may be short or missing, and then counts as 0.
int entryOrZero(const TableRow& row, std::string_view field, std::size_t index) {
    const auto values = row.get<std::vector<int>>(field, {});
    return index < values.size() ? values[index] : 0;
}

std::vector<Offer> readOffers(const TableRow& row) {
    const auto prices = row.get<std::vector<int>>("price");
    const auto counts = row.get<std::vector<int>>("count");
    // The loop below uses the position of a price as an index into the counts, so the lengths must
    // agree first.
    row.require(counts.size() == prices.size(), "count", "must have an entry for each price");
    std::vector<Offer> offers;
    for (std::size_t i = 0; i < prices.size(); ++i)
        offers.push_back({.goods = {row.get<int>("id"), counts[i]}, .price = prices[i]});
    return offers;
}

StoreItem readItem(const TableRow& row) {
    // Only the first entry is used, and a row without the field gets 0.
    const auto rmb = row.get<std::vector<double>>("rmb", {});
    StoreItem item{.id = row.get<int>("id"),
                   .offers = readOffers(row),
                   .shownCurrency = row.getInRange("buy_type", ItemId::DIAMOND, ItemId::COIN),
                   .discount = row.get("discount", 0.0),
                   .rmb = rmb.empty() ? 0 : rmb.front(),
                   .namePicture = row.get<std::string>("txt_img"),
                   .desc = row.get<std::string>("desc")};
    // Checking the prices is enough, because `readOffers` has already made sure that there are as
    // many counts.
    row.require(item.offers.size() >= 2, "price", "must have two entries");
    return item;
}

void readStore(const TableFile& file, StoreTables& tables) {
    // Contents are found by the key of the `store` row, so a package and its row in `package_list`
    // must have the same key.
    const auto contents =
        file.keyed("package_list", [](const TableRow& row) { return readRewards(row, "prop_id", "count"); });
    for (const TableRow& row : file.rows("store")) {
        const int type = row.get<int>("store_type");
        const RewardList* content = findRow(contents, row.id());
        if (type == ITEM_TYPE) {
            tables.items.emplace(row.id(), readItem(row));
        } else if (type == PACKAGE_TYPE && content) {
            // Tested before the package is added, so the third is accepted and a fourth throws.
            // Rows without content do not count.
            row.require(tables.packages.size() < MOST_PACKAGES, "store_type", "makes one package too many");
            // The number is the size before the addition plus one. A package left out takes no
            // number, so the numbers run from 1 without a gap. The content is copied, since
            // `contents` ends with this function.
            tables.packages.push_back({.id = row.get<int>("id"),
                                       .number = static_cast<int>(tables.packages.size()) + 1,
                                       .price = entryOrZero(row, "price", 0),
                                       .content = *content});
        }
    }
}

// A missing entry arrives as 0 and so means no sale. Every value above 1 gives `Recommended`.
SaleType saleType(int value) {
    if (value <= 0)
        return SaleType::None;
    return value == 1 ? SaleType::Discount : SaleType::Recommended;
}

std::vector<CurrencyPack> readCurrencyPacks(const TableRow& row) {
    const std::vector<Offer> offers = readOffers(row);
    std::vector<CurrencyPack> packs;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        // The number comes from the place in the row and not in the result, so a pack left out
        // does not shift the others: prices 10, 0, 30 give the packs 1 and 3.
        if (offers[i].price != 0)
            packs.push_back({static_cast<int>(i) + 1, offers[i], saleType(entryOrZero(row, "sale_type", i))});
    }
    return packs;
}

std::vector<DiamondPack> readDiamondPacks(const TableRow& row, std::size_t most) {
    const auto prices = row.get<std::vector<double>>("price");
    const auto counts = row.get<std::vector<int>>("count");
    row.require(prices.size() <= most, "price", "has more entries than there are products");
    // Unlike in `readOffers`, there may be more counts than prices, and the surplus is ignored.
    row.require(counts.size() >= prices.size(), "count", "must have an entry for each price");
    std::vector<DiamondPack> packs;
    for (std::size_t i = 0; i < prices.size(); ++i)
        packs.push_back({static_cast<int>(i) + 1, prices[i], counts[i], entryOrZero(row, "give", i)});
    return packs;
}

NovicePackRow readNovicePack(const TableRow& row) {
    NovicePackRow pack{.rewards = readRewards(row, "reward_type", "reward_item"),
                       .imgName = row.get<std::vector<std::string>>("imgName"),
                       .showDate = row.get<std::vector<std::string>>("showDate")};
    // The test for an empty list must come first, because `front` needs an entry. A `reward_type`
    // of 0 reads as an empty list and so throws here as well.
    row.require(!pack.rewards.empty() && ItemId::isPet(pack.rewards.front().item), "reward_type",
                "must begin with a pet");
    row.require(pack.showDate.size() == pack.imgName.size(), "showDate",
                "must have an entry for each picture");
    return pack;
}

StarRewardTier readStarReward(const TableFile& file, const TableRow& row) {
    const Reward reward{row.get<int>("reward_item"), row.get<int>("reward_num")};
    // Looked up only to make sure that the item has a row in `element`, so an unknown id fails at
    // loading.
    file.requireRow("element", reward.item);
    return {.stars = row.get<int>("stars"), .reward = reward};
}

} // namespace

StoreTables StoreTables::read(const TableFile& file) {
    StoreTables tables;
    // Without `quick_add` all tables stay empty and nothing throws. With it, every other table
    // read below must be there too.
    if (!file.has("quick_add"))
        return tables;
    readStore(file, tables);
    for (const int currency : {ItemId::COIN, ItemId::STAMINA})
        tables.currencyPacks[currency] = readCurrencyPacks(file.row("quick_add", currency));
    tables.diamondPacks = readDiamondPacks(file.row("quick_add", ItemId::DIAMOND), MOST_DIAMOND_PACKS);
    tables.androidDiamondPacks =
        readDiamondPacks(file.row("quick_add2", ItemId::DIAMOND), MOST_ANDROID_DIAMOND_PACKS);
    tables.novicePack = readNovicePack(file.row("package", 1));
    // `sequence` throws on a gap in the keys, so the tier with key 1 is at index 0 and the rest
    // follow by number.
    tables.starRewards =
        file.sequence("star_reward", [&file](const TableRow& row) { return readStarReward(file, row); });
    return tables;
}

} // namespace quillomo
