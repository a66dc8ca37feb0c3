/*
 * Grants and spends items through the wallet of a test app and reads the save afterwards. Coins
 * are kept as the current amount and as MaximumCoin, and both grants and spending move the two
 * together.
 */
#include "app/modules/Wallet.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "support/TestApp.h"

namespace quillomo {
namespace {

constexpr const char* SAVE =
    R"({"Resource": {"ap": 28, "coin": 500, "diamond": 9}, "MaximumCoin": 700, "Bag": {}})";

TEST(Wallet, GrantsEachKindOfItemAndSavesIt) {
    TestApp app({.save = SAVE});

    // Amounts are added as they come, so the two entries for 5001 make 3 - 1 = 2, and diamonds may
    // go below zero, 9 - 10 = -1. Item 50 leaves no entry in the bag.
    app.services().wallet.setPropData({{ItemId::COIN, 1000},
                                       {5001, 3},
                                       {ItemId::STAMINA, 10},
                                       {50, 1},
                                       {ItemId::DIAMOND, -10},
                                       {5001, -1}});
    app.restart();

    EXPECT_EQ(ResourceSave(app.dao()).coin(), 1500);
    EXPECT_EQ(maximumCoin(app.dao()).get(0), 1700);
    EXPECT_EQ(ResourceSave(app.dao()).ap(), 38);
    EXPECT_EQ(ResourceSave(app.dao()).diamond(), -1);
    EXPECT_EQ(BagSave(app.dao()).num(5001), 2);
    EXPECT_EQ(app.dao()["Bag"].keys().size(), 1U);
}

TEST(Wallet, SpendsOnlyWhatIsThere) {
    TestApp app({.save = SAVE});
    Wallet& wallet = app.services().wallet;

    EXPECT_TRUE(wallet.consumeCoin(500));
    EXPECT_EQ(maximumCoin(app.dao()).get(0), 200);
    EXPECT_TRUE(app.scene().children().empty());

    // A refused payment must leave the whole save as it was, so the full text is compared and not
    // just the two amounts.
    const std::string before = app.dao().text();
    EXPECT_FALSE(wallet.consumeCoin(1));
    EXPECT_FALSE(wallet.consumeDiamond(10));
    EXPECT_EQ(app.dao().text(), before);
    EXPECT_TRUE(app.hasPicture("tips_title1.png"));
    EXPECT_TRUE(app.hasPicture("tips_title2.png"));

    EXPECT_TRUE(wallet.consumeDiamond(9));
    EXPECT_EQ(ResourceSave(app.dao()).diamond(), 0);
    EXPECT_EQ(ResourceSave(app.dao()).coin(), 0);
}

} // namespace
} // namespace quillomo
