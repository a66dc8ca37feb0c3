/*
 * Runs the level's display layer with its real rules and tables in a scene that has no field.
 * BareLevel stands in for the play scene: it steps the clock, receives the layer's notices and
 * writes each one into a list, so a test can compare what was reported and in which order.
 * Callbacks handed to the layer write into the same list. The tests go through the opening window,
 * the revive offer, the pay-out after a win, the stages of the extreme mode and the super bombs.
 */
#include "app/scenes/hud/GameStateLayer.h"

#include "app/modules/LevelSession.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/scenes/hud/StageBox.h"
#include "app/scenes/hud/TargetWindow.h"
#include "support/PlayDriver.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillomo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 ANYWHERE{384, 300};

/// A play scene without a field, which notes what it is told.
class BareLevel final : public Scene, public LevelListener {
public:
    // The members are built in the order of their declaration, so params and rules exist before
    // the layer that takes them. The scene registers as listener only in the body, when the list
    // of notes exists too.
    BareLevel(Services& services, int level)
        : Scene(services.director), params{.level = level},
          rules(services.tables.get<LevelTables>(), params, services.level.gameState()),
          layer(add<GameStateLayer>(services, rules, params)) {
        layer.setParentScene(*this, *this);
        // As the play scene steps the limit's clock.
        layer.everyStep([this] {
            // Only a time level has a clock to tick. The tick comes before updateLimit, so the
            // limit is refreshed after the second has been taken off.
            if (rules.limit().kind() == LimitKind::Time)
                layer.showClockTick(rules.tickClock());
            layer.updateLimit();
        });
        layer.showGameTarget(noting("start"));
    }

    // The text is copied into the callback, but the scene is held by pointer, so the callback must
    // not outlive the scene.
    Callback noting(const std::string& what) {
        return [this, what] { heard.push_back(what); };
    }
    // Empties the list as it returns it, so each check sees only what came since the last one.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    void callfuncAfterTargetFrameMoveAway() override { heard.emplace_back("window gone"); }
    void LoadGuide() override { heard.emplace_back("guide"); }
    void noticeNormal() override { heard.emplace_back("normal"); }
    void noticeWin(WinNotice notice) override { heard.push_back("win " + std::to_string(notice.nStep)); }
    // Makes the revive offer appear at once, with nothing played before it.
    void noticeDead(LimitKind /*limit*/, Callback showResurrection) override { showResurrection(); }
    void noticeLose(LimitKind /*limit*/) override { heard.emplace_back("lose"); }
    void revive() override { heard.emplace_back("revive"); }
    void markSuperBomb() override { heard.emplace_back("super bombs"); }
    void liftDifficulty(int /*stages*/) override { heard.emplace_back("lift"); }
    // No test expects this note, so a call to it breaks whichever exact comparison comes next.
    void winAeroliteBehavior() override { heard.emplace_back("stray aerolite"); }

    PreLevelParams params;
    LevelRules rules;
    GameStateLayer& layer;
    std::vector<std::string> heard;
};

// The goal may hold further lines, which is how the tests add their limit.
HarnessOptions levelWith(const std::string& goal) {
    return withLevel(1, goal + "\n stars 100 2000 3000 \n colors 3 \n field \n 1 1 1 S . . . . . . .");
}

// Returns once the target window is gone and drops the notes of the opening, so that a test starts
// with an empty list.
BareLevel& startLevel(TestApp& app, int level = 1) {
    auto& scene = app.show<BareLevel>(level);
    app.waitUntil([&app] { return app.find<TargetWindow>() == nullptr; });
    scene.heard.clear();
    return scene;
}

TEST(GameStateLayer, TheTargetWindowGoesByItselfOrAtATapAndStartsTheLevelOnce) {
    for (const char* goal : {"score 1700", "collect 7 red 1 stone"}) {
        for (const bool tapped : {false, true}) {
            TestApp app(levelWith(std::string(goal) + "\n limit 9 steps"));
            auto& scene = app.show<BareLevel>(1);
            EXPECT_FALSE(app.hasPicture("score_7.png"));
            if (tapped) {
                app.tap(ANYWHERE);
                EXPECT_FALSE(scene.heard.empty());
            }
            app.wait(5);
            // The exact list shows that each step happened once, even when the tap and the
            // window's own timer could both have closed it.
            EXPECT_THAT(scene.heard, ElementsAre("window gone", "start", "guide"));
            EXPECT_EQ(app.find<TargetWindow>(), nullptr);
            EXPECT_TRUE(app.hasPicture("score_7.png") || app.hasPicture("obstacle_stone_3.png"));
        }
    }
}

TEST(GameStateLayer, ATimeLevelsClockWaitsForTheSignalAndEndsInTheReviveOffer) {
    TestApp app(levelWith("score 1700 \n limit 12 seconds"));
    auto& scene = app.show<BareLevel>(1);
    app.tap(ANYWHERE);
    // The second tap must not cut the signal short: after 1.5 seconds only the window has gone,
    // and the level starts within the next half second with its 12 seconds untouched.
    app.tap(ANYWHERE);
    app.wait(1.5);
    EXPECT_THAT(scene.takeHeard(), ElementsAre("window gone"));
    app.wait(0.5);
    EXPECT_THAT(scene.takeHeard(), ElementsAre("start", "guide"));
    EXPECT_EQ(scene.rules.limit().left(), 12);
    EXPECT_TRUE(app.hasPicture("tips_time_txt.png"));

    app.wait(12.5);
    EXPECT_EQ(app.timesPlayed(2036), 11);
    app.tapPicture("tips_btn.png");
    app.waitUntil([&scene] { return !scene.heard.empty(); });
    EXPECT_THAT(scene.takeHeard(), ElementsAre("revive"));
    EXPECT_EQ(scene.rules.limit().left(), 15);

    // Nobody taps this time. The 15 seconds run out, and within the 12 after them the unanswered
    // end turns into a loss.
    app.wait(15 + 12);
    EXPECT_THAT(scene.heard, ElementsAre("lose"));
}

