/*
 * Covers the offers on the map: the novice pack, which is paid for, and the rewards for collected
 * stars. The purchase cases hold back the native reply to close or reopen the dialog in between,
 * since the grant and the dialog have separate lives. The star cases set thresholds around the 33
 * stars that the fixture owns and follow the claims through the save, the dialog and the map's
 * button.
 */
#include "app/modules/PetUtils.h"
#include "app/scenes/store/NoviceSpreeLayer.h"
#include "app/scenes/store/ShopFixture.h"
#include "app/scenes/store/StarLevelList.h"
#include "app/scenes/store/StarRewardLayer.h"

namespace quillomo {
namespace {

TEST(NovicePack, ItIsGrantedOnceWithBothPetsWhetherOrNotItsDialogIsStillOpen) {
    for (const bool closedMeanwhile : {false, true}) {
        // Types and amounts are paired by position: one of pet 104, 7 diamonds, 80 coins and 5
        // stamina. The stock therefore ends at 107 diamonds, 80 coins and 17 stamina. The pet
        // count rises by two, one more than the row lists.
        ShopApp app(
            {.tables =
                 R"({"package": {"1": {"reward_type": [104, 1, 2, 3], "reward_item": [1, 7, 80, 5]}}})"});
        const int pets = app.services().pets.getPetCount();
        app.choose("main_newPackage.png");
        // A refused purchase comes first: it must leave the offer unsold and its button usable for
        // the second attempt.
        app.native.refusePurchases = true;
        app.choose("购买6元");
        EXPECT_FALSE(app.dao().has("isHaveNovicePage"));

        app.native.refusePurchases = false;
        app.native.holdReplies = true;
        app.choose("购买6元");
        if (closedMeanwhile)
            app.back();
        EXPECT_EQ(app.find<NoviceSpreeLayer>() == nullptr, closedMeanwhile);
        app.releaseReplies();

        EXPECT_FALSE(app.find<NoviceSpreeLayer>());
        EXPECT_FALSE(app.hasPicture("main_newPackage.png"));
        EXPECT_TRUE(app.dao().RGET("isHaveNovicePage", false));
        EXPECT_EQ(app.services().pets.getPetCount(), pets + 2);
        EXPECT_EQ(app.stock().diamond(), 107);
        EXPECT_EQ(app.stock().coin(), 80);
        EXPECT_EQ(app.stock().ap(), 17);
        EXPECT_EQ(app.dao().RGET("recharge", 0.0), 6);
    }
}

TEST(NovicePack, ADialogOpenedWhileThePurchaseIsUnderWayDoesNotSellItAgain) {
    ShopApp app;
    app.native.holdReplies = true;
    app.choose("main_newPackage.png");
    app.choose("购买6元");
    app.back();
    app.choose("main_newPackage.png");
    // The second dialog must really be open before the reply is released, or its absence
    // afterwards would prove nothing.
    ASSERT_TRUE(app.find<NoviceSpreeLayer>());
    app.releaseReplies();
    EXPECT_FALSE(app.find<NoviceSpreeLayer>());
}

TEST(StarRewards, TiersAreClaimedInOrderUntilTheStarsRunShort) {
    // With 33 stars the tiers at 5 and 33 can be claimed, the second at exact equality. The tier
    // at 34 lacks 34 - 33 = 1 star, which is the number the dialog then shows.
    ShopApp app({.tables = R"({"star_reward": {"1": {"stars": 5, "reward_item": 3, "reward_num": 25},
                                               "2": {"stars": 33, "reward_item": 2, "reward_num": 900},
                                               "3": {"stars": 34}, "4": {"stars": 35}}})"});
    EXPECT_EQ(StarRewards(app.services()).getRewardNum(), 2);
    app.choose("main_starGift.png");
    for (int tier = 0; tier < 2; ++tier) {
        app.choose("star_receiveBtn.png");
        app.wait(2);
    }
    EXPECT_EQ(app.stock().ap(), 37);
    EXPECT_EQ(app.stock().coin(), 900);
    EXPECT_EQ(app.dao()["StarReward"]["count"].get(0), 2);
    EXPECT_TRUE(app.hasText("需要再收集1颗星星哦"));
    EXPECT_FALSE(app.hasPicture("star_receiveBtn.png"));

    app.choose("star_getStarBtn.png");
    EXPECT_FALSE(app.find<StarRewardLayer>());
    app.choose("star_challengeBtn.png");
    EXPECT_TRUE(app.hasPicture("ready_startBtn.png"));
    EXPECT_TRUE(app.find<StarLevelList>());
}

TEST(StarRewards, TheLastTierTakesTheDialogAndTheMapsButtonAway) {
    // With 23 tiers claimed, the next one is 24, the last. Claiming it leaves nothing to offer, so
    // the dialog closes itself and the map loses its button.
    ShopApp app(
        {.save = R"({"StarReward": {"count": 23}})", .tables = R"({"star_reward": {"24": {"stars": 33}}})"});
    app.choose("main_starGift.png");
    app.choose("star_receiveBtn.png");
    EXPECT_TRUE(app.hasText("奖励领取完了!"));
    EXPECT_FALSE(app.find<StarRewardLayer>());
    EXPECT_FALSE(app.hasPicture("main_starGift.png"));
}

TEST(StarRewards, AGateOpensTheLevelsThatLackStarsAndHearsOfTheClose) {
    ShopApp app;
    // Level 1 has all three stars. Levels 2 and 3, with 2 and 0, are listed. Level 4 is locked at
    // -1, and level 5 behind it is left out too, despite its single star.
    SectionSave(app.dao()).setAll({3, 2, 0, -1, 1});
    EXPECT_EQ(StarRewards(app.services()).levelsLackingStars(), (std::vector{2, 3}));
    int closes = 0;
    app.services().navigation.showStarRewards(app.scene(), [&closes] { ++closes; });
    app.wait(0.4);
    EXPECT_TRUE(app.hasPicture("star_challengeBtn.png"));
    app.back();
    EXPECT_FALSE(app.find<StarLevelList>());
    // The callback given to showStarRewards has to run exactly once when the list is left with
    // back.
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace quillomo
