/*
 * Plays short scenes on small fields written as text, where the last line is the floor row and the
 * staged group is a single red ball. A test lands the ball, uses an item, fires a pet skill or
 * starts a monster's turn, and then compares the field with a picture. Waiting for the next group
 * means waiting for the whole round, with its passes, turns and rising rows. Tests about timing
 * look in between, while the view already shows what the field has yet to take over.
 */
#include "app/modules/LevelSession.h"
#include "app/modules/SoundManage.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/map/GameHallScene.h"
#include "platform/animation/LightningBolt.h"
#include "support/StagedField.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace quillomo {
namespace {

using enum ElementId;

// Paused stands both for an open pause panel and for a turn that holds the clock, so a test that
// sees it must know which of the two it has caused.
GameState gameState(const AppHarness& app) {
    return app.services().level.gameState().get();
}

// The red ball completes three on the floor for 150 points, or 50 a ball. The three greens stacked
// on column 1 then go in a pass of their own, for another 150 and the chain points.
TEST(Passes, AMatchIsScoredShownAndFollowedByItsChainPass) {
    TestApp app(StagedField::level());
    StagedField stage(app, "g\ng\ng\nr r . y");
    stage.place(3);
    app.waitForText("+50");
    EXPECT_TRUE(stage.play().field.tbGroundBall.has({1, 1})) << "the field keeps its balls until the commit";

    stage.waitForGroup();
    EXPECT_EQ(stage.picture(), tidyPicture(". . . y"));
    EXPECT_EQ(stage.play().rules.score().now_score(), 150 + 150 + CHAIN_POINTS);
    EXPECT_EQ(stage.play().state.tbTaskFinishBall[GreenBall], 3);
    EXPECT_TRUE(stage.play().view.matchesField());
}

// Four reds go and leave two balls that could take the bomb. The green one already carries a mark,
// so the yellow one gets it.
TEST(Passes, FourBallsEarnABombForAPlainBall) {
    TestApp app(StagedField::level());
    StagedField stage(app, "r r r . g$ y");
    stage.place(4);
    stage.waitForGroup();
    EXPECT_EQ(stage.picture(), tidyPicture(". . . . g$ y@"));
}

// The red lands between the two machines and sets off both. Green and blue vanish too because they
// have been recoloured by the time the lightning goes off; in the other order they would still
// have their old colours.
TEST(Passes, DyeingRecoloursBeforeTheOtherMachinesGoOff) {
    TestApp app(StagedField::level());
    StagedField stage(app, "y g b Md . Ml y");
    stage.place(5);
    stage.waitForGroup();
    EXPECT_EQ(stage.picture(), tidyPicture("y . . . . . y"));
}

// The ten reds break one after another from column 11 to column 2. Even when the last picture has
// gone the field still counts all ten and the stone is silent; the commit removes the balls and
// cracks the stone together.
TEST(Passes, TheCommitWaitsForTheLastStepAndACrackedStoneIsHeardThen) {
    constexpr int STONE_CRACK_SOUND = 2024;
    TestApp app(StagedField::level());
    StagedField stage(app, "S r r r r r r r r r");
    stage.place(11);
    app.waitUntil([&stage] {
        const Node* last = stage.play().view.picture(FieldLayer::Ball, {2, 1});
        return last == nullptr || !last->isVisible();
    });
    EXPECT_EQ(stage.play().field.tbGroundBall.count(), 10);
    EXPECT_EQ(app.timesPlayed(STONE_CRACK_SOUND), 0);

    stage.waitForGroup();
    EXPECT_EQ(stage.picture(), tidyPicture("S2"));
    EXPECT_EQ(app.timesPlayed(STONE_CRACK_SOUND), 1);
}

// Sound comes at steps 1, 3 and 5, while steps 2 and 4 stay silent. The bomb's pass has 1, 2 and 1
// balls in those steps, which makes four requests and three plays. In the ring it is one ball and
// then four: five requests, two plays.
TEST(Passes, EachBallOfASoundingStepAsksForTheSoundAndTheStepAfterItIsSilent) {
    constexpr int BURST_SOUND = 2034;
    struct Case {
        const char* field;
        int column;
        int asked;
        int heard;
    };
    // Four balls ring the landed one two steps later. The row bomb's pass goes by steps 1, 2, 3, 3, 4, 5.
    for (const auto& [picture, column, asked, heard] :
         {Case{"r . r\nr . r", 2, 1 + 4, 2}, Case{"g b r- r . y", 5, 1 + 2 + 1, 3}}) {
        TestApp app(StagedField::level());
        StagedField stage(app, picture);
        stage.place(column);
        stage.waitForGroup();
        EXPECT_EQ(stage.picture(), tidyPicture("")) << picture;
        EXPECT_EQ(app.services().sound.timesAsked(BURST_SOUND), asked) << picture;
        // Requests of one step come at one instant, and the sound is heard once for them.
        EXPECT_EQ(app.timesPlayed(BURST_SOUND), heard) << picture;
    }
}

TEST(Passes, PopUpsAndFlightsKeepToTheFieldOnEveryScreenWidth) {
    for (const float width : {640.F, 852.F}) {
        TestApp app(StagedField::level("score 99000", {.width = width}));
        StagedField stage(app, "r? g g Ml");
        const PlayLayers& layers = stage.play().layers;
        stage.place(5);
        EXPECT_EQ(app.waitFor<LightningBolt>().parent(), &layers.sprGroundBallNode);
        app.waitForText("+200");
        EXPECT_NEAR(app.findText("+200")->worldPosition().x, layers.getGroundBallWorldPos({4, 1}).x, 1);

        const auto& flying = layers.sprFinishConditionNode.children();
        app.waitUntil([&flying] { return !flying.empty(); });
        // The position is copied at each step because the picture is gone once it has arrived. The
        // last copy may be a step short of the item box, which is why the comparison allows 20
        // points.
        Vec2 box = flying.front()->worldPosition();
        EXPECT_NEAR(box.x, layers.getGroundBallWorldPos({1, 1}).x, 1);
        for (; !flying.empty(); app.step())
            box = flying.front()->worldPosition();
        const ItemBar& bar = stage.scene().itemBar();
        const auto isAtBox = [&](int slot) { return std::abs(bar.worldPositionOf(slot).x - box.x) < 20; };
        EXPECT_TRUE(std::ranges::any_of(std::array{1, 2, 3, 4, 5}, isAtBox)) << width;
    }
}

// The exit of the pause panel, in the very step that a pass behind it takes hit points off a monster, leaves
// the pass nothing to show them on.
TEST(Passes, StopWithTheLevelThatIsLeftWhileTheyHurtAMonster) {
    const auto playBehindThePanel = [](AppHarness& app) {
        auto stage = std::make_unique<StagedField>(app, ". . . . . X1\nr- r");
        stage->place(3);
        stage->tapPause();
        return stage;
    };
    // The first run only counts the steps until the monster loses hit points. The second repeats
    // the same play and times the release of the exit button by that count, so it depends on both
    // runs going alike.
    int steps = 0;
    {
        TestApp app(StagedField::level());
        const auto stage = playBehindThePanel(app);
        const MonsterRecord& monster = stage->play().field.tbMonsterList.at(1);
        for (; monster.nCurHP == monster.nHP; ++steps)
            app.step();
    }
    // Two steps are taken off the count for the press and the release, so a smaller count would
    // give a negative number of steps.
    ASSERT_GE(steps, 2);
    TestApp app(StagedField::level());
    const auto stage = playBehindThePanel(app);
    const Vec2 exit = app.findPicture("pause_exitBtn.png")->worldBounds().centre();
    app.press(exit);
    app.step(steps - 2);
    app.release(exit);
    app.waitFor<GameHallScene>();
}

TEST(TargetFlights, EveryCountedTargetReachesItsCounter) {
    const struct {
        const char* what;
        const char* goal;
        const char* picture;
    } cases[] = {
        {"the ball of a triggered machine", "collect 2 red", "y y . M@"},
        {"a ball under a fuzzball that the match broke", "collect 1 green 1 fuzzball", "gF r@ . r"},
        {"a freed bird", "collect 1 bird", "B r . r"},
        {"a dead monster", "collect 1 slime 1 red", ". . . . . X1\nr- r"},
    };
    // The goals can't be met by the landed ball alone: the first asks for two reds, and the second
    // has to come from the machine. A target that got lost on its way would leave the banner out,
    // and the wait would end in an exception.
    for (const auto& [what, goal, picture] : cases) {
        TestApp app(StagedField::level(goal));
        StagedField stage(app, picture, {.hp = 10});
        stage.place(3);
        EXPECT_NO_THROW(app.waitUntil([&stage] { return stage.play().state.win == WinStage::Banner; }))
            << what;
    }
}

TEST(TargetFlights, ARewardBoxBringsAFreeItem) {
    TestApp app(StagedField::level());
    StagedField stage(app, "r? r");
    ItemBar& bar = stage.scene().itemBar();
    // The stock is used up first, so an item that is available afterwards must have come out of
    // the box. Which one it is does not matter, hence the count over the slots.
    for (const int item : ITEM_SLOTS)
        bar.useItem(item);
    stage.place(3);
    app.wait(2);
    EXPECT_EQ(std::ranges::count_if(ITEM_SLOTS, [&bar](int item) { return bar.checkIsEnough(item); }), 1);
}

// Items with a cell wait for a tap on it; the others act at once. The range bomb spares the
// machine in its range, and the same-colour bomb leaves the green that sits under a fuzzball. The
// rainbow fills the gap beside two greens and completes three. Adsorption pulls the hanging green
// down into column 2, next to two more.
TEST(ItemEffects, ActOnTheFieldAndCostNoStep) {
    const struct {
        int item;
        std::optional<Cell> target;
        const char* before;
        const char* after;
    } cases[] = {
        {ItemId::RANGE_BOMB, Cell{2, 1}, "gI Md S y", ". Md . y"},
        {ItemId::SAME_COLOR_BOMB, Cell{1, 1}, "gI y gF y g", ". y gF y"},
        {ItemId::RAINBOW, Cell{3, 1}, "g g . b y", ". . . b y"},
        {ItemId::HUMMINGBIRD, {}, "y\nS\ng b", "y"},
        {ItemId::ADSORPTION, {}, "y g\nb . g g", "y\nb"},
    };
    for (const auto& [item, target, before, after] : cases) {
        TestApp app(StagedField::level());
        StagedField stage(app, before);
        stage.tapItem(item);
        if (target)
            stage.tapCell(*target);
        // Before the fuzzballs jump.
        app.waitUntil([&stage] { return stage.scene().actions().passes.isRunning(); });
        app.waitUntil([&stage] { return !stage.scene().actions().passes.isRunning(); });
        EXPECT_EQ(stage.picture(), tidyPicture(after)) << item;

        stage.waitForGroup();
        EXPECT_EQ(BagSave(app.dao()).num(item), 0) << item;
        EXPECT_EQ(stage.play().rules.limit().left(), 30) << item;
    }
}

TEST(ItemEffects, TheHammerHurtsEveryMonster) {
    TestApp app(StagedField::level());
    // The monsters stand in columns 6 and 9, well away from the balls, so what they lose comes
    // from the item itself and not from a match.
    StagedField stage(app, "y g . . . X1 . . X1\nb");
    stage.tapItem(ItemId::ADSORPTION);
    stage.waitForGroup();
    for (const int key : {1, 2})
        EXPECT_EQ(stage.play().field.tbMonsterList.at(key).nCurHP, 10);
}

TEST(PetSkills, StrikeAfterTheirFlightAndDoNotStartTheClockBehindThePausePanel) {
    constexpr int ONE_ROW = 24;
    TestApp app(StagedField::level());
    StagedField stage(app, "g b y");
    // The falling group is taken away so that the skill acts alone and no landing can change the
    // field.
    stage.scene().fall().cleanFallBall();
    ASSERT_TRUE(stage.scene().actions().petSkills.petSkillEnable(ONE_ROW));
    app.wait(2.1);
    EXPECT_EQ(gameState(app), GameState::Paused);
    EXPECT_FALSE(stage.scene().actions().passes.isRunning());

    // The skill strikes behind the panel and empties the field, but the end of its turn must not
    // start the clock while the panel is open.
    stage.tapPause();
    app.wait(2);
    EXPECT_EQ(stage.picture(), tidyPicture("."));
    EXPECT_EQ(gameState(app), GameState::Paused);
}

// With num = 2 the monsters leave two balls more than the three that were there, red included, and
// two obstacles. Both bombs on the floor are gone as well. The clock runs again only when the last
// of the turns is over.
TEST(MonsterTurns, EachKindDoesItsMischiefWhileTheClockStands) {
    TestApp app(StagedField::level());
    StagedField stage(app, ". X2 . . X4 . . X3\n. . . . . . . . . y@ b-", {.hp = 20, .num = 2});
    stage.place(11);
    app.wait(2);
    EXPECT_EQ(gameState(app), GameState::Paused);

    stage.waitForGroup();
    const Field& field = stage.play().field;
    EXPECT_EQ(field.tbGroundBall.count(), 3 + 2);
    EXPECT_EQ(field.tbObstacle.count(), 2);
    EXPECT_TRUE(field.tbBomb.empty());
    EXPECT_EQ(gameState(app), GameState::Playing);
    EXPECT_TRUE(stage.play().view.matchesField());
}

TEST(MonsterTurns, DoNotStartTheClockBehindThePausePanel) {
    TestApp app(StagedField::level());
    StagedField stage(app, ". X4\n.");
    stage.place(9);
    app.wait(1);
    stage.tapPause();
    app.wait(5);
    // The obstacle shows that the turn did finish behind the panel, so the clock standing still is
    // the panel's doing.
    EXPECT_EQ(stage.play().field.tbObstacle.count(), 1);
    EXPECT_EQ(gameState(app), GameState::Paused);
}

// The pause panel, opened and closed again while a monster acts or the pet's skill flies, leaves the clock to
// the turn, which lets it run once it is done.
TEST(Turns, APauseThatClosesDuringThemLeavesTheClockStanding) {
    constexpr int ONE_ROW = 24;
    const struct {
        RoundPhase turn;
        const char* field;
        std::function<void(StagedField&)> start;
    } cases[] = {
        {RoundPhase::Monsters, ". X4\n.", [](StagedField& stage) { stage.place(9); }},
        {RoundPhase::PetSkill, "g b y",
         [](StagedField& stage) {
             stage.scene().fall().cleanFallBall();
             ASSERT_TRUE(stage.scene().actions().petSkills.petSkillEnable(ONE_ROW));
         }},
    };
    for (const auto& turn : cases) {
        TestApp app(StagedField::level());
        StagedField stage(app, turn.field);
        turn.start(stage);
        // The panel is opened after the turn has stopped the clock; opened earlier, its own pause
        // would satisfy this wait and the turn might not have begun.
        app.waitUntil([&app] { return gameState(app) == GameState::Paused; });
        stage.tapPause();
        stage.tapResume();
        EXPECT_EQ(gameState(app), GameState::Paused) << static_cast<int>(turn.turn);
        EXPECT_EQ(stage.play().state.phases.phase(), turn.turn);
        app.waitUntil([&app] { return gameState(app) == GameState::Playing; });
    }
}

// A turn ends by letting the clock run, which would overwrite a win or a loss that came during it.
// The obstacle is laid all the same, but the state keeps what was decided.
TEST(MonsterTurns, LeaveADecidedLevelDecided) {
    for (const GameState decided : {GameState::Won, GameState::Over}) {
        TestApp app(StagedField::level());
        StagedField stage(app, ". X4\n. . . . . g");
        stage.scene().fall().cleanFallBall();
        stage.play().setGameState(decided);
        bool isOver = false;
        stage.scene().actions().monsters.monster1Behavior([&isOver] { isOver = true; });
        app.waitUntil([&isOver] { return isOver; });
        EXPECT_EQ(stage.play().field.tbObstacle.count(), 1);
        EXPECT_EQ(gameState(app), decided);
    }
}

TEST(MonsterTurns, AFuzzballJumpsToTheBallBesideIt) {
    TestApp app(StagedField::level());
    StagedField stage(app, "gF y");
    stage.place(6);
    stage.waitForGroup();
    EXPECT_EQ(stage.picture(), tidyPicture("g yF . . . r"));
}

// Two rows push up from below. The yellow ball ends on top of them in the third row, while the red
// in column 9 has empty cells under it and drops back to the floor.
TEST(RisingFloor, RowsRiseAndWhatTheyLeaveHangingFalls) {
    TestApp app(StagedField::level("score 99000\nrise 2 below 3\nrefill\ng b . . . . . . . . .\n"));
    StagedField stage(app, "y");
    stage.place(9);
    stage.waitForGroup();
    EXPECT_EQ(stage.picture(), tidyPicture("y\ng b\ng b . . . . . . r"));
    EXPECT_TRUE(stage.play().view.matchesField());
}

TEST(RisingFloor, ARowsBombShowsOnceTheRowHasRisen) {
    TestApp app(StagedField::level("score 99000\nrise 1 below 3\nrefill\ng- b . . . . . . . . .\n"));
    StagedField stage(app, "y");
    stage.place(9);
    const FieldView& view = stage.play().view;
    // Row 0 lies below the floor, where a new row waits to rise. Its balls are drawn there
    // already, but the bomb appears first when the ball has reached row 1.
    app.waitUntil([&view] { return view.picture(FieldLayer::Ball, {1, 0}) != nullptr; });
    EXPECT_EQ(view.picture(FieldLayer::Bomb, {1, 0}), nullptr);
    stage.waitForGroup();
    EXPECT_NE(view.picture(FieldLayer::Bomb, {1, 1}), nullptr);
    EXPECT_TRUE(view.matchesField());
}

} // namespace
} // namespace quillomo
