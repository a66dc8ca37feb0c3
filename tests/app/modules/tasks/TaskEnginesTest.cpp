/*
 * Tests the task engines of a running test app: achievements, the main line with its daily tasks,
 * and the seven-day tasks. Progress reaches them as updateData or upDateTask calls, or is read
 * from the save, and is compared with the targets of table rows; a claim then pays the reward and
 * moves the engine on. Some cases write the save, the clock or small tables of their own to reach
 * a state quickly, while others check that the shipped tables can be completed.
 */
#include "app/data/CoreTables.h"
#include "app/data/ItemId.h"
#include "app/modules/PetUtils.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "app/modules/tasks/TaskFixture.h"

#include <algorithm>
#include <map>
#include <set>

namespace quillomo {
namespace {

TEST(Achievements, AKindWalksThroughItsTiersAndEndsLast) {
    TaskApp app(LEVEL_TIERS);
    // The lower level reported second must not undo the 25, and the restart shows that the best
    // value was saved. It meets the tiers of 10 and 20 but not 30, hence a count of 2.
    app.achievements().updateData({.level = 25});
    app.achievements().updateData({.level = 3});
    app.restart();

    TaskManage& engine = app.achievements();
    EXPECT_EQ(engine.getAchievementIsReceiveCount(), 2);
    EXPECT_EQ(engine.getTaskDataForSortID(1).taskid, 1001);
    EXPECT_EQ(engine.getStringForType(1001), "达到关卡:10/10");
    EXPECT_EQ(engine.getStringForType(1003), "达到关卡:25/30");

    engine.getRewards(1001);
    EXPECT_EQ(app.coins(), 1500);
    EXPECT_EQ(engine.getAchievementIsReceiveCount(), 1);
    EXPECT_EQ(engine.getTaskDataForSortID(1).taskid, 1002);

    // No further tier follows 1005, so the kind stays listed and moves behind the other five.
    engine.getRewards(1005);
    ASSERT_EQ(engine.getAchievementCount(), 6);
    EXPECT_EQ(engine.getTaskDataForSortID(6).taskid, 1005);
}

TEST(Achievements, CoinsAndPetsAreReadLive) {
    TaskApp app(LEVEL_TIERS);
    app.services().wallet.setPropData({{ItemId::COIN, 4000}});
    EXPECT_EQ(app.achievements().getTaskDataForSortID(1).taskid, 1011);

    // Coin progress follows the save instead of a stored best: 1000 + 4000 meets the target of
    // 5000, and one coin spent takes the goal back below it.
    ASSERT_TRUE(app.services().wallet.consumeCoin(1));
    EXPECT_FALSE(app.achievements().isReceive(1011));

    app.services().pets.setPetUnLock(101);
    EXPECT_EQ(app.achievements().getTaskDataForSortID(1).goals.front().type, GoalKind::HavePet);
}

TEST(Achievements, ACompositeGoalNeedsEveryPartUnderItsOwnKey) {
    TaskApp app(R"({"task": {"2000": {"type": ["passLevel", "haveStart"], "ifnumber": [5, 3]}}})");
    TaskManage& engine = app.achievements();
    // Reported before the task is added, so it does not count towards the task.
    engine.updateData({.level = 9, .star = 3});
    engine.addTask(2000, "oneDay");
    EXPECT_FALSE(engine.isReceive(2000, "oneDay"));

    engine.updateData({.level = 5, .star = 2});
    EXPECT_EQ(engine.getStringForType(2000, "oneDay"), "达到关卡:5/5  星星:2/3  ");
    EXPECT_FALSE(engine.isReceive(2000, "oneDay"));

    // The parts keep their best separately: level 5 from the previous report still stands although
    // this one says 1, and the third star completes the task.
    engine.updateData({.level = 1, .star = 3});
    EXPECT_TRUE(engine.isReceive(2000, "oneDay"));
    EXPECT_EQ(app.dao().RGET("task_haveStart_oneDay5", 0), 3);
    EXPECT_EQ(engine.getDayAchievementIsReceiveCount(), 0) << "the seven days have not begun";

    engine.getRewards(2000, "oneDay");
    // Another task is added first, so that the restarted one is seen to stand at the end of the
    // list. The restart reopens the claim with the progress kept.
    engine.addTask(2001, "twoDay");
    engine.restartTask(2000, "oneDay");
    EXPECT_TRUE(engine.isReceive(2000, "oneDay"));
    const SaveValue entries = app.dao()["task_list"];
    EXPECT_EQ(entries[entries.size() - 1]["key"].get(""), "oneDay");
}

/// The best of ten extreme games that a careful bot played.
constexpr int BEST_BOT_SCORE = 154'430;

TEST(Achievements, EveryShippedKindRisesThroughFiveTiersThatCanBeReached) {
    TaskApp app;
    std::map<GoalKind, std::vector<const AchievementRow*>> kinds;
    for (const auto& [taskid, row] : app.services().tables.get<TaskTables>().task) {
        ASSERT_EQ(row.goals.size(), 1U) << taskid;
        if (row.isAchievement())
            kinds[row.goals.front().type].push_back(&row);
        else
            EXPECT_EQ(row.goals.front().type, GoalKind::PassLevel) << taskid;
    }
    ASSERT_EQ(kinds.size(), 6U);
    const auto isCurrency = [](const Reward& reward) {
        return reward.item == ItemId::DIAMOND || reward.item == ItemId::COIN;
    };
    // Matches neighbours whose target does not rise, so a search that reaches the end proves
    // strictly rising targets.
    const auto fallsOrStays = [](const AchievementRow* lower, const AchievementRow* higher) {
        return lower->goals.front().target >= higher->goals.front().target;
    };
    for (auto& [kind, tiers] : kinds) {
        SCOPED_TRACE(nameOf(kind));
        std::ranges::sort(tiers, {}, &AchievementRow::id);
        ASSERT_EQ(tiers.size(), 5U);
        for (int star = 1; const AchievementRow* row : tiers) {
            EXPECT_EQ(row->star, star++);
            EXPECT_TRUE(std::ranges::all_of(row->rewards, isCurrency));
        }
        EXPECT_EQ(std::ranges::adjacent_find(tiers, fallsOrStays), tiers.end());
    }

    PetUtils& pets = app.services().pets;
    // Pets are addressed by position from 1, not by id. They are unlocked at their highest level
    // to meet the pet goals.
    for (int index = 1; index <= static_cast<int>(pets.getPetData().size()); ++index) {
        const int id = pets.petAt(index)->id;
        pets.setPetData(index, {.id = id, .lv = pets.getPetLvMax(id), .unlock = true});
    }
    app.services().wallet.setPropData({{ItemId::COIN, 100'000}});
    app.achievements().updateData({.level = 120, .score = BEST_BOT_SCORE, .killCount = 100'000});
    // Six kinds of five tiers each, since a reached tier counts even when it is not the one on
    // show.
    EXPECT_EQ(app.achievements().getAchievementIsReceiveCount(), 30);
}

TEST(MainLine, EachTypeIsDoneByItsLastReportAndNoSooner) {
    struct Case {
        const char* type;
        const char* target;
        std::vector<TaskReport> reports;
        bool announced;
    };
    using enum TaskType;
    // A passLevel task takes the exact level, so 11 does not finish a target of 10. For haveGold
    // the last two numbers are the amounts after and before: +300, -100 and +299 make 499, and
    // only the last coin completes 500, so losses count against gains.
    const std::vector<Case> cases{
        {"passLevel", "10", {{PassLevel, {}, 9}, {PassLevel, {}, 11}, {PassLevel, {}, 10}}, false},
        {"useProps",
         "[5002, 2]",
         {{UseProps, 5001}, {UseProps, 5001}, {UseProps, 5002}, {UseProps, 5002}},
         false},
        {"topScoreNum", "[7, 2]", {{TopScoreNum, 0}, {PassNum}, {TopScoreNum, 0}}, false},
        {"desPetLevel",
         "[103, 5]",
         {{DesPetLevel, 101, 5}, {DesPetLevel, 103, 4}, {DesPetLevel, 103, 6}},
         true},
        {"raffle", "2", {{Raffle}, {Raffle}}, true},
        {"haveGold",
         "500",
         {{HaveGold, {}, 1300, 1000},
          {HaveGold, {}, 1200, 1300},
          {HaveGold, {}, 1499, 1200},
          {HaveGold, {}, 1500, 1499}},
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.type);
        TaskApp app(firstTask(test.type, test.target));
        for (const TaskReport& report : test.reports) {
            EXPECT_FALSE(app.tasks().isCurrentDone());
            app.tasks().upDateTask(report);
        }
        EXPECT_TRUE(app.tasks().isCurrentDone());
        EXPECT_EQ(app.scene().childByName("TaskSucView") != nullptr, test.announced);
    }
}

TEST(MainLine, TheCoinsOfAClaimCountForTheNextTask) {
    TaskApp app(R"({"newTask": {"1": {"type": "passLevel", "ifnumber": 3, "reward": 2, "number": 300},
                                "2": {"type": "haveGold", "ifnumber": 500}}})");
    const MainTaskRow& first = *app.tasks().getCutZxTask();
    EXPECT_FALSE(app.tasks().claim(first, {}));
    app.reachLevel(5);
    ASSERT_TRUE(app.tasks().checkTaskSuceess());

    EXPECT_TRUE(app.tasks().claim(first, {}));
    // The next task is already current when the 300 coins are paid, so they count towards its 500.
    EXPECT_EQ(app.tasks().getIsFinishTask(), (TaskProgress{300, 500}));

    // With 200 more the second task is done, yet the old row cannot be claimed again, and the
    // coins stay at 1000 + 300 + 200 = 1500.
    app.services().wallet.setPropData({{ItemId::COIN, 200}});
    EXPECT_FALSE(app.tasks().claim(first, {})) << "another task is done now";
    EXPECT_EQ(app.coins(), 1500);
}

TEST(MainLine, AfterTheLastClaimEveryReportGoesToTheDailyTasks) {
    TaskApp app;
    TaskManageEx& tasks = app.tasks();
    const auto last = static_cast<int>(app.services().tables.get<TaskTables>().newTask.size());
    app.dao().RSET("cutZxTaskNum", last);
    tasks.upDateTask({.type = TaskType::PassLevel, .value = 120});
    ASSERT_TRUE(tasks.claim(*tasks.getCutZxTask(), {}));

    EXPECT_EQ(tasks.getCutZxTask(), nullptr);
    EXPECT_EQ(tasks.getIsFinishTask(), std::nullopt);
    EXPECT_FALSE(tasks.checkTaskSuceess());
    app.dao().RSET("mrRandmoTask", std::vector<std::string>{"9"});
    app.dao().RSET("mrTaskTime", app.clock.now());
    tasks.upDateTask({.type = TaskType::UseProps, .key = 5001});
    EXPECT_EQ(app.dao().RGET("mrTask12009", 0), 1);
    EXPECT_EQ(app.dao().RGET("taskFinishNum", 0), 0);
}

TEST(MainLine, EveryShippedTaskIsDoableWhenItComesUp) {
    TaskApp app;
    const auto& unlocks = app.services().tables.get<CoreTables>().itemUnlock;
    int passed = 0;
    for (const auto& [position, task] : app.services().tables.get<TaskTables>().newTask) {
        SCOPED_TRACE(task.data);
        EXPECT_EQ(task.skip, 10);
        switch (task.type) {
        case TaskType::PassLevel:
            // The exchange stores the new target and yields the old one, so each pass goal must
            // ask for more than the one before.
            EXPECT_LT(std::exchange(passed, task.target), task.target);
            break;
        case TaskType::UseProps:
            // A player who has passed so many levels is at the next one, so an item unlocked there
            // may already be asked for.
            EXPECT_LE(unlocks.at(task.key.value_or(0)), passed + 1);
            break;
        case TaskType::TopScoreNum:
            EXPECT_GE(passed, 20);
            break;
        case TaskType::DesPetLevel:
            EXPECT_GE(passed, 10);
            EXPECT_EQ(task.key, 101);
            EXPECT_LE(task.target, app.services().pets.getPetLvMax(101));
            break;
        default:
            EXPECT_EQ(task.type, TaskType::HaveGold);
        }
    }
    EXPECT_EQ(passed, 120);
}

/// Rows 1 and 2 count wins, 3 and 4 yellow and green balls, and 5 balls of any colour.
constexpr const char* DAILY_ROWS = R"({"dailyTask": {
    "1": {"group": 1, "type": "passNum", "ifnumber": 2, "reward": 2, "number": 200, "activityNum": 15},
    "2": {"group": 1, "type": "passNum", "ifnumber": 4},
    "3": {"group": 2, "type": "desCancelBubble", "ifnumber": [1001, 60]},
    "4": {"group": 2, "type": "desCancelBubble", "ifnumber": [1002, 60]},
    "5": {"group": 2, "type": "desCancelBubble", "ifnumber": 500}}})";

// Writes the day's list together with the time it belongs to. The time has to lie in the current
// day, or the engine draws a new list and these ids are lost.
void setToday(TaskApp& app, const std::vector<std::string>& ids) {
    app.dao().RSET("mrRandmoTask", ids);
    app.dao().RSET("mrTaskTime", app.clock.now());
}

std::set<int> groupsOfToday(TaskApp& app) {
    std::set<int> groups;
    for (const DailyTaskRow* task : app.daily().getToDayRTask())
        EXPECT_TRUE(groups.insert(task->group).second) << "twice: " << task->group;
    return groups;
}

TEST(DailyTasks, AReportCountsForTheWholeTableOnlyWhenItConcernsToday) {
    TaskApp app(DAILY_ROWS);
    setToday(app, {"3"});
    // Row 5 counts any colour and gains 10 although it is not on today's list, because the report
    // concerns row 3, which is. The green report concerns no row of today, so row 5 does not gain
    // its 7.
    app.tasks().upDateTask({.type = TaskType::DesCancelBubble, .key = 1001, .value = 10});
    app.tasks().upDateTask({.type = TaskType::DesCancelBubble, .key = 1002, .value = 7});
    app.tasks().upDateTask({.type = TaskType::PassNum});

    EXPECT_EQ(app.dao().RGET("mrTask12003", 0), 10);
    EXPECT_EQ(app.dao().RGET("mrTask12005", 0), 10);
    EXPECT_EQ(app.dao().RGET("mrTask12004", 0), 0);
    EXPECT_EQ(app.dao().RGET("mrTask12001", 0), 0);
}

TEST(DailyTasks, ATaskComesFirstWhenReachedAndLastWhenClaimedUntilMidnight) {
    TaskApp app(DAILY_ROWS);
    setToday(app, {"3", "1", "9"});
    app.tasks().upDateTask({.type = TaskType::PassNum, .value = 2});
    const DailyTaskRow& wins = *app.daily().getToDayRTask().front();
    ASSERT_EQ(wins.id, 1);
    EXPECT_EQ(app.daily().mrTaskSuccessNum(), 1);

    EXPECT_TRUE(app.daily().claim(wins));
    EXPECT_FALSE(app.daily().claim(wins));
    EXPECT_EQ(app.coins(), 1200);
    EXPECT_EQ(app.daily().activityPoints(), 15);
    EXPECT_EQ(app.daily().getToDayRTask().back(), &wins);
    EXPECT_EQ(app.daily().mrTaskSuccessNum(), 0);

    // The check below passes true to get, so a false there is a stored value and not the fallback.
    app.daily().freeDrawUsed(30).set(true);
    // Twelve hours and a second take the clock past midnight, so the list is drawn anew with one
    // task for each of seven groups, and points and progress start over.
    app.clock.advance(12 * 3600 + 1);
    EXPECT_EQ(groupsOfToday(app).size(), 7U);
    EXPECT_EQ(app.daily().activityPoints(), 0);
    EXPECT_EQ(app.daily().progressOf(wins).reached, 0);
    EXPECT_FALSE(app.daily().checkHaveTaskForID(1));
    EXPECT_FALSE(app.daily().freeDrawUsed(30).get(true));
}

TEST(DailyTasks, ARefreshKeepsRowsThatItDrewAlreadyComplete) {
    TaskApp app(DAILY_ROWS);
    setToday(app, {"3"});
    // Both rows of group 1 are set to 4, which meets their targets of 2 and 4, so whichever the
    // refresh draws is complete.
    app.dao().RSET("mrTask12001", 4);
    app.dao().RSET("mrTask12002", 4);

    ASSERT_TRUE(app.daily().buyRefresh());
    const DailyTaskRow* complete = app.daily().getToDayRTask().front();
    EXPECT_EQ(complete->group, 1);
    ASSERT_TRUE(app.daily().claim(*complete));

    ASSERT_TRUE(app.daily().buyRefresh());
    EXPECT_EQ(groupsOfToday(app).size(), 7U);
    EXPECT_EQ(app.daily().getToDayRTask().back(), complete);

    ResourceSave(app.dao()).setCoin(499);
    const auto before = app.daily().getToDayRTask();
    EXPECT_FALSE(app.daily().buyRefresh());
    EXPECT_EQ(app.daily().getToDayRTask(), before);
}

TEST(DailyTasks, ARefreshWithEveryGroupReachedDrawsNothing) {
    TaskApp app(DAILY_ROWS);
    // One row from each group is marked as reached, while today's list holds others of the same
    // groups. The refresh then has no group left to draw for and lists just these, in the stored
    // order.
    const std::vector<std::string> reached{"15", "1", "3", "6", "9", "11", "13"};
    setToday(app, {"2", "4", "7", "10", "12", "14", "16"});
    app.dao().RSET("mrLingQuList", reached);

    ASSERT_TRUE(app.daily().buyRefresh());
    std::vector<std::string> today;
    for (const DailyTaskRow* task : app.daily().getToDayRTask())
        today.push_back(std::to_string(task->id));
    EXPECT_EQ(today, reached);
}

TEST(DailyTasks, EveryShippedDayOffersSevenGroupsWorthTheTopDraw) {
    TaskApp app;
    std::map<int, int> leastPoints;
    for (const auto& [id, task] : app.services().tables.get<TaskTables>().dailyTask) {
        const auto [place, added] = leastPoints.try_emplace(task.group, task.activityNum);
        place->second = std::min(place->second, task.activityNum);
    }
    ASSERT_EQ(leastPoints.size(), 7U);
    EXPECT_EQ(leastPoints.begin()->first, 1);
    int points = 0;
    for (const auto& [group, least] : leastPoints)
        points += least;
    // Even the poorest list, with the lowest award of each group, adds up to enough for the
    // highest draw.
    EXPECT_GE(points, DailyTasks::DRAW_TIERS.back());
}

TEST(SevenDays, ADayLastsFromTheStartAndItsUnfinishedTaskIsDroppedOnce) {
    using enum SevenDayData::State;
    TaskApp app(R"({"task": {"2000": {"ifnumber": 3}, "2001": {"type": "haveGold", "ifnumber": 2000},
                             "2002": {"ifnumber": 9}, "2003": {"ifnumber": 3}}})");
    const EpochSeconds start = app.clock.now();
    app.sevenDays().init();
    app.achievements().updateData({.level = 3});

