/*
 * Checks the stock of items, the buttons that offer them and the mode in which an item waits for
 * its target. The stock test works on a bare save, while the others play a level and watch the
 * falling group, since choosing an item holds its fall. Whether an item was really spent is read
 * from the bag.
 */
#include "app/scenes/play/ItemButton.h"
#include "app/scenes/play/PlayFixture.h"
#include "platform/widgets/Button.h"

namespace quillomo {
namespace {

constexpr const char* LOW_FIELD = "g g . . . . . . . b b";

// Play is in level 3, so the rainbow opens in its own level and the range bomb is open from level
// 2. The hummingbird belongs to level 4 and can't be spent although one is in stock. Of the three
// range bombs the free one goes first: the bag holds 2, then 1, then 0, and a fourth is refused.
TEST(ItemStock, AnItemOpensInItsLevelOrOnceThatIsPassedAndFreeOnesGoFirst) {
    DAO dao;
    SectionSave(dao).setAll({3, 1, 0, -1, -1});
    BagSave(dao).setNum(ItemId::RANGE_BOMB, 2);
    ItemStock stock(dao, {{ItemId::RANGE_BOMB, 2}, {ItemId::RAINBOW, 3}, {ItemId::HUMMINGBIRD, 4}}, 3);
    EXPECT_TRUE(stock.isUnlock(ItemId::RAINBOW));
    stock.add(ItemId::HUMMINGBIRD, 1);
    EXPECT_FALSE(stock.spend(ItemId::HUMMINGBIRD));

    stock.add(ItemId::RANGE_BOMB, 1);
    for (const int leftInBag : {2, 1, 0}) {
        EXPECT_TRUE(stock.spend(ItemId::RANGE_BOMB));
        EXPECT_EQ(BagSave(dao).num(ItemId::RANGE_BOMB), leftInBag);
    }
    EXPECT_FALSE(stock.spend(ItemId::RANGE_BOMB));
}

// The level of the range bomb's guide holds the items off as play starts, whether or not the guide is
// finished.
TEST(ItemBar, TheLevelOfAnItemsGuideHoldsTheItemsOffForAMoment) {
    constexpr int GUIDE_LEVEL = 5;
    for (const bool finished : {true, false}) {
        TestApp app(withLevel(GUIDE_LEVEL, PlayedLevel::text(LOW_FIELD), {.tutorial = !finished}));
        // With these levels passed the items are open anyway, so a disabled button can only be the
        // work of the guide's level.
        SectionSave(app.dao()).setAll(std::vector<int>(40, 1));
        PlayDriver driver(app);
        driver.open({.level = GUIDE_LEVEL});
        app.waitUntil([&driver] { return driver.scene().fall().tbFallBall().has_value(); });
        const ItemBar& bar = driver.scene().itemBar();
        EXPECT_FALSE(bar.button(1).btn().isEnabled()) << finished;
        app.wait(0.2);
        EXPECT_TRUE(bar.button(1).btn().isEnabled()) << finished;
    }
}

TEST(PropMode, AUsedItemCostsNoStepAndTheSameGroupFallsAnew) {
    PlayedLevel game(PlayedLevel::text(LOW_FIELD));
    const GroupSupply::Dealt next = game.driver.scene().fall().supply().next();
    game.driver.shift(2);
    game.driver.tapItem(ItemId::RANGE_BOMB);
    EXPECT_TRUE(game.app.hasText("范围炸弹：请选择目标"));
    EXPECT_FALSE(game.app.hasPicture("frame_1006.png"));
    game.driver.tapCell({1, 1});
    game.driver.waitForGroup();

    EXPECT_EQ(game.field(), tidyPicture(". . . . . . . . . b b"));
    EXPECT_EQ(BagSave(game.app.dao()).num(ItemId::RANGE_BOMB), 1);
    EXPECT_EQ(game.limitLeft(), 20);
    // The shift by two columns is lost: the group starts again from column 6, and the supply has
    // not moved on to the next one.
    EXPECT_EQ(game.driver.group().centre().nColumn, 6);
    EXPECT_EQ(game.driver.scene().fall().supply().next().group, next.group);
}

TEST(PropMode, AnItemThatIsGivenUpIsKeptAndItsTouchDoesNotSteer) {
    PlayedLevel game(PlayedLevel::text(LOW_FIELD));
    game.driver.tapItem(ItemId::SAME_COLOR_BOMB);
    game.driver.tapPause();
    game.driver.tapResume();
    // Closing the pause panel does not end the choice of a target, so the group still hangs. The
    // touch that follows gives the item up and is used for that alone, which is why the column
    // stays 6.
    EXPECT_EQ(game.fallIn(1), 0);
    game.driver.shift(3);
    EXPECT_EQ(game.driver.group().centre().nColumn, 6);
    EXPECT_GT(game.fallIn(1), 50);
    EXPECT_TRUE(game.app.hasPicture("frame_1006.png"));

    // Every ball lies on the floor, so there is nothing to pull down and the item is refused
    // without a target mode or a cost.
    game.driver.tapItem(ItemId::ADSORPTION);
    game.app.waitForText("没有悬空的泡泡");
    EXPECT_TRUE(game.driver.canSteer());
    EXPECT_EQ(BagSave(game.app.dao()).num(ItemId::SAME_COLOR_BOMB), 2);
    EXPECT_EQ(BagSave(game.app.dao()).num(ItemId::ADSORPTION), 2);
}

} // namespace
} // namespace quillomo
