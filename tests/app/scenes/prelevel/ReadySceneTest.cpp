/*
 * Drives the dialog that opens before a level and checks what it charges, gives back and
 * remembers. Each case builds a fresh TestApp, seeds the saves, opens the dialog through
 * navigation.showReady and waits before tapping pictures by file name. The outcome is then read
 * from the saves, the shared services and the recorded native calls, so the dialog's own fields
 * are not consulted.
 */
#include "app/data/ItemId.h"
#include "app/data/LevelTables.h"
#include "app/data/SaveViews.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/LevelSession.h"
#include "app/modules/Navigation.h"
#include "app/modules/TableLoader.h"
#include "app/ui/KeyEventManage.h"
#include "support/PetSaves.h"
#include "support/TestApp.h"

namespace quillomo {
namespace {

// The bag holds one starting bomb and the other boost has to be bought, so one tick costs an item
// and the other costs coins. Leaving without a start must undo both in kind: coins return to coins
// and the bomb returns to the bag.
TEST(ReadyScene, ABoostIsSettledInTheWayItWasPaidAtItsTick) {
    for (const bool starts : {false, true}) {
        TestApp app;
        SectionSave(app.dao()).setAll(std::vector<int>(30, 1));
        const BagSave bag(app.dao());
        const ResourceSave resource(app.dao());
        const int coins = resource.coin();
        bag.setNum(ItemId::STARTING_BOMBS, 1);
        app.services().keys.eventToLayer(app.scene().add());
        app.services().navigation.showReady(app.scene(), 1);
        app.wait(0.5);
        app.tapPicture("prop_extraScore.png");
        app.tapPicture("prop_startBombs.png");
        const int afterTicks = resource.coin();
        EXPECT_LT(afterTicks, coins);
        // The bag gains this item only after the boost was paid in coins. Settling by what the bag
        // holds now, instead of by how the tick was paid, would change the count of 1 checked
        // below.
        bag.setNum(ItemId::EXTRA_SCORE, 1);

        if (starts)
            app.tapPicture("ready_startBtn.png");
        // Back is pressed after a start as well: once the start is tapped, closing must no longer
        // refund anything.
        app.pressBack();
        app.wait(4);
        EXPECT_EQ(resource.coin(), starts ? afterTicks : coins);
        EXPECT_EQ(bag.num(ItemId::EXTRA_SCORE), 1);
        EXPECT_EQ(bag.num(ItemId::STARTING_BOMBS), starts ? 0 : 1);
        EXPECT_EQ(app.services().level.tbPreFighttingSelectedProps().specialBubble, starts ? 2 : 0);
        EXPECT_EQ(app.native.calls.count("umengUse("), starts ? 2 : 0);
    }
}

TEST(ReadyScene, ShowsTheFirstScoreOfTheTargetWhereTheLevelAsksForTheLast) {
    TestApp app({.tables = R"({"section": {"10001": {"target_type": 1, "target_argv": [900, 3000]}}})"});
    EXPECT_EQ(app.services().tables.get<LevelTables>().section.at(1).targetScore, 3000);
    app.services().navigation.showReady(app.scene(), 1);
    app.wait(0.5);
    EXPECT_TRUE(app.hasText("900"));
    EXPECT_FALSE(app.hasText("3000"));
}

TEST(ReadyScene, BoostsAreFreeOnlyOnTheLevelOfTheirGuide) {
    // The guide's checkpoint is level 7, so opening level 7 reaches STEP_BOOST and the tick costs
    // no coins. Level 1 is opened with the same save, shows the same tick and does cost coins.
    for (const bool isGuidesLevel : {true, false}) {
        TestApp app({.tutorial = true});
        app.reachLevel(15);
        GuideLayer& guide = app.services().guide;
        guide.setCheckPoint(7);
        const int coins = ResourceSave(app.dao()).coin();
        app.services().navigation.showReady(app.scene(), isGuidesLevel ? 7 : 1);
        app.wait(1.5);
        EXPECT_EQ(guide.getGuideID() == guideId::STEP_BOOST, isGuidesLevel);
        app.tapPicture("prop_extraSteps.png");
        app.wait(1);
        EXPECT_TRUE(app.hasPicture("ready_tick.png"));
        EXPECT_EQ(ResourceSave(app.dao()).coin() == coins, isGuidesLevel);
    }
}

TEST(ReadyScene, AStartNeedsFiveStaminaAndSetsTheReminder) {
    // With 4 stamina the dialog stays, nothing is deducted and neither the reminder nor the start
    // report is sent. With 20 the start leaves 20 - 5 = 15.
    for (const int stamina : {4, 20}) {
        TestApp app({.settings = {.platform = PlatformName::Ios}});
        app.reachLevel(1);
        ResourceSave(app.dao()).setAp(stamina);
        app.services().navigation.showReady(app.scene(), 1);
        app.wait(0.5);
        app.tapPicture("ready_startBtn.png");
        app.wait(3);
        const bool starts = stamina == 20;
        EXPECT_EQ(app.hasPicture("ready_startBtn.png"), !starts);
        EXPECT_EQ(ResourceSave(app.dao()).ap(), starts ? 15 : 4);
        EXPECT_EQ(app.native.calls.count("registerLocalNormalNotification(体力充沛，快点拯救小鸟吧！, 120)"),
                  starts ? 1 : 0);
        EXPECT_EQ(app.native.calls.count("umengStartLevel(1)"), starts ? 1 : 0);
    }
}

TEST(ReadyScene, OnlyAnOwnedPetCanBeSentToFight) {
    TestApp app;
    app.reachLevel(1);
    fightWithPet(app, 1);
    ownPet(app, 4);
    app.services().navigation.showReady(app.scene(), 1);
    app.wait(0.5);
    app.tapPicture("reday_petBg.png");
    app.wait(0.5);
    app.tapPicture("creName_icon4.png");
    // Pet 2 is not owned, so this tap must not displace the choice of pet 4 made just before. The
    // fighting pet remains 1 until the choice is confirmed.
    app.tapPicture("creName_icon2.png");
    EXPECT_EQ(app.services().pets.getPetWarIndex(), 1);
    app.tapNamed("confirmPortrait");
    EXPECT_EQ(app.services().pets.getPetWarIndex(), 4);
    EXPECT_TRUE(app.hasPicture(app.services().pets.getPetTableData(104).icon));
}

} // namespace
} // namespace quillomo
