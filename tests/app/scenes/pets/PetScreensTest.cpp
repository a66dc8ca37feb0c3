/*
 * Opens the pet screens on a prepared save, presses their buttons by picture and reads the outcome
 * from the money and pet saves as well as from the screen. A test that needs more pets or a
 * certain task writes them before open(), which sets the money and the first pet and then
 * navigates. The last test skips the screens and looks at what a pet does to a level.
 */
#include "app/modules/Navigation.h"
#include "app/scenes/pets/PetLvUpScene.h"
#include "app/scenes/pets/PetScene.h"
#include "app/scenes/pets/PetTotalValueLayer.h"
#include "app/scenes/tasks/TaskPopups.h"
#include "app/ui/Badge.h"
#include "support/PetSaves.h"
#include "support/StagedField.h"
#include "support/TestApp.h"

namespace quillomo {
namespace {

class PetScreens : public testing::Test {
protected:
    // Money and pet are saved before the navigation, so the screens find them as they open.
    void open(int coins, int diamonds, int foxLevel = 1) {
        money.setCoin(coins);
        money.setDiamond(diamonds);
        ownPet(app, 1, foxLevel);
        app.services().navigation.openPets();
        app.wait(0.5);
    }

    void tap(const char* picture) {
        app.tapPicture(picture);
        app.wait(0.4);
    }

    void back() {
        app.pressBack();
        app.wait(0.4);
    }

    // An index that has no pet gives a default entry, so the tests can compare its fields without
    // unwrapping anything.
    [[nodiscard]] PetEntry pet(int index) const {
        return app.services().pets.petAt(index).value_or(PetEntry{});
    }

