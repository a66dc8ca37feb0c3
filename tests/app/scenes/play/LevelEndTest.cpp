/*
 * Plays levels to their end and follows the winning sequence, the offers to go on after a loss,
 * and the extreme level with its stages. The rules decide a result early, but the scene shows it
 * in steps, waiting for flights, for the tail of the round and for the pause panel. The tests
 * therefore interrupt play at many points and check that one result comes out, once. The number of
 * fall cycles tells whether the same group went on or a new one was dealt.
 */
#include "app/modules/LevelSession.h"
#include "app/modules/Navigation.h"
#include "app/scenes/hud/StageBox.h"
#include "app/scenes/map/GameHallScene.h"
#include "app/scenes/play/PlayFixture.h"
#include "app/scenes/result/FailPanel.h"
#include "app/scenes/result/WinPanel.h"
#include "platform/resources/Resources.h"

#include <algorithm>
#include <array>

namespace quillomo {
namespace {

constexpr int METEOR_SOUND = 2031;
constexpr int AEROLITE_SOUND = 2032;
constexpr int HUMMINGBIRD_ROWS = 3;

/// Column 6 is full up to the line.
std::string tower() {
    // Any further ball that lands on column 6 comes to rest above the line, which is how the tests
    // below bring about a loss.
    std::string field;
    for (int row = 1; row <= topSafeHeight(6); ++row)
        field += ". . . . . S . . . . .\n";
    return field;
}

TEST(Win, TheStepsLeftBecomeBombsAndEachStarAnAeroliteBeforeTheResult) {
    PlayedLevel game(PlayedLevel::text("g b y . r . r . g b y", "collect 3 red\nlimit 4 steps"));
    game.driver.place(6);
    std::vector<WinStage> stages;
    // The condition runs again and again while the app steps, so it also serves to record the
    // stages, noting one when it differs from the last.
    game.app.waitUntil([&] {
        if (stages.empty() || stages.back() != game.state().win)
            stages.push_back(game.state().win);
        return game.state().win == WinStage::Result;
    });

    using enum WinStage;
    EXPECT_EQ(stages,
              std::vector({None, Noticed, Banner, Meteors, BombsExplode, StarsFly, Aerolites, Result}));
    EXPECT_EQ(game.app.timesPlayed(METEOR_SOUND), 3);
    EXPECT_EQ(game.app.timesPlayed(AEROLITE_SOUND), 1);
    // Three reds give 150, the three steps left 2500 each and the single aerolite another 2500: at
    // least 10150 in all.
    EXPECT_GE(game.play().rules.score().now_score(), 150 + 3 * 2500 + 2500);
    EXPECT_NE(game.app.find<WinPanel>(), nullptr);
    EXPECT_EQ(game.app.timesPlayed(PlayedLevel::WIN_SOUND), 1);
}

TEST(Win, TheResultScreensPicturesAreLoadedFromTheBannerOnAndLetGoWithThePlayScene) {
    PlayedLevel game(PlayedLevel::text("g b y . r . r . g b y", "collect 3 red\nlimit 4 steps"));
    Resources& resources = game.app.services().resources;
    const std::array pictures{"gameOver/gameOver.plist", "gameOver/win_light.png"};
    const auto loaded = [&] {
        return std::ranges::count_if(pictures,
                                     [&](const char* picture) { return resources.isLoaded(picture); });
    };
    game.driver.place(6);
    game.app.waitUntil([&] { return game.state().win == WinStage::Noticed; });
    EXPECT_EQ(loaded(), 0); // Not while the level may yet be lost.
    game.app.waitUntil([&] { return game.state().win == WinStage::Banner; });
    EXPECT_EQ(loaded(), 2);

    game.app.waitFor<WinPanel>(60);
    game.app.services().navigation.returnToMap({});
    // The pictures go with the play scene, so they are checked after the map has taken its place.
    game.app.waitFor<GameHallScene>();
    for (const char* picture : pictures)
        EXPECT_FALSE(resources.isLoaded(picture)) << picture;
}

// Notices of a win, of a spent limit and of a loss are sent again at three points of the sequence.
// No offer, second sound or extra meteor may follow, as the stage reached already settles the
// matter.
TEST(Win, NoticesThatComeLateChangeNeitherTheResultNorTheWinningSequence) {
    using enum WinStage;
    for (const WinStage stage : {Noticed, Banner, Aerolites}) {
        PlayedLevel game(PlayedLevel::text("g b y . r . r . g b y", "collect 3 red\nlimit 4 steps"));
        game.driver.place(6);
        game.app.waitUntil([&] { return game.state().win == stage; });
        // What the rules of the level tell the scene, sent as they send it.
        LevelListener& rules = *game.play().layerGameState.listener();
        int offers = 0;
        if (stage > Noticed)
            rules.noticeWin({9});
        for (const LimitKind limit : {LimitKind::Steps, LimitKind::Time})
            rules.noticeDead(limit, [&offers] { ++offers; });
        rules.noticeLose(LimitKind::Steps);
        game.app.waitFor<WinPanel>(60);
        game.app.wait(2);

        EXPECT_EQ(offers, 0) << static_cast<int>(stage);
        EXPECT_EQ(game.app.find<FailPanel>(), nullptr) << static_cast<int>(stage);
        EXPECT_EQ(game.app.timesPlayed(PlayedLevel::LOSS_SOUND), 0) << static_cast<int>(stage);
        EXPECT_EQ(game.app.timesPlayed(PlayedLevel::WIN_SOUND), 1) << static_cast<int>(stage);
        EXPECT_EQ(game.app.timesPlayed(METEOR_SOUND), 3) << static_cast<int>(stage);
    }
}

// The single step is used up while the bird is still flying, so the level could be taken for lost.
// The pauses end at different moments of the flight and the sequence. A cycle count of 1 shows
// that no further group was dealt in between.
TEST(Win, ItReachesTheResultWheneverThePausePanelIsClosedAndHoweverLateABirdArrives) {
    for (const double pause : {0.5, 1.0, 1.5, 2.0, 2.5, 3.0}) {
        PlayedLevel game(PlayedLevel::text(". . . . . . r . . . .\ng . . . r . r B . . .",
                                           "collect 1 bird\nlimit 1 steps"));
        game.driver.place(6);
        game.driver.tapPause();
        game.app.wait(pause);
        // The panel may not be there any more after the longer waits, and then there is no button
        // to tap.
        if (game.app.hasPicture("pause_exitBtn.png"))
            game.driver.tapResume();
        game.app.waitFor<WinPanel>(60);
        EXPECT_EQ(game.state().nFallCycle, 1) << pause;
    }
}

// The last bird reaches its counter behind the pause panel while the group falls, and no round's tail is left
// to bring the banner: the close orders it.
TEST(Win, ABirdThatArrivesBehindThePausePanelWhileTheGroupFallsWinsAtTheClose) {
    PlayedLevel game(
        PlayedLevel::text(". . . . . . r . . . .\ng . . . r . r B . . .", "collect 1 bird\nlimit 9 steps"));
    game.driver.tapPause();
    // The arrival is reported directly, without a flight, while the group is still in the air. The
    // win is noticed but goes no further until the panel closes.
    game.play().targetArrived(ElementId::Bird);
    game.app.wait(2);
    EXPECT_EQ(game.state().win, WinStage::Noticed);

    game.driver.tapResume();
    game.app.waitFor<WinPanel>(60);
    EXPECT_EQ(game.state().nFallCycle, 1);
    EXPECT_EQ(game.state().phases.phase(), RoundPhase::Won);
}

TEST(Win, ABirdThatArrivesInThePetPhaseDoesNotLockTheLevel) {
    PlayedLevel game(
        PlayedLevel::text(". . . . . . r . . . .\ng . . . r . r B . . .", "collect 1 bird\nlimit 9 steps"));
    game.driver.place(6);
    // The skills are queued while the round is under way, so that it passes through the pet phase,
    // where the arrival is then reported.
    game.state().tbPetSkillInventory = {21, 21, 21};
    game.app.waitUntil([&] { return game.state().phases.isPetPhase(); });
    game.play().targetArrived(ElementId::Bird);
    game.app.waitFor<WinPanel>(60);
}

TEST(Win, TheWinIsShownOnlyOnceTheTargetsFlightsHaveSettled) {
    PlayedLevel game(PlayedLevel::text("g b y . r . r . g b y", "collect 3 red\nlimit 4 steps"));
    const RoundPhases& phases = game.state().phases;
    EXPECT_FALSE(phases.flightsSettled());
    game.driver.place(6);
    // The rules call the level won as soon as the balls are counted. The scene's own stage stays
    // at None until the targets have reached their counters, so the two must not be taken for one
    // another.
    game.app.waitUntil([&] { return game.play().services.level.gameState().get() == GameState::Won; });
    EXPECT_EQ(game.state().win, WinStage::None);
    EXPECT_FALSE(phases.flightsSettled());
    game.app.waitUntil([&] { return game.state().win == WinStage::Noticed; });
    EXPECT_TRUE(phases.flightsSettled());
    EXPECT_TRUE(game.play().rules.targets().allArrived());
}

// Tasks 8 and 10 are the ones in force, and their progress is kept under 12008 and 12010. The
// range bomb removes the yellow ball without using the only step, which is left for the three
// reds.
TEST(Win, TheItemsUsedAndTheBallsRemovedCountForTheDailyTasks) {
    PlayedLevel game(PlayedLevel::text("y . . . r . r . . . .", "collect 3 red\nlimit 1 steps"));
    DAO& dao = game.app.dao();
    dao.RSET("mrRandmoTask", std::vector<std::string>{"8", "10"});
    dao.RSET("mrTaskTime", game.app.clock.now());
    game.driver.tapItem(ItemId::RANGE_BOMB);
    game.driver.tapCell({1, 1});
    game.driver.place(6);
    game.app.waitFor<WinPanel>(60);

    EXPECT_EQ(dao.RGET("mrTask12008", 0), 3) << "red balls";
    EXPECT_EQ(dao.RGET("mrTask12010", 0), 1) << "range bombs";
}

TEST(Loss, TheLastStepBringsAnOfferOfFiveMoreWhichMayBeDeclined) {
    PlayedLevel game(PlayedLevel::text("g . . . . . . . . . .", "score 9000\nlimit 1 steps"));
    game.driver.place(11);
    game.waitForReviveOffer();
    game.acceptRevive();
    EXPECT_EQ(game.limitLeft(), 5);

    for (const int column : {3, 5, 7, 9, 1})
        game.driver.place(column);
    game.waitForReviveOffer();
    // The second offer is left unanswered, and the failure panel follows by itself.
    game.app.waitFor<FailPanel>(60);
    EXPECT_FALSE(game.hasGroup());
}

TEST(Loss, AnOfferThatComesDueBehindThePausePanelWaitsForItsCloseAndHidesNothingUnderIt) {
    PlayedLevel game(PlayedLevel::text("g . . . r . r . . . .", "score 9000\nlimit 1 steps"));
    game.driver.place(6);
    game.driver.tapPause();
    game.app.wait(5);
    // The step has run out during the pause, but the offer is held back until the panel closes.
    // Showing it earlier would put two windows on top of each other.
    EXPECT_FALSE(game.offersRevive());
    EXPECT_TRUE(game.app.hasPicture("pause_exitBtn.png"));

    game.driver.tapResume();
    game.waitForReviveOffer();
    EXPECT_FALSE(game.app.hasPicture("pause_exitBtn.png"));
    game.app.waitFor<FailPanel>(60);
    EXPECT_FALSE(game.app.hasPicture("pause_exitBtn.png"));
}

// The pause panel comes up while the offer is open. Accepting adds 15 seconds at once, but neither
// group nor clock moves until the panel is closed too. The cycle count of 1 shows that the same
// group falls on.
TEST(Loss, TimeRunsOutWithTheGroupInTheAirAndAReviveBehindThePausePanelWaitsForItsClose) {
    PlayedLevel game(PlayedLevel::text("g . . . . . . . . . .", "score 9000\nlimit 2 seconds"));
    game.driver.tapItem(ItemId::RANGE_BOMB);
    game.driver.tapCell({6, 6});
    game.waitForReviveOffer();
    game.loseFocus();
    game.acceptRevive();
    EXPECT_EQ(game.fallIn(2), 0);
    EXPECT_EQ(game.limitLeft(), 15);

    game.driver.tapResume();
    EXPECT_GT(game.fallIn(1), 50);
    EXPECT_EQ(game.state().nFallCycle, 1);
    game.app.waitFor<FailPanel>(60);
}

// The pause panel lies under the offer, but what its close asks for, the fall going on, waits for the offer
// too.
TEST(Loss, TheOfferOfMoreTimeHoldsTheGroupUntilTheRevive) {
    PlayedLevel game(PlayedLevel::text("g . . . . . . . . . .", "score 9000\nlimit 2 seconds"));
    game.waitForReviveOffer();
    // This is the request that the closing panel makes, sent directly; with the offer open it must
    // have no effect.
    static_cast<GuidedPlay&>(game.driver.scene()).resumeFall();
    EXPECT_EQ(game.fallIn(2), 0);
    EXPECT_EQ(game.limitLeft(), 0);

    game.acceptRevive();
    EXPECT_GT(game.fallIn(1), 50);
    // One of the 15 seconds gained has passed while the fall was measured.
    EXPECT_EQ(game.limitLeft(), 14);
    EXPECT_EQ(game.state().nFallCycle, 1);
}

TEST(Loss, TimeThatRunsOutInAPassWaitsForTheEndOfTheRound) {
    PlayedLevel game(PlayedLevel::text("g . . . r . r . . . .", "score 9000\nlimit 1 seconds"));
    game.app.wait(0.4);
    game.driver.place(6);
    game.waitForReviveOffer();
    // The offer comes after the pass has been carried through, so the reds are already gone. The
    // landed group is used up, and the revive therefore brings a second one.
    EXPECT_EQ(game.field(), tidyPicture("g"));
    game.acceptRevive();
    game.driver.waitForGroup();
    EXPECT_EQ(game.state().nFallCycle, 2);
}

TEST(Loss, AMachineOverTheLineDoesNotStopPlay) {
    PlayedLevel game(PlayedLevel::text("g . . . . . . . . . ."));
    game.driver.replaceField(fieldFromPicture(". . . . . M- . . . . .\n" + tower()));
    game.driver.place(1);
    game.driver.waitForGroup();
    // The machine stands one row above the line and play goes on regardless, unlike with a landed
    // ball at that height.
    EXPECT_TRUE(game.play().field.tbMachine.has({6, topSafeHeight(6) + 1}));
}

TEST(Loss, ALossBehindThePausePanelTakesThePanelAway) {
    PlayedLevel game(
        "score 100\nlimit 9 steps\nstars 1 2 3\ncolors 2 red green\ngroup shape=3001 color=red\nfield\n" +
        tower());
    game.driver.place(6);
    game.driver.tapPause();
    ASSERT_TRUE(game.app.hasPicture("pause_exitBtn.png"));
    game.app.waitFor<FailPanel>(60);
    EXPECT_FALSE(game.app.hasPicture("pause_exitBtn.png"));
}

TEST(Loss, ALandingOverTheLineLosesEvenIfItWins) {
    PlayedLevel game(
        "score 100\nlimit 9 steps\nstars 1 2 3\ncolors 2 red green\ngroup shape=3001 color=red\nfield\n" +
        tower());
    // The score meets the goal before the landing, so winning and losing fall into the same round.
    // The win gets as far as Noticed and the loss prevails; the ten seconds afterwards give a
    // stray winning sequence time to show itself.
    game.play().layerGameState.setScore(100);
    game.driver.place(6);
    game.app.waitFor<FailPanel>(60);
    game.app.wait(10);

    EXPECT_TRUE(game.app.hasPicture("deadLineRed.png"));
    EXPECT_EQ(game.state().win, WinStage::Noticed);
    EXPECT_EQ(game.state().phases.phase(), RoundPhase::Lost);
    EXPECT_EQ(game.app.timesPlayed(PlayedLevel::LOSS_SOUND), 1);
    EXPECT_FALSE(game.hasGroup());
}

// Plays the extreme level with two stages: the first ends at 90000 points, and the second falls at
// speed 1.5 instead of 0.67.
class Extreme : public testing::Test {
protected:
    void setField(const std::string& picture) {
        game.driver.replaceField(fieldFromPicture(picture));
        // A shift makes the group look for its landing again.
        game.driver.shift(1);
        game.driver.shift(-1);
    }

