#pragma once

#include "app/data/RewardList.h"

#include <map>
#include <string>
#include <vector>

namespace quillomo {

class TableFile;

/// Goods for a price in diamonds.
struct Offer {
    Reward goods;
    int price = 0;
};

/// A row of `store` that sells an item used in play.
struct StoreItem {
    int id = 0;
    /// At least two; the first is for a single piece.
    std::vector<Offer> offers;
    /// `buy_type`: the currency that is shown and said to be short. The price is in diamonds all the same.
    int shownCurrency = 0;
    /// The tenths of the full price that the second offer asks; 0 for no badge.
    double discount = 0;
    /// The price of one piece in yuan, on Android.
    double rmb = 0;
    std::string namePicture;
    std::string desc;
};

/// A row of `store` with its content from `package_list`.
struct StorePackage {
    int id = 0;
    /// Its place by ascending id, from 1, which names its pictures.
    int number = 0;
    int price = 0;
    RewardList content;
};

enum class SaleType { None, Discount, Recommended };

/// Coins or stamina from `quick_add`.
struct CurrencyPack {
    /// Its place in the row's lists, from 1, which names its picture.
    int number = 0;
    Offer offer;
    SaleType sale = SaleType::None;
};

/// Diamonds for money, from `quick_add` or `quick_add2`.
struct DiamondPack {
    /// Its place in the row's lists, from 1, which names its picture and its product.
    int number = 0;
    double yuan = 0;
    int count = 0;
    /// Given on top of `count`.
    int give = 0;
};

/// Row 1 of `package`.
struct NovicePackRow {
    /// The pet comes first.
    RewardList rewards;
    // A picture and its caption for each reward.
    std::vector<std::string> imgName;
    std::vector<std::string> showDate;
};

/// A row of `star_reward`.
struct StarRewardTier {
    int stars = 0;
    Reward reward;
};

/// What the store, the top-up, the novice pack and the star rewards give.
struct StoreTables {
    std::map<int, StoreItem> items;
    /// One that has no content is left out.
    std::vector<StorePackage> packages;
    /// By `ItemId::COIN` and `ItemId::STAMINA`. One whose price is 0 is left out.
    std::map<int, std::vector<CurrencyPack>> currencyPacks;
    std::vector<DiamondPack> diamondPacks;
    std::vector<DiamondPack> androidDiamondPacks;
    NovicePackRow novicePack;
    /// In the order in which they are claimed.
    std::vector<StarRewardTier> starRewards;

    [[nodiscard]] static StoreTables read(const TableFile& file);
};

} // namespace quillomo
