/*
 * Checks what the end of a level pays, reports and shows, for wins, losses and extreme games. The
 * cases share showResult, which opens the result on an empty scene, and then compare saves and
 * recorded native calls with the state before. Settlement happens as the result opens, so balances
 * meant as a baseline have to be read before that call. Drops and gates are also tested directly,
 * through randomDropProps and settleWin.
 */
#include "app/scenes/result/GameOverLayer.h"

#include "app/data/ItemId.h"
#include "app/data/LevelTables.h"
#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/Settlement.h"
#include "app/modules/Statistics.h"
#include "app/scenes/map/MapFixture.h"
#include "app/scenes/prelevel/ReadyScene.h"
#include "app/scenes/result/WinPanel.h"
#include "app/ui/ItemViews.h"
#include "platform/nodes/Sprite.h"
#include "support/PetSaves.h"
#include "support/ScriptedDice.h"

#include <fmt/core.h>

#include <cmath>

namespace quillomo {
namespace {

// Starting from a new scene keeps the previous result out of the picture searches when one app
// shows several results. The step runs before app.scene() is read, so that the result is opened on
// the replacement and not on the scene that is leaving.
void showResult(AppHarness& app, const LevelResult& result) {
    app.director().replaceAllScenes(std::make_shared<Scene>(app.director()));
    app.step();
    app.services().navigation.showResult(app.scene(), result);
    app.wait(0.5);
}

// One app plays the whole run, because the choice depends on the games before. The second counted
// win, the first extreme game and the third loss bring the advert with the result; the other games
// bring it on the map. No game brings two.
TEST(GameOverLayer, AnAdvertComesWithTheResultOrElseOnTheMap) {
    struct Case {
        int level;
        LevelStatus status;
        int withResult;
        int onMap;
    };
    using enum LevelStatus;
    // The first win of level 11 asks for a rating, and is not counted.
    const std::vector<Case> run{{5, Won, 0, 1},    {11, Won, 0, 1},   {11, Won, 1, 0},
                                {5, Won, 0, 1},    {5, Failed, 0, 1}, {EXTREME_LEVEL, ExtremeOver, 1, 0},
                                {5, Failed, 0, 1}, {5, Failed, 1, 0}};
    TestApp app;
    app.reachLevel(12);
    int adverts = 0;
    for (const Case& game : run) {
        showResult(app, {.lv = game.level, .status = game.status});
        // The expected total grows inside the assertion, whose arguments are evaluated once.
        // ASSERT ends the run at the first wrong game, as the totals after it would be wrong too.
        ASSERT_EQ(app.native.calls.count("showInterstitialAd"), adverts += game.withResult);
        app.tapPicture("win_btn1.png");
        app.waitFor<GameHallScene>();
        ASSERT_EQ(app.native.calls.count("showInterstitialAd"), adverts += game.onMap);
    }
    EXPECT_EQ(app.native.calls.count("comment"), 1);
}

TEST(GameOverLayer, RandomDropsFollowTheirChancesAndAreGrantedAsTheyAreShown) {
    const PropsFallRow row{
        .output = 3, .chance = {1000, 2000}, .prop_id = {ItemId::RAINBOW, 1}, .prop_count = {2, 70}};
    // The rolls 999 and 1000 lie on either side of the first chance, 1000, and 3000 equals the sum
    // of both chances. Although the row has an output of 3, only two drops come out: 2 of the
    // rainbow item and 70 coins.
    ScriptedDice dice{1, 999, 3000, 1000};
    const RewardList drops = randomDropProps(row, dice);
    EXPECT_EQ(drops, (RewardList{{ItemId::RAINBOW, 2}, {ItemId::COIN, 70}}));

    TestApp app;
    app.reachLevel(5);
    showResult(app, {.lv = 5, .status = LevelStatus::Won});
    // Read after the result has opened, so that anything the win itself has granted by then stays
    // out of the difference of 2.
    const int before = BagSave(app.dao()).num(ItemId::RAINBOW);
    app.waitFor<WinPanel>().showGetProps(drops);
    EXPECT_EQ(BagSave(app.dao()).num(ItemId::RAINBOW), before + 2);
    EXPECT_TRUE(app.hasText(":70"));
}

// The second button of a lost level opens the ready dialog. Closing that dialog without a start
// has to lead on to the map, with its music playing and the 30 stamina untouched.
TEST(GameOverLayer, ClosingTheReplayReturnsToTheMap) {
    TestApp app;
    app.reachLevel(5);
    showResult(app, {.lv = 5, .status = LevelStatus::Failed});
    app.tapPicture("win_btn2.png");
    app.waitFor<ReadyScene>().close();
    app.waitFor<GameHallScene>();
    app.wait(2);
    EXPECT_FALSE(app.audio().music.empty());
    EXPECT_EQ(ResourceSave(app.dao()).ap(), 30);
}

TEST(GameOverLayer, ARefusalThatComesAfterTheScreenHasGoneLeavesTheScorePending) {
    TestApp app({.settings = {.platform = PlatformName::Android}});
    app.native.holdReplies = true;
    app.native.networkAvailable = false;
    showResult(app, {.lv = EXTREME_LEVEL, .status = LevelStatus::ExtremeOver, .score = 700});
    app.show<GameHallScene>();
    // Nothing is stored while the answer is outstanding. This makes sure that the 700 found later
    // was written by the refusal, which arrives when the map has already replaced the result. The
    // score is kept, but no message appears on the map.
    EXPECT_FALSE(app.dao().has("subimtScore"));
    app.native.holdReplies = false;
    app.wait(1);
    EXPECT_EQ(app.dao().RGET("subimtScore", 0), 700);
    EXPECT_FALSE(app.hasText("提交失败"));
}

TEST(GameOverLayer, TheDoubleBonusDoublesThePetsShareButNotTheStamina) {
    TestApp app({.tables = R"({"props_fall": {"10005": {"coin": 200, "level_drop": 55, "ap": 5}}})"});
    app.reachLevel(5);
    ownPet(app, 1, 10);
    const double bonus = app.services().pets.totalBonus(PetBonus::Coins);
    // Without a pet bonus the expected sums would be the same whether or not the pet's share is
    // doubled, so the case would prove nothing.
    ASSERT_GT(bonus, 0);
    // The base is 200 + 55 = 255 coins, and rounding comes before doubling. With a bonus of 0.1,
    // for example, 280.5 becomes 281 and pays 562, not 561. Stamina goes from 30 to 35, so its 5
    // points are added once.
    const int single = static_cast<int>(std::lround(255 * (1 + bonus)));
    app.services().online.SetOnLineData(
        true, R"({"data": [{"name": "activityCenter", "value": {"1006": {"state": "open"}}}]}~no)");
    const ResourceSave resource(app.dao());
    const int coins = resource.coin();

    showResult(app, {.lv = 5, .status = LevelStatus::Won, .starCount = 3});
    EXPECT_EQ(resource.coin() - coins, 2 * single);
    EXPECT_EQ(resource.ap(), 35);
    EXPECT_TRUE(app.hasText("金币+" + std::to_string(single)));
    app.waitForText("金币+" + std::to_string(2 * single), 2);
}

TEST(GameOverLayer, WithNoGuideTheStaminaOfAWinFliesOverTheStaminaBar) {
    TestApp app({.tables = R"({"props_fall": {"10005": {"ap": 5}}})"});
    app.reachLevel(5);
    showResult(app, {.lv = 5, .status = LevelStatus::Won, .starCount = 3});
    const std::string& heart = getPropIcon(app.services(), ItemId::STAMINA);
    // The heart has to be a direct child of the running scene; one inside the result layer does
    // not count. The flight is short-lived, so the loop looks after every step, for at most 90
    // steps, instead of once at the end.
    const auto isFlyingHeart = [&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        return sprite != nullptr && sprite->picture().ends_with(heart) && node.parent() == &app.scene();
    };
    bool flew = false;
    for (int step = 0; step < 90 && !flew; ++step, app.step())
        flew = app.scene().findDescendant(isFlyingHeart) != nullptr;
    EXPECT_TRUE(flew) << "the hearts of the win do not fly on the running scene, over the stamina bar";
}

TEST(GameOverLayer, ReportsHowTheLevelEndedAndOnlyCoinsThatItPays) {
    struct Case {
        LevelResult result;
        const char* report;
        bool paysCoins;
    };
    using enum LevelStatus;
    const std::vector<Case> cases{
        {{.lv = 5, .status = Won, .starCount = 3}, "umengFinishLevel(5)", true},
        {{.lv = 5, .status = Failed}, "umengfailLevel(5)", false},
        {{.lv = EXTREME_LEVEL, .status = ExtremeOver, .score = 3000, .coin = 40},
         "umengFinishLevel(20001)",
         true},
        {{.lv = EXTREME_LEVEL, .status = ExtremeOver}, "umengFinishLevel(20001)", false},
    };
    for (const Case& game : cases) {
        TestApp app;
        app.reachLevel(12);
        const ResourceSave resource(app.dao());
        const int coins = resource.coin();
        showResult(app, game.result);
        const int paid = resource.coin() - coins;
        EXPECT_EQ(paid > 0, game.paysCoins) << game.report;

        const CallList& calls = app.native.calls;
        // The three counts are summed so that a result which reports both endings, or a start
        // along with its ending, fails even if the expected report is there.
        EXPECT_EQ(calls.count("umengStartLevel") + calls.count("umengFinishLevel") +
                      calls.count("umengfailLevel"),
                  1);
        EXPECT_EQ(calls.count(game.report), 1) << game.report;
        const std::string coinReport =
            fmt::format("umengBonusGoods(2, {}, {}, 1)", paid, getPropPrice(app.services(), ItemId::COIN));
        // The first count catches a coin report of whatever amount, the second demands the amount
        // really paid. Together they rule out an extra report with a wrong sum and a report of
        // zero coins.
        EXPECT_EQ(calls.count("umengBonusGoods(2,"), game.paysCoins ? 1 : 0) << game.report;
        EXPECT_EQ(calls.count(coinReport), game.paysCoins ? 1 : 0) << coinReport;
    }
}

TEST(Settlement, AGateOpensOnlyWithMoreStarsThanItAsksFor) {
    for (const int stars : {2, 3}) {
        MapApp app;
        app.reachLevel(30, 2);
        // The win is paid with 2 stars as well as with 3, so a level 31 that stays locked is the
        // work of the gate and not of a win that was turned down.
        EXPECT_GT(settleWin(app.services(), {.lv = 30, .starCount = stars}).coins, 0);
        EXPECT_EQ(SectionSave(app.dao()).at(31), stars == 3 ? SectionSave::OPEN : SectionSave::LOCKED);
    }
}

} // namespace
} // namespace quillomo