    // The app has to stand before the money save, which is built on its DAO. The table entry
    // lowers the energy that pet 3 needs to 100, so that a single landing can fill it.
    TestApp app{
        StagedField::level("score 99000", {.tables = R"({"pet_attr": {"103": {"energy_top": 100}}})"})};
    ResourceSave money{app.dao()};
};

TEST_F(PetScreens, APetIsBoughtRaisedChosenAndFiresItsSkill) {
    open(250, 120);
    const int coinTotal = maximumCoin(app.dao()).get(0);
    tap("pet_icon_3.png");
    tap("pet_lvUpBtn2.png");
    EXPECT_TRUE(app.hasText("恭喜获得新宠物-兔子"));
    tap("pet_lvUpBtn.png");
    tap("petLvUp_btn.png");
    back();
    EXPECT_TRUE(app.hasText("Lv.2/15"));
    // Both ways up, closed by the tap, are open again on the return.
    tap("pet_frame1.png");
    EXPECT_NE(app.find<PetLvUpScene>(), nullptr);
    back();
    tap("pet_lvUpBtn.png");
    EXPECT_NE(app.find<PetLvUpScene>(), nullptr);
    back();
    EXPECT_EQ(money.diamond(), 0);
    EXPECT_EQ(money.coin(), 0);
    // Spending the coins leaves the recorded maximum as it was: the balance falls from 250 to 0,
    // the total does not move.
    EXPECT_EQ(maximumCoin(app.dao()).get(0), coinTotal);
    tap("pet_warBtn1.png");
    EXPECT_TRUE(app.hasPicture("pet_warTick.png"));

    // The landing clears five red balls; the skill then takes one of the seven columns left.
    StagedField field(app, "g b g y r r r r y b g");
    field.place(6);
    // The energy may run past its top, 108 of 100, and the display falls to 36 once the skill has
    // been fired.
    app.waitForText("108/100");
    app.waitUntil([&] { return app.timesPlayed(2014) == 1; });
    app.waitForText("36/100");
}

// Both the level and the diamonds fall short at first, and the message is about the level, so the
// gate is checked before the price. Once the levels are passed the same button brings a popup, and
// the 279 diamonds stay.
TEST_F(PetScreens, APetThatIsGatedOrTooDearIsNotSold) {
    open(0, 279);
    tap("pet_icon_4.png");
    EXPECT_TRUE(app.hasText("通过第30关后解锁购买"));
    tap("pet_lvUpBtn2.png");
    EXPECT_TRUE(app.hasText("通过30关,解锁购买"));
    app.dao()["Section"].set(std::vector<int>(31, 1));
    tap("pet_lvUpBtn2.png");
    EXPECT_NE(app.find<Popup>(), nullptr);
    EXPECT_FALSE(pet(4).unlock);
    EXPECT_EQ(money.diamond(), 279);
}

// The coins pay for exactly three raises, 200, 250 and 300, from level 1 to 4. Sliding off the
// button ends the first hold after one raise, although the finger stays down for another second.
// The second hold makes the other two and stops at the popup.
TEST_F(PetScreens, HoldingRaisesUntilTheFingerLeavesOrTheMoneyEnds) {
    open(200 + 250 + 300, 0);
    tap("pet_lvUpBtn.png");
    const Vec2 button = app.findPicture("petLvUp_btn.png")->worldPosition();
    app.press(button);
    app.wait(0.7);
    app.move(button + Vec2(0, 200));
    app.wait(1);
    app.release(button);
    EXPECT_EQ(pet(1).lv, 2);

    app.press(button);
    app.wait(3);
    app.release(button);
    app.wait(0.4);
    EXPECT_EQ(pet(1).lv, 4);
    ASSERT_NE(app.find<Popup>(), nullptr);
    app.find<Popup>()->removeFromParent();
    EXPECT_EQ(app.find<Popup>(), nullptr) << "the release opened a second dialog";
}

TEST_F(PetScreens, APopupThatALevelUpBringsEndsTheHold) {
    app.dao().RSET("cutZxTaskNum", 5); // "小狐狸升到2级"
    open(5000, 0);
    tap("pet_lvUpBtn.png");
    const Vec2 button = app.findPicture("petLvUp_btn.png")->worldPosition();
    app.press(button);
    // Two seconds would be enough for more raises and the coins are there, but the task popup
    // stops the hold after the first, which cost 200.
    app.wait(2);
    ASSERT_NE(app.find<TaskSucView>(), nullptr);
    app.release(button);
    app.wait(0.4);
    EXPECT_EQ(pet(1).lv, 2);
    EXPECT_EQ(money.coin(), 5000 - 200);
}

TEST_F(PetScreens, TheTopLevelCostsNothingMore) {
    open(5000, 0, 14);
    tap("pet_lvUpBtn.png");
    tap("petLvUp_btn.png");
    // The coins are read after the raise from 14 to 15, so the comparison covers just the tap at
    // the top level.
    const int coins = money.coin();
    tap("pet_lvMax2.png");
    EXPECT_EQ(pet(1).lv, 15);
    EXPECT_EQ(money.coin(), coins);
    EXPECT_FALSE(app.hasPicture("pet_point.png"));
}

TEST_F(PetScreens, ATierIsPaidOnceAndTheBackKeyClosesOneThingAtATime) {
    ownPet(app, 3, 5);
    open(0, 0, 10);
    ASSERT_NE(app.find<Badge>(), nullptr);
    tap("pet_totalBonusBtn.png");
    tap("total_reward.png");
    // The second tap finds the tier already paid: the diamonds stay at 20 instead of going to 40.
    tap("total_reward.png");
    EXPECT_EQ(money.diamond(), 20);
    EXPECT_EQ(app.find<Badge>(), nullptr);

    back();
    EXPECT_EQ(app.find<PetTotalValueLayer>(), nullptr);
    EXPECT_NE(app.find<PetScene>(), nullptr);
    back();
    EXPECT_EQ(app.find<PetScene>(), nullptr);
}

TEST_F(PetScreens, ThePassiveSkillStrengthensAnItem) {
    // The pet joins before the field is built, because its bonus is read straight from the new
    // play state.
    fightWithPet(app, 2, 10);
    EXPECT_EQ(StagedField(app, "g b g y b g y b y b g").play().state.items.propsBombBang, 3);
}

} // namespace
} // namespace quillomo