    PlayedLevel game{"stage until 90000\ncolors 3\nshapes 1\nspeed 0.67\nrise 1 below 1\nrefill pairs3\n"
                     "stage until 99000\nspeed 1.5",
                     EXTREME_LEVEL};
};

// The dropped ball makes the column one higher than the line allows, and the hummingbird takes
// three rows off. If the line were at 10, that would be 11 - 3 = 8. The bird is a gift of the
// revive, so the two in the bag remain.
TEST_F(Extreme, AReviveOverTheLineWaitsForTheRoundAndThenSendsTheHummingbird) {
    setField(tower());
    game.driver.drop();
    game.waitForReviveOffer();
    game.acceptRevive();
    game.app.waitUntil([&] { return game.state().phases.isItemMode(); });
    game.driver.tapCell({6, 5});
    game.driver.waitForGroup();

    EXPECT_EQ(game.play().field.getHeight_GroundBall(6, true), topSafeHeight(6) + 1 - HUMMINGBIRD_ROWS);
    EXPECT_EQ(game.state().nFallCycle, 3);
    EXPECT_EQ(BagSave(game.app.dao()).num(ItemId::HUMMINGBIRD), 2);
}

TEST_F(Extreme, AStageBoxThatIsDueAtAReviveComesAfterTheHummingbirdsRound) {
    setField(tower());
    // The score completes the first stage, so its box falls due in the same round as the loss. The
    // column is already three rows lower when the box opens, which puts the hummingbird first,
    // here without a tap on any cell.
    game.play().layerGameState.setScore(90000);
    game.driver.drop();
    game.waitForReviveOffer();
    game.acceptRevive();
    game.app.waitFor<StageBox>();

    EXPECT_EQ(game.play().field.getHeight_GroundBall(6, true), topSafeHeight(6) + 1 - HUMMINGBIRD_ROWS);
    EXPECT_FALSE(game.hasGroup());
}

// The group shown as next is remembered before the bombs are ordered. They are dealt ahead of it
// without replacing it, so it turns up as soon as the five have landed.
TEST_F(Extreme, FiveSuperBombsComeBeforeThePreviewedGroupAndAHigherStageFallsFaster) {
    FallControl& fall = game.driver.scene().fall();
    const FallGroup previewed = fall.supply().next().group;
    game.driver.place(6);
    fall.markSuperBomb();
    for (int bomb = 0; bomb < GroupSupply::SUPER_BOMBS; ++bomb) {
        game.driver.waitForGroup();
        ASSERT_EQ(game.driver.group().balls().front().nColor, ElementId::SuperBomb);
        game.driver.drop();
    }
    game.driver.waitForGroup();
    EXPECT_EQ(game.driver.group().balls().front().nColor, previewed.balls.begin()->second);

    fall.liftDifficulty(1);
    game.app.wait(0.5);
    EXPECT_NEAR(game.fallIn(1), 125, 1.3);
}

} // namespace
} // namespace quillomo
