/*
 * Plays short levels through the PlayedLevel fixture and checks what a pause holds back and what
 * it lets go on: the fall, the clock, the passes, the items and the touch delay. A typical test
 * pauses, lets time pass in the app and compares the group, the limit or the save with what they
 * were before. The later tests use the panel's own buttons, which lead to a replay, the map or the
 * settlement.
 */
#include "app/modules/LevelSession.h"
#include "app/scenes/map/GameHallScene.h"
#include "app/scenes/play/PlayFixture.h"
#include "app/scenes/prelevel/ExtremeReady.h"
#include "app/scenes/prelevel/ReadyScene.h"
#include "app/scenes/result/ExtremePanel.h"

namespace quillomo {
namespace {

/// Taps a button and gives what it opens or closes the time to do so.
void choose(PlayedLevel& game, const char* picture) {
    game.app.tapPicture(picture);
    game.app.wait(1);
}

TEST(Pause, ItHoldsTheGroupAndTheClockAndAsksForAnAdvertEachTime) {
    PlayedLevel game(PlayedLevel::text("g . . . . . . . . . .", "score 9000\nlimit 60 seconds"));
    game.driver.tapPause();
    // A shift under the panel is ignored, so the centre stays in column 6.
    game.driver.shift(2);
    EXPECT_EQ(game.fallIn(3), 0);
    EXPECT_EQ(game.driver.group().centre().nColumn, 6);
    EXPECT_EQ(game.limitLeft(), 60);

    game.driver.tapResume();
    // Two seconds at 1000 / 18 points a second make about 111 points; a fall that caught up on the
    // paused time would be far outside the tolerance.
    EXPECT_NEAR(game.fallIn(2), 2 * PlayedLevel::USUAL_SPEED, 1.2);
    EXPECT_EQ(game.limitLeft(), 58);

    // Losing focus opens the panel just as the button does, and brings the second advert request.
    game.loseFocus();
    game.app.step();
    EXPECT_TRUE(game.app.hasPicture("pause_exitBtn.png"));
    EXPECT_EQ(game.app.native.calls.count("showInterstitialAd"), 2);
}

TEST(Pause, TheBackKeyNeitherPausesPlayNorClosesThePanel) {
    PlayedLevel game(PlayedLevel::text("g . . . . . . . . . ."));
    game.app.pressBack();
    EXPECT_GT(game.fallIn(1), 0);
    EXPECT_FALSE(game.app.hasPicture("pause_exitBtn.png"));

    game.driver.tapPause();
    game.app.pressBack();
    game.app.wait(1);
    EXPECT_TRUE(game.app.hasPicture("pause_exitBtn.png"));
    EXPECT_EQ(game.fallIn(1), 0);
}

TEST(Pause, PassesGoOnBehindItButTheNextGroupWaitsAndNoItemCanStartInAPass) {
    PlayedLevel game(PlayedLevel::text("g . . . r . r . . . ."));
    // The red ball lands in column 6, between the reds in columns 5 and 7, and the three vanish,
    // so the taps below come while passes are running.
    game.driver.place(6);
    game.driver.tapPause();
    game.driver.tapResume();
    game.driver.tapItem(ItemId::HUMMINGBIRD);
    EXPECT_FALSE(game.state().phases.isItemMode());

    game.driver.tapPause();
    // Long enough for the passes to end and leave the green ball alone, yet round 2 starts only
    // after the resume.
    game.app.wait(5);
    EXPECT_EQ(game.field(), tidyPicture("g"));
    EXPECT_FALSE(game.hasGroup());
    game.driver.tapResume();
    game.driver.waitForGroup(1);
    EXPECT_EQ(game.state().nFallCycle, 2);
}

TEST(Pause, AResumeDoesNotCutShortTheNewGroupsTouchDelay) {
    PlayedLevel game(PlayedLevel::text("g . . . . . . . . . ."));
    game.driver.place(6);
    game.app.waitUntil([&game] { return game.state().nFallCycle == 2; });
    // Pausing and resuming as soon as round 2 begins puts both inside the touch delay, so the item
    // tap is still refused and the bag keeps its two.
    game.driver.tapPause();
    game.driver.tapResume();
    game.driver.tapItem(ItemId::HUMMINGBIRD);
    game.app.wait(1);
    EXPECT_EQ(BagSave(game.app.dao()).num(ItemId::HUMMINGBIRD), 2);
    EXPECT_TRUE(game.driver.canSteer());
}

TEST(PausePanel, AReplayThatIsClosedLeavesThePauseAndOneThatStartsKeepsTheColours) {
    PlayedLevel game(PlayedLevel::text("g . . . . . . . . . ."));
    const LevelColors colors = game.play().layerGameState.provider().colors();
    const int stamina = ResourceSave(game.app.dao()).ap();
    // Uses up one of the 20 steps, so that the 20 left after the replay prove a fresh start.
    game.driver.place(6);
    game.driver.waitForGroup();
    game.driver.tapPause();
    choose(game, "pause_replayBtn.png");
    // Closing the ready scene returns to a game that is still paused and moves again only on
    // resume.
    choose(game, "com_closeBtn.png");
    EXPECT_EQ(game.app.find<ReadyScene>(), nullptr);
    EXPECT_EQ(game.fallIn(1), 0);
    game.driver.tapResume();
    EXPECT_GT(game.fallIn(1), 0);

    game.driver.tapPause();
    choose(game, "pause_replayBtn.png");
    game.app.tapPicture("ready_startBtn.png");
    game.driver.waitForGroup();
    EXPECT_EQ(game.limitLeft(), 20);
    EXPECT_EQ(game.app.services().level.tbPreFighttingSelectedProps().tbColor, colors);
    // Stamina was read after the first start, so the 5 points are the price of the one replay that
    // started; the closed one cost nothing.
    EXPECT_EQ(ResourceSave(game.app.dao()).ap(), stamina - 5);
}

TEST(PausePanel, ExitLeadsToTheMapAndRecordsNothing) {
    PlayedLevel game(PlayedLevel::text("g . . . r . r . . . ."));
    const std::vector<int> stars = SectionSave(game.app.dao()).all();
    const int stamina = ResourceSave(game.app.dao()).ap();
    game.driver.place(6);
    game.driver.tapPause();
    // Leaving after a ball was placed counts as neither a win nor a loss.
    game.app.tapPicture("pause_exitBtn.png");
    game.app.waitFor<GameHallScene>();
    EXPECT_EQ(SectionSave(game.app.dao()).all(), stars);
    EXPECT_EQ(ResourceSave(game.app.dao()).ap(), stamina);
    EXPECT_EQ(game.app.timesPlayed(PlayedLevel::LOSS_SOUND), 0);
}

TEST(PausePanel, InTheExtremeModeItOffersANewGameAndExitsToTheSettlement) {
    PlayedLevel game("stage until 90000\ncolors 3\nshapes 1\nspeed 0.67\nrise 1 below 1\nrefill pairs3",
                     EXTREME_LEVEL);
    game.driver.tapPause();
    choose(game, "pause_replayBtnForSuper.png");
    EXPECT_NE(game.app.find<ExtremeReady>(), nullptr);
    // The pause panel must still be there once the offer is closed, since its exit button is
    // tapped next.
    choose(game, "com_closeBtn.png");
    choose(game, "pause_exitBtn.png");
    EXPECT_NE(game.app.find<ExtremePanel>(), nullptr);
    EXPECT_FALSE(game.hasGroup());
}

} // namespace
} // namespace quillomo
