/*
 * Plays real levels with the tutorial switched on and checks when guides appear, which touches
 * they let through and what they leave behind. GuidedLevel opens a level whose guides are
 * unfinished; its GuideFollower plays on until a given guide is shown, and its PlayDriver reads
 * and steers the play scene. A guide can be current before it is shown, and several tests work in
 * exactly that gap. Others compare world bounds, draw order or pixels to make sure that a guide
 * hides nothing and is itself not hidden.
 */
#include "app/data/ItemId.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/LevelSession.h"
#include "app/scenes/guide/BubblePanel.h"
#include "app/scenes/play/GameScene.h"
#include "app/ui/ItemViews.h"
#include "native/PlatformBridge.h"
#include "platform/graphics/Image.h"
#include "support/GuideFollower.h"
#include "support/PetSaves.h"
#include "support/TestApp.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace quillomo {
namespace {

using namespace guideId;

/// A level opened with all guides unfinished.
struct GuidedLevel {
    // The app must be declared before the driver and the player, which are both built on it. Past
    // the level of the pet gift a player would own a pet, so one is sent into the fight before the
    // level opens.
    explicit GuidedLevel(int level, std::string tables = {})
        : app({.tutorial = true, .tables = std::move(tables)}) {
        app.reachLevel(level);
        if (level > app.services().guide.getTableCheckPoint(PET_GIFT))
            fightWithPet(app, 1);
        driver.open({.level = level});
    }