    // Exactly one day after the start still belongs to day 1; two days and 5 s lie in day 3.
    app.clock.set(start + SECONDS_PER_DAY);
    EXPECT_EQ(app.sevenDays().isToday(), 1);
    app.clock.set(start + 2 * EpochSeconds{SECONDS_PER_DAY} + 5);
    app.wait(1.1);
    EXPECT_FALSE(app.achievements().isExistList(2001, "twoDay"));
    EXPECT_EQ(app.sevenDays().stateOf(1), Claimable);
    EXPECT_EQ(app.sevenDays().stateOf(4), Plain) << "complete, but its day has not come";
    EXPECT_EQ(app.achievements().getDayAchievementIsReceiveCount(), 1);

    // These coins bring the total to the target of 2000, but only after day 2 is over, so a
    // restart has to be bought before the claim.
    app.services().wallet.setPropData({{ItemId::COIN, 1000}});
    EXPECT_EQ(app.sevenDays().stateOf(2), RestartOffered) << "complete, but too late";
    EXPECT_TRUE(app.sevenDays().buyRestart(2));
    EXPECT_EQ(app.sevenDays().stateOf(2), Claimable);

    // This restart is bought before the step of the new day has run.
    app.clock.advance(SECONDS_PER_DAY);
    EXPECT_TRUE(app.sevenDays().buyRestart(3));
    app.restart();
    app.sevenDays().init();
    app.wait(1.1);
    EXPECT_TRUE(app.achievements().isExistList(2002, "threeDay"));
    EXPECT_FALSE(app.sevenDays().buyRestart(3));
    // Two restarts at 10 diamonds each take 60 to 40; the refused third costs nothing.
    EXPECT_EQ(app.diamonds(), 40);
}

} // namespace
} // namespace quillomo
