/*
 * Runs the effect loader for its different targets and checks which names it reports, in what
 * order and with which percentages. A run begins with loadAllEffectAsync and reports from later
 * steps, so a test starts it and then lets time pass. Saved flags, the coming level and the dice
 * decide the list. The other tests cover broken and late pictures, replaced ones, and runs that
 * overtake each other.
 */
#include "app/ui/effects/EffectStage.h"
#include "platform/animation/AnimationData.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace quillomo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class EffectLoaderTest : public EffectStage {
protected:
    // Empties both lists first, so they hold only what is reported from this call on, including
    // any late report of an earlier run.
    void start(EffectTarget target) {
        seen.clear();
        percents.clear();
        loader.loadAllEffectAsync(
            [this](int percent, const std::string& name) {
                percents.push_back(percent);
                seen.push_back(name);
            },
            target);
    }

    void run(EffectTarget target) {
        start(target);
        step(2 * STEPS_PER_SECOND);
    }

    /// What a level's run reports after the names that every level begins with.
    std::vector<std::string> tailOfLevel(const ComingLevel& level, int background) {
        dao.save("starScene", true);
        dice = {background};
        // The level must be known before the run starts, because it decides which names are
        // appended.
        loader.extraEffJudge(level);
        run(EffectTarget::MainScene);
        // Skips the first 17 names. The minimum keeps the start within the list if fewer have
        // arrived, so a failing run gives an empty tail.
        return {seen.begin() + std::min<std::ptrdiff_t>(17, std::ssize(seen)), seen.end()};
    }

    EffectLoader& loader = effects.loader();
    std::vector<int> percents;
};

TEST_F(EffectLoaderTest, TheComicComesFirstUntilItHasBeenShown) {
    run(EffectTarget::StartScene);
    EXPECT_THAT(percents, ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90, 100));
    EXPECT_EQ(seen.at(0), "start_1");
    EXPECT_TRUE(loader.library().find("effect/heart"));
    EXPECT_TRUE(loader.library().find(rows.at(4016).name));

    dao.save("starScene", true);
    run(EffectTarget::StartScene);
    // Without the comic seven names are left, and each percentage is 100 * i / 7 rounded down: 14,
    // 28, 42 and so on up to 100.
    EXPECT_THAT(percents, ElementsAre(14, 28, 42, 57, 71, 85, 100));
    run(EffectTarget::AiScene);
    // This target loads the comic even though it has been marked as shown.
    EXPECT_THAT(seen, ElementsAre("start_1", "start_2", "start_3"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(EffectLoaderTest, ALevelAddsItsPetItsSeasonAndItsElements) {
    // The pet brings petSkill2, and the background drawn picks the season: 3 gives chun here, 1
    // gives dong below. boom2 and stargood close both lists.
    EXPECT_THAT(
        tailOfLevel({.hasFightPet = true, .newElements = {10001, 2001, 7004}}, 3),
        ElementsAre("petSkill2", "chun", "DyeingBubble", "WoniuBoss", "WoniuAttack", "boom2", "stargood"));
    EXPECT_EQ(loader.getGameSceneBgNum(), 3);
    EXPECT_THAT(tailOfLevel({.isExtreme = true, .newElements = {7001}}, 1),
                ElementsAre("dong", "DyeingBubble", "LightningBubble", "BoneBubble", "SpecialTransverse",
                            "SpecialVertical", "jixian", "rewardBox", "chaojiBall", "boom2", "stargood"));
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(EffectLoaderTest, APictureThatCannotLoadIsLoggedAndCountsAsArrived) {
    folder.write("res/effect/guangbo/texture_boss.png", "not a picture");
    // Files written after start-up are picked up only by a rescan.
    resources.rescan();
    dao.save("starScene", true);
    run(EffectTarget::StartScene);
    // All seven names still arrive; a broken picture that did not count would keep the run from
    // reaching 100.
    EXPECT_EQ(seen.size(), 7);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("guangbo/texture_boss.png")));
}

TEST_F(EffectLoaderTest, AFolderDrawsFromThePictureThatItsAtlasNamesUnlessAnUpdateBringsItsOwn) {
    const std::string atlas = resources.read("res/effect/heart/texture.xml").value_or("");
    ASSERT_TRUE(atlas.starts_with("<atlas>"));
    // Position 6 lies just behind "<atlas", so the attribute lands inside the opening tag. The
    // insertion works on a copy, because the unchanged atlas is written out again below.
    folder.write("res/effect/heart/texture.xml",
                 std::string(atlas).insert(6, R"( picture="../star/texture.png")"));
    resources.rescan();
    EXPECT_EQ(loader.getFilePathAt("heart"), "res/effect/star/texture.png");
    dao.save("starScene", true);
    run(EffectTarget::StartScene);
    EXPECT_EQ(loader.library().find("effect/heart")->picture, "res/effect/star/texture.png");

    folder.write("res/effect/heart/texture_boss.xml", atlas);
    // With its own texture_boss picture and atlas in place, the folder no longer follows the
    // picture named in texture.xml.
    picture("res/effect/heart/texture_boss.png", Image(4, 4));
    EXPECT_EQ(loader.getFilePathAt("heart"), "res/effect/heart/texture_boss.png");
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(EffectLoaderTest, OnlyTheLatestRunReports) {
    dao.save("starScene", true);
    // Overtaken after three steps. Any report that still came from this run would show up among
    // the seven names below.
    start(EffectTarget::MainScene);
    step(3);
    run(EffectTarget::StartScene);
    EXPECT_THAT(seen,
                ElementsAre("paopaoboom", "bitButton", "shouzhi2", "guangbo", "star", "level", "heart"));
}

TEST_F(EffectLoaderTest, ARunWhoseFirstPictureIsLateIsStartedAgain) {
    // Loads arrive in order, so a pipe that nobody writes to holds up the pictures behind it.
    const std::string pipe = folder / picture("slow.png", Image(1, 1));
    resources.setDecodesAhead(true);
    resources.loadAsync("slow.png", {});
    resources.setDecodesAhead(false);
    // The pipe takes the place of the picture under the same name.
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);

    start(EffectTarget::AiScene);
    // One and a half seconds are enough for one timeout but not for a second, hence a single log
    // entry.
    step(STEPS_PER_SECOND * 3 / 2);
    EXPECT_EQ(log.count("资源请求超时，重新加载"), 1);

    // Opening and closing the writing end gives the blocked reader an end of file, which frees the
    // queue behind it.
    std::ofstream(pipe).close();
    // Loads finish in real time, not in steps, so this polls until the first name is in.
    while (seen.empty())
        resources.deliverLoads();
    step(2 * STEPS_PER_SECOND);
    EXPECT_THAT(seen, ElementsAre("start_1", "start_2", "start_3"));
    EXPECT_EQ(log.count("资源请求超时，重新加载"), 1);
}

} // namespace
} // namespace quillomo