    TestApp app;
    PlayDriver driver{app};
    GuideFollower player{app};
};

TEST(OperationLesson, OnlyTheTaughtGestureReachesTheGroup) {
    GuidedLevel level(1);
    TestApp& app = level.app;
    const Vec2 finger{300, 700};
    // Drags, gives the game four steps to react, and then checks both the guide on show and the
    // column of the group.
    const auto expectAfter = [&](Vec2 way, int moves, int guide, int column) {
        app.drag(finger, finger + way, moves);
        app.step(4);
        EXPECT_EQ(level.player.shownGuide(), guide);
        EXPECT_EQ(level.driver.group().centre().nColumn, column);
    };

    level.player.playUntilGuide(SHIFT);
    // A drag to the left and one that is mostly vertical are not the gesture taught, so the group
    // stays in column 6.
    expectAfter({-200, 0}, 5, SHIFT, 6);
    expectAfter({50, -300}, 5, SHIFT, 6);
    // The taught drag moves the group by one column only, although it is 300 points long, and ends
    // this lesson at once.
    expectAfter({300, 0}, 1, TURN, 7);
    expectAfter({-200, -200}, 5, DROP, 7);
    // Neither a sideways drag nor a vertical one of only 30 points counts as the drop, and the
    // fall must not have sped up either.
    expectAfter({200, 100}, 5, DROP, 7);
    expectAfter({0, -30}, 1, DROP, 7);
    EXPECT_FALSE(level.driver.scene().fall().isFastDropping());

    level.player.playUntilGuide(FIRST_MATCH, 5);
    EXPECT_FALSE(level.driver.scene().actions().passes.tbBallElimination().empty());
}

TEST(OperationLesson, WaitsForAPauseThatCameJustBeforeIt) {
    GuidedLevel level(1);
    // The guide is already current here but not shown yet, so the loss of focus can still pause
    // play.
    level.app.waitUntil([&] { return level.app.services().guide.getGuideID() == SHIFT; });
    level.app.notify(NativeCallback::FOCUS_LOST);
    level.app.wait(2);
    ASSERT_TRUE(level.driver.play().state.phases.isPaused());

    level.driver.tapResume();
    // The lesson must survive the pause and show itself within the time allowed after the resume.
    level.player.playUntilGuide(SHIFT, 10);
}

// The pause panel's replay hands the guides to the panel. A replay that is closed again must leave the level
// playable, and its guide to come once play goes on.
TEST(PausePanel, AReplayClosedAgainLeavesTheGuideOfTheLevelToComeAfterTheResume) {
    // A lesson waits for the group at the dead line, an item's spotlight at the top of the screen.
    const struct { int level, id; } cases[]{{1, SHIFT}, {8, HUMMINGBIRD}};
    for (const auto& [number, id] : cases) {
        // Each case gets its own app, so that a guide finished in one cannot affect the other.
        GuidedLevel level(number);
        TestApp& app = level.app;
        // The pause has to fall between the moment the guide becomes current and the moment it
        // shows, since a guide on show keeps the game from pausing.
        app.waitUntil([&] { return app.services().guide.getGuideID() == id; });
        app.notify(NativeCallback::FOCUS_LOST);
        app.wait(1);
        ASSERT_TRUE(level.driver.play().state.phases.isPaused()) << id;

        app.tapPicture("pause_replayBtn.png");
        app.wait(1);
        app.tapPicture("com_closeBtn.png");
        app.wait(3);
        level.driver.tapResume();
        EXPECT_FALSE(level.driver.play().state.phases.isPaused()) << id;
        level.player.playUntilGuide(id, 10);
    }
}

TEST(OperationLesson, TheSecondDropOfLevelTwoFindsItsBombAndGivesThePauseButtonBack) {
    GuidedLevel level(2);
    level.player.playUntilGuide(FIRE_BOMB);
    EXPECT_EQ(level.driver.play().field.contentAt({6, 1}).bomb, BombType::SameColor);
    // While the guide is up, losing the focus does not pause the level. Once no guide is left, the
    // pause button has to work again.
    level.app.notify(NativeCallback::FOCUS_LOST);
    EXPECT_FALSE(level.driver.play().state.phases.isPaused());

    level.player.playUntil([&] { return level.player.shownGuide() == NONE; }, 5);
    level.driver.waitForGroup();
    level.driver.tapPause();
    EXPECT_TRUE(level.driver.play().state.phases.isPaused());
}

TEST(BubblePanel, AsHelpItPlaysItsDemosAndLeavesPlayPaused) {
    TestApp app;
    PlayDriver driver(app);
    driver.start(3);
    driver.tapPause();
    app.tapPicture("pause_explain.png");

    // After the fourth tap the button is gone while the last demo runs, and it comes back when
    // that has ended.
    for (int demo = 0; demo < 4; ++demo)
        app.tapPicture("guide_playAi.png");
    EXPECT_FALSE(app.hasPicture("guide_playAi.png"));
    app.wait(1.5);
    EXPECT_TRUE(app.hasPicture("guide_playAi.png"));

    // A tap low on the screen closes the panel. That must clear the open flag of the guides
    // without resuming the level underneath.
    app.tap(Vec2(384, 30));
    EXPECT_EQ(app.find<BubblePanel>(), nullptr);
    EXPECT_FALSE(app.services().guide.getIsOpenGUide());
    EXPECT_TRUE(driver.play().state.phases.isPaused());
}

// The null takes the guide's row out of the table. A skill that still waited for its guide would
// stay in the inventory for good, so the test waits for it to be used without a touch.
TEST(PetSkillGuide, WithoutItsRowTheSkillDoesNotWait) {
    GuidedLevel level(11, R"({"GuideTable": {"101900": null}})");
    const PlayState& state = level.driver.play().state;
    level.player.playUntil([&] { return !state.tbPetSkillInventory.empty(); }, 60);
    level.app.waitUntil([&] { return state.tbPetSkillInventory.empty(); }, 20);
    EXPECT_EQ(level.app.services().guide.getGuideID(), NONE);
}

TEST(PetSkillGuide, DimsTheHedgesBesideTheFieldUntilATouch) {
    // A quarter of a wide screen, whose hedges stand 106 points to each side of the field.
    TestApp app({.tutorial = true, .width = 852, .window = {213, 284}});
    // Adds up the colour channels of two pixels in each hedge at half the height of the frame. At
    // a quarter of the size a hedge is about 26 pixels wide, so 4 and 12 lie in the left one and
    // 200 and 208 in the right one.
    const auto hedgeLight = [&app] {
        const Image frame = app.capture();
        int light = 0;
        for (const int x : {4, 12, 200, 208}) {
            const Color color = frame.at(x, frame.height() / 2);
            light += color.r + color.g + color.b;
        }
        return light;
    };
    GuideFollower player(app);
    player.skipToLevelOf(PET_SKILL);
    player.playUntilGuide(PET_SKILL);
    app.wait(0.5);
    const int dimmed = hedgeLight();
    app.tap(app.scene().size().centre());
    app.wait(0.5);
    // Dimmed must mean less than half of the normal light, so a slight change in shade would not
    // pass.
    EXPECT_LT(dimmed * 2, hedgeLight());
}

TEST(TargetScoreGuide, TheBirdLeavesTheDeadLineInSight) {
    // The layout depends on the width, so the bird is checked on a narrow, a medium and a wide
    // screen.
    for (const float width : {640.F, 768.F, 852.F}) {
        TestApp app({.tutorial = true, .width = width});
        app.reachLevel(3);
        PlayDriver(app).open({.level = 3});
        GuideFollower(app).playUntilGuide(TARGET_SCORE);
        const Rect line = app.findPicture("deadLine.png")->worldBounds();
        // The parent's bounds cover everything grouped with the bird, not just its picture.
        const Rect bird = app.findPicture("pet_bird.png")->parent()->worldBounds();
        EXPECT_TRUE(bird.intersection(line).size().isEmpty()) << width;
    }
}

/// The nodes of the tree in the order in which they are drawn, which children of negative depth ignore.
void collectInDrawOrder(const Node& node, std::vector<const Node*>& order) {
    order.push_back(&node);
    for (const auto& child : node.children())
        collectInDrawOrder(*child, order);
}

// Accepts a null node or one that is no sprite and says no. Only the end of the picture's name is
// compared, so a folder in front of it does not matter.
bool shows(const Node* node, std::string_view picture) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite != nullptr && sprite->isVisible() && std::string_view(sprite->picture()).ends_with(picture);
}

