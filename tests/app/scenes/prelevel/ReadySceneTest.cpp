#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/KeyEventManage.h"
#include "app/modules/LevelSession.h"
#include "app/modules/Navigation.h"
#include "support/TestApp.h"

namespace quillomo {
namespace {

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
        bag.setNum(ItemId::EXTRA_SCORE, 1);

        if (starts)
            app.tapPicture("ready_startBtn.png");
        app.pressBack();
        app.wait(4);
        EXPECT_EQ(resource.coin(), starts ? afterTicks : coins);
        EXPECT_EQ(bag.num(ItemId::EXTRA_SCORE), 1);
        EXPECT_EQ(bag.num(ItemId::STARTING_BOMBS), starts ? 0 : 1);
        EXPECT_EQ(app.services().level.tbPreFighttingSelectedProps().specialBubble, starts ? 2 : 0);
    }
}

} // namespace
} // namespace quillomo