TEST(GameStateLayer, AWonTargetLevelHoldsTheNextRoundAndPaysOutItsSteps) {
    TestApp app(levelWith("collect 2 red \n limit 4 steps"));
    BareLevel& scene = startLevel(app);
    GameStateLayer& layer = scene.layer;
    const ElementCounts reds{{ElementId::RedBall, 4}};
    // Filled in field by field: GCC 12 takes a nested designated initializer of these maps for an
    // uninitialised read at -O2.
    ScoreEvent pass;
    pass.tbScore.tbNormalElimBall = reds;
    pass.tbScore.nSpecial = 1;
    pass.tbEliminate = reds;
    // Four red balls are worth 210 and the special one 200. The kill count takes in both, 4 + 1.
    EXPECT_EQ(layer.setAllData(pass).points, 410);
    EXPECT_EQ(app.dao().RGET("killCount", 0), 5);
    // The removed balls already meet the target, so the level is won and this callback must never
    // be heard, here or later.
    layer.nextFall(scene.noting("next round"));
    // As the play scene takes a red copy's arrival.
    const auto arrive = [&scene, &layer] {
        const RoundNotice notice = scene.rules.EliminateBallId(ElementId::RedBall);
        layer.showArrival(ElementId::RedBall);
        layer.tell(notice);
    };
    arrive();
    EXPECT_THAT(scene.heard, IsEmpty());
    // The target asks for two, so the second arrival brings the notice, which carries the 4 steps
    // left.
    arrive();
    EXPECT_THAT(scene.takeHeard(), ElementsAre("win 4"));
    EXPECT_TRUE(app.hasPicture("eliminate_over.png"));

    layer.showGamePass(scene.noting("banner"));
    app.wait(3);
    layer.passReward();
    layer.AllClearnEffect(scene.noting("all clean"), true);
    app.wait(1);
    const auto stars = layer.superBoomMode({{10, 20, 30}, scene.noting("aerolites")});
    // The stars come back at once, from the outside in, at 85 percent of the screen's height; the
    // aerolites follow while the test waits.
    EXPECT_THAT(stars, ElementsAre(Vec2(10, 1136 * 0.85F), Vec2(30, 1136 * 0.85F), Vec2(20, 1136 * 0.85F)));
    app.wait(5);
    EXPECT_THAT(scene.heard, ElementsAre("banner", "all clean", "aerolites"));
    // The pass gave 410 and the 4 steps pay 2500 each, which makes 10410; the calls in between add
    // the other 5000.
    EXPECT_TRUE(app.hasText("15410"));
    EXPECT_EQ(app.timesPlayed(2042), 1);
}

TEST(GameStateLayer, AStageEndsWithABoxWhoseSecondTapStartsTheNextRound) {
    TestApp app(
        withLevel(EXTREME_LEVEL, R"(stage until 100
                                            colors 2
                                            rise 1 below 9
                                            refill
                                            1 1 1 1 1 2 2 2 2 2 2
                                            stage until 200
                                            colors 4
                                            speed 2)",
                  {.save = R"({"highestScore": 50})", .tables = R"({"chest_fall": {"1": {"count": 77}}})"}));
    BareLevel& scene = startLevel(app, EXTREME_LEVEL);
    // A score of 100 reaches the end of the first stage and also beats the saved record of 50,
    // which EliminateOver announces.
    scene.layer.setScore(100);
    scene.layer.EliminateOver();
    EXPECT_TRUE(app.hasPicture("surpass_1.png"));
    scene.layer.nextFall(scene.noting("next round"));
    // The new stage is in force at once, with its 4 colours, but the next round is held back until
    // the box is closed.
    EXPECT_THAT(scene.takeHeard(), ElementsAre("normal", "lift"));
    EXPECT_EQ(scene.layer.provider().colors().count(), 4);

    app.waitFor<StageBox>();
    app.tap(ANYWHERE);
    app.wait(3);
    app.tap(ANYWHERE);
    EXPECT_TRUE(app.hasText("77"));
    // The prize is on show after two taps, yet the round still waits; the tap half a second later
    // lets it go.
    EXPECT_THAT(scene.heard, IsEmpty());
    app.wait(0.5);
    app.tap(ANYWHERE);
    EXPECT_THAT(scene.takeHeard(), ElementsAre("next round"));
    EXPECT_TRUE(app.hasPicture("addSpeed.png"));

    // The record is announced once, so a second call must not bring the picture back.
    scene.layer.EliminateOver();
    EXPECT_FALSE(app.hasPicture("surpass_1.png"));
}

// The second run shows that closing leaves the gauge able to fill from the start again and to
// report once more.
TEST(GameStateLayer, TheSuperBombModeCanRunAgainAfterItHasBeenClosed) {
    TestApp app;
    BareLevel& scene = startLevel(app, EXTREME_LEVEL);
    for (int run = 0; run < 2; ++run) {
        for (int round = 0; round < 15; ++round) {
            // In these rounds there is no background to close, and the call must not disturb the
            // count of fifteen.
            scene.layer.closeRollBG();
            scene.layer.addSuperBoomCount(true);
        }
        app.wait(2);
        EXPECT_THAT(scene.takeHeard(), ElementsAre("super bombs"));
        EXPECT_TRUE(app.hasPicture("rollgameBG.png") && app.hasText("100/"));
        scene.layer.closeRollBG();
        EXPECT_FALSE(app.hasPicture("rollgameBG.png") || app.hasText("100/"));
    }
}

} // namespace
} // namespace quillomo