TEST(PetReturnGuide, TheStaminaOfTheWinFliesUnderTheBird) {
    TestApp app({.tutorial = true});
    GuideFollower player(app);
    player.skipToLevelOf(PET_RETURN);
    player.playUntilGuide(PET_RETURN);
    const std::string& heart = getPropIcon(app.services(), ItemId::STAMINA);
    int heartsUnder = 0;
    // The order is collected afresh at each step, because stepping the app can add, remove or move
    // nodes and would leave old pointers dangling.
    for (int step = 0; step < 120; ++step, app.step()) {
        std::vector<const Node*> order;
        collectInDrawOrder(app.scene(), order);
        const auto bird =
            std::ranges::find_if(order, [](const Node* node) { return shows(node, "pet_bird.png"); });
        ASSERT_NE(bird, order.end());
        const Rect box = (*bird)->parent()->worldBounds();
        const auto isHeartOnBox = [&](const Node* node) {
            return shows(node, heart) && !box.intersection(node->worldBounds()).size().isEmpty();
        };
        // Nodes from the bird onwards are drawn over it, so none of them may be a heart that
        // touches its box; the hearts before it are counted as flying underneath.
        EXPECT_EQ(std::ranges::count_if(bird, order.end(), isHeartOnBox), 0) << "a heart flies over the bird";
        heartsUnder += static_cast<int>(std::ranges::count_if(order.begin(), bird, isHeartOnBox));
    }
    // Without this the test would also pass if no heart had ever crossed the box.
    EXPECT_GT(heartsUnder, 0) << "no heart flew while the bird spoke";
}

// The spotlight on the result screen must not turn the won level back into one whose clock runs.
TEST(PetReturnGuide, LeavesTheWonLevelWon) {
    TestApp app({.tutorial = true});
    GuideFollower player(app);
    player.skipToLevelOf(PET_RETURN);
    player.playUntilGuide(PET_RETURN);
    const SharedGameState& state = app.services().level.gameState();
    EXPECT_EQ(state.get(), GameState::Won);
    app.tap(app.services().guide.target().centre());
    EXPECT_NE(player.shownGuide(), PET_RETURN);
    EXPECT_EQ(state.get(), GameState::Won);
}

// An object may not appear on a level before the one that explains it, and on that level it must
// be there, low enough for the dialog not to cover it. Later levels are free to have it or not.
TEST(GuideTable, EachObjectIsExplainedInViewOnTheFirstLevelThatHasIt) {
    using Shows = bool (*)(const CellContent&);
    // Being static, it needs no capture, which lets the lambdas below convert to plain function
    // pointers.
    static constexpr auto has = [](const CellContent& cell, ElementId id) {
        return cell.obstacle && cell.obstacle->nId == id;
    };
    const std::pair<int, Shows> objects[]{
        {BIRD, [](const CellContent& cell) { return has(cell, ElementId::Bird); }},
        {ICE, [](const CellContent& cell) { return has(cell, ElementId::Ice); }},
        {WOOD, [](const CellContent& cell) { return has(cell, ElementId::Wood); }},
        {STONE, [](const CellContent& cell) { return has(cell, ElementId::Stone); }},
        {FUZZBALL, [](const CellContent& cell) { return has(cell, ElementId::Fuzzball); }},
        {REWARD_BOX, [](const CellContent& cell) { return cell.reward.has_value(); }},
        {DIAMOND, [](const CellContent& cell) { return cell.diamond.has_value(); }},
    };
    constexpr int BELOW_THE_DIALOG = 5;
    TestApp app;
    PlayDriver driver(app);
    for (int level = 1; level <= 20; ++level) {
        driver.open({.level = level});
        const Field& field = driver.play().field;
        for (const auto& [id, shows] : objects) {
            // Heights start at 1, so 0 can stand for an object the level does not have. With a
            // lowest height of 6 on the explaining level the check fails, with 5 it passes.
            int lowest = 0;
            for (const Cell cell : field.objectCells()) {
                if (shows(field.contentAt(cell)) && (lowest == 0 || cell.nHeight < lowest))
                    lowest = cell.nHeight;
            }
            const int explainedAt = app.services().guide.getTableCheckPoint(id).value();
            EXPECT_FALSE(level < explainedAt && lowest > 0) << id << " comes early, in level " << level;
            EXPECT_FALSE(level == explainedAt && (lowest == 0 || lowest > BELOW_THE_DIALOG)) << id;
        }
    }
}

} // namespace
} // namespace quillomo
