/*
 * Covers the offer that appears when an item has run out, with and without the pause panel coming
 * up over it. The fixture brings the level to that point, and the tests then close the offer or
 * accept it. Fall and clock are measured separately, because both have to stand until the last of
 * the two windows has gone.
 */
#include "app/scenes/play/PlayFixture.h"

namespace quillomo {
namespace {

/// A timed level in which the player has just asked for an item of which none is left.
class ItemOffered : public PlayedLevel {
public:
    ItemOffered(int item, bool losesFocus)
        : PlayedLevel(text("g g y . . . . . . b b\ny y g g . . . . . y y", "score 90000\nlimit 60 seconds")) {
        // The bag is emptied before the level starts, and the wait makes sure the clock has run at
        // least once before it is held.
        BagSave(app.dao()).setNum(item, 0);
        driver.start(LEVEL);
        app.waitUntil([this] { return limitLeft() < 60; });
        driver.tapItem(item);
        if (losesFocus)
            loseFocus();
        app.wait(0.5);
    }

    // Two seconds pass between the readings, enough for a clock that counts whole seconds to show
    // a change.
    [[nodiscard]] bool clockRuns() {
        const int before = limitLeft();
        app.wait(2);
        return limitLeft() < before;
    }

    [[nodiscard]] int diamonds() const { return ResourceSave(app.dao()).diamond(); }
};

TEST(ItemPurchase, ClosingTheOfferResumesPlayUnlessThePausePanelCameUpMeanwhile) {
    for (const bool losesFocus : {false, true}) {
        ItemOffered game(ItemId::RANGE_BOMB, losesFocus);
        EXPECT_FALSE(game.clockRuns());
        game.app.tapPicture("com_closeBtn.png");
        if (losesFocus) {
            EXPECT_EQ(game.fallIn(1), 0);
            EXPECT_FALSE(game.clockRuns());
            game.driver.tapResume();
        }
        EXPECT_GT(game.fallIn(1), 0);
        EXPECT_TRUE(game.clockRuns());
        EXPECT_EQ(game.diamonds(), 500);
    }
}

TEST(ItemPurchase, ABoughtItemIsUsedAndPlayGoesOnOnlyOnceThePausePanelHasGone) {
    for (const int item : {ItemId::RANGE_BOMB, ItemId::HUMMINGBIRD}) {
        for (const bool losesFocus : {false, true}) {
            SCOPED_TRACE(testing::Message() << "item " << item << ", loses focus " << losesFocus);
            ItemOffered game(item, losesFocus);
            // The picture is taken before the purchase, since an item without a target may change
            // the field while the panel is still up.
            const std::string before = game.field();
            game.app.tapPicture("confirm_btn.png");
            if (losesFocus) {
                game.app.wait(5);
                EXPECT_FALSE(game.clockRuns());
                // The item may have taken the falling group away; if there still is one, it must
                // not move.
                EXPECT_TRUE(!game.hasGroup() || game.fallIn(1) == 0);
                game.driver.tapResume();
            }
            if (item == ItemId::RANGE_BOMB)
                game.driver.tapCell({1, 1});
            game.app.waitUntil([&] { return game.field() != before; });
            game.driver.waitForGroup();
            EXPECT_TRUE(game.clockRuns());
            EXPECT_LT(game.diamonds(), 500);
            EXPECT_EQ(BagSave(game.app.dao()).num(item), 0);
        }
    }
}

} // namespace
} // namespace quillomo
