/*
 * Starts the app with chosen tables, saves, platforms and clock times, then reads back what
 * start-up and the running steps left in the save, the audio, the random source and the native
 * calls. The feature list at the end needs no app and works on tables and a DAO built in place.
 */
#include "app/data/CoreTables.h"
#include "app/data/SaveViews.h"
#include "app/modules/FunConfiguration.h"
#include "app/modules/OnlineParams.h"
#include "base/RandomGenerator.h"
#include "support/TestApp.h"

namespace quillomo {
namespace {

// The two prop lists pair up by index. 5001 stands twice, with 9 and then 2, and ends as 2: the
// later count replaces the earlier one and is not added to it.
constexpr const char* FIRST_VALUES = R"({"init": {"1":
    {"ap": 25, "coin": 700, "diamond": 8, "prop_id": [5001, 5003, 5001], "prop_count": [9, 1, 2]}}})";

TEST(MyApp, AFirstRunStartsWithTheValuesOfTheDataFile) {
    TestApp app({.tables = FIRST_VALUES});
    const ResourceSave resource(app.dao());
    EXPECT_EQ(resource.ap(), 25);
    EXPECT_EQ(resource.coin(), 700);
    EXPECT_EQ(resource.diamond(), 8);
    EXPECT_EQ(maximumCoin(app.dao()).get(0), 700);
    EXPECT_EQ(BagSave(app.dao()).num(5001), 2);
    EXPECT_EQ(BagSave(app.dao()).num(5003), 1);
    EXPECT_FALSE(SectionSave(app.dao()).exists());
}

TEST(MyApp, ALaterRunAddsOnlyWhatIsMissing) {
    // The save holds resources but no bag, so the coins stay at 2 while the bag is filled from the
    // table.
    TestApp app({.save = R"({"Resource": {"ap": 1, "coin": 2, "diamond": 3}})", .tables = FIRST_VALUES});
    EXPECT_EQ(ResourceSave(app.dao()).coin(), 2);
    EXPECT_EQ(BagSave(app.dao()).num(5003), 1);

    // An emptied bag is not a missing one, so the restart must not fill it again.
    BagSave(app.dao()).setEmpty();
    app.restart();
    EXPECT_FALSE(BagSave(app.dao()).hasEntry(5003));

    app.restart([&app] { app.folder.write(".state.txt", "nonsense"); });
    EXPECT_EQ(ResourceSave(app.dao()).coin(), 700);
}

TEST(MyApp, AppliesTheSavedSoundSwitches) {
    TestApp app({.save = R"({"MenuOff": {"audioOff": false, "musicOff": true}})"});
    // The switches work against their names: audioOff false silences the effects, and musicOff
    // true leaves the music at 1.
    EXPECT_EQ(app.audio().effectsVolume, 0);
    EXPECT_EQ(app.audio().musicVolume, 1);
}

TEST(MyApp, ReseedsEachSecondWithTheLastDigitsOfTheTimeInReverse) {
    TestApp app;
    // The last three digits are read backwards: 123 gives 321, 900 gives 009 and so 9, and 000
    // gives 0.
    for (const auto& [digits, seed] : {std::pair{123, 321U}, {900, 9U}, {0, 0U}}) {
        for (int i = 0; i < STEPS_PER_SECOND; ++i) {
            app.clock.set(1'800'000'000 + digits);
            app.step();
        }
        EXPECT_EQ(app.services().random.draw(1'000'000), SeededGenerator(seed).draw(1'000'000)) << digits;
    }
}

TEST(MyApp, ThePlatformDecidesOnOnlineParametersAndFeedback) {
    using enum PlatformName;
    for (const PlatformName platform : {Linux, Android, Ios, Windows, Mac}) {
        SCOPED_TRACE(static_cast<int>(platform));
        TestApp app({.settings = {.platform = platform}});
        EXPECT_EQ(app.services().online.hasActivityCenter(), platform != Windows);
        app.wait(301);
        EXPECT_EQ(app.native.calls.count("syncFeedback"), platform == Android || platform == Ios ? 2 : 0);
    }
}

TEST(FunConfiguration, ListsTheSwitchedOnFeaturesOfOnePositionByWeight) {
    // Each row is id, position, weight. Row 3 belongs to another position and row 4 has no saved
    // funtag_4, which leaves 2 with weight 10 ahead of 1 with weight 30.
    const CoreTables tables{.unlockFeature = {{1, 1, 30}, {2, 1, 10}, {3, 2, 5}, {4, 1, 20}}};
    DAO dao;
    for (const char* flag : {"funtag_1", "funtag_2", "funtag_3"})
        dao.save(flag, true);

    const auto places = getConfigList(tables, dao, FunConfigurationCode::MainLeftTop);
    ASSERT_EQ(places.size(), 2U);
    EXPECT_EQ(places.at(0).id, 2);
    EXPECT_EQ(places.at(1).id, 1);
}

} // namespace
} // namespace quillomo
