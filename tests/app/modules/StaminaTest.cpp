/*
 * Checks how stamina refills with time, against a save and a clock that the cases move by hand. A
 * point falls due every 480 s until 30 are reached. The points are brought up to date by update
 * while the game runs and by initTimeData on a return, so a case moves the clock first and then
 * calls them.
 */
#include "app/modules/Stamina.h"

#include "app/data/SaveViews.h"
#include "support/SteppedClock.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

class StaminaTest : public testing::Test {
protected:
    /// Leaves so many points, with the next due in 8:00.
    void spendDownTo(int points) {
        // Filling to 30 first makes this a spend from full, which starts a new wait; otherwise a
        // wait left by an earlier case would carry on.
        ResourceSave(dao).setAp(30);
        stamina.addMoreNum(points - 30);
    }

    DAO dao;
    SteppedClock clock;
    Stamina stamina{dao, clock};
};

TEST_F(StaminaTest, AnAbsenceGivesThePointsThatFellDue) {
    struct Case {
        const char* name;
        DateTime left;
        DateTime back;
        int points;
        int wait;
    };
    // Whole intervals become points and the rest shortens the wait: 28 minutes are 1680 s, that is
    // 3 points and 240 s, leaving 480 - 240 = 240 s. A clock set back neither gives nor takes
    // points.
    const Case cases[]{
        {"not yet due", {2026, 6, 10, 12, 0, 0}, {2026, 6, 10, 12, 3, 0}, 10, 300},
        {"overdue by 1200 s", {2026, 6, 10, 12, 0, 0}, {2026, 6, 10, 12, 28, 0}, 13, 240},
        {"due after midnight", {2026, 6, 10, 23, 55, 30}, {2026, 6, 11, 0, 1, 0}, 10, 150},
        {"over a month's end", {2026, 7, 31, 23, 40, 0}, {2026, 8, 1, 0, 0, 0}, 12, 240},
        {"over a year's end", {2026, 12, 31, 23, 55, 0}, {2027, 1, 1, 0, 4, 0}, 11, 420},
        {"several days", {2026, 6, 10, 23, 50, 0}, {2026, 6, 13, 0, 1, 0}, 30, 0},
        {"a month to the day", {2026, 6, 10, 12, 0, 0}, {2026, 7, 10, 11, 0, 0}, 30, 0},
        {"clock set back an hour", {2026, 6, 10, 12, 0, 20}, {2026, 6, 10, 11, 0, 0}, 10, 620},
        {"clock set back a day", {2026, 6, 10, 12, 0, 20}, {2026, 6, 9, 12, 0, 0}, 10, 600},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        clock.set(each.left);
        spendDownTo(10);
        clock.set(each.back);
        stamina.initTimeData();
        EXPECT_EQ(stamina.points(), each.points);
        EXPECT_EQ(stamina.secondsToNextPoint(), each.wait);
    }
}

TEST_F(StaminaTest, OnlyASpendFromFullStartsTheWaitAnew) {
    ResourceSave(dao).setAp(35);
    stamina.payForLevel();
    // The first payment of 5 leaves exactly 30, still full, so this day starts no wait. The next
    // payment starts it, and 100 s later 380 s remain.
    clock.advance(SECONDS_PER_DAY);
    stamina.payForLevel();
    clock.advance(100);
    stamina.payForLevel();
    stamina.initTimeData();
    EXPECT_EQ(stamina.points(), 20);
    EXPECT_EQ(stamina.secondsToNextPoint(), 380);

    stamina.addMoreNum(-99);
    EXPECT_EQ(ResourceSave(dao).ap(), 0);
    EXPECT_FALSE(stamina.canPayForLevel());
}

TEST_F(StaminaTest, APointThatFallsDueKeepsWhatWasGrantedMeanwhile) {
    spendDownTo(10);
    ResourceSave(dao).addAp(7);
    clock.advance(479);
    stamina.update();
    EXPECT_EQ(stamina.points(), 17);
    clock.advance(1);
    stamina.update();
    EXPECT_EQ(stamina.points(), 18);
    EXPECT_EQ(stamina.secondsToNextPoint(), 480);
}

TEST_F(StaminaTest, AnUnlimitedPeriodCostsNothingAndLeavesThirtyWhenItEndsOnTheMap) {
    for (const bool endsOnTheMap : {true, false}) {
        spendDownTo(2);
        InfiniteSave(dao).setEnd(localDateTime(clock.now() + 60));
        stamina.update();
        stamina.payForLevel();
        EXPECT_EQ(stamina.points(), 30);

        // The 10 come on top of the 30 stored during the period. Ending in update brings the
        // points back to 30, while running initTimeData first keeps all 40.
        ResourceSave(dao).addAp(10);
        clock.advance(60);
        if (!endsOnTheMap)
            stamina.initTimeData();
        stamina.update();
        EXPECT_EQ(stamina.points(), endsOnTheMap ? 30 : 40);
    }
}

} // namespace
} // namespace quillomo
