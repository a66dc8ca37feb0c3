/*
 * Steers groups with the driver and with raw touches, and checks how they fall and where they come
 * to rest. The tests compare the descent with the usual speed, the landing cell with the preview,
 * and the field on show with the field in play. Each landed group takes one step off the limit,
 * which tells how many have come down.
 */
#include "app/scenes/play/PlayFixture.h"

namespace quillomo {
namespace {

constexpr double USUAL_SPEED = PlayedLevel::USUAL_SPEED;

TEST(Steering, AGroupEntersFastThenFallsAtTheUsualSpeedAndLandsByItself) {
    PlayedLevel game(PlayedLevel::text("g . . . . . . . . . ."));
    // In these 0.8 seconds the group covers 1.32 seconds' worth of usual fall, about 73 points
    // instead of 44.
    game.app.wait(0.8);
    EXPECT_NEAR(game.driver.group().descent(), FallingGroup::START_DROP + 1.32 * USUAL_SPEED, 2);
    EXPECT_NEAR(game.fallIn(6), 6 * USUAL_SPEED, 0.6);

    game.app.waitUntil([&] { return !game.hasGroup(); });
    EXPECT_EQ(game.field(), tidyPicture("g . . . . r"));
    EXPECT_EQ(game.limitLeft(), 19);
}

TEST(Steering, ATurnedAndShiftedGroupLandsWhereItsPreviewStoodAtAnyWidth) {
    for (const float width : {640.0F, 852.0F}) {
        PlayedLevel game(
            "score 9000\nlimit 9 steps\nstars 1 2 3\ncolors 3 red green\ngroup shape=2001 color=red\n"
            "field\ng . . . . . . . . . .",
            PlayedLevel::LEVEL, {.width = width});
        game.driver.turn();
        game.driver.shift(-7);
        // Read before the drop, while the group still has a preview; it must match column 2, row
        // 2, where a red ball ends up.
        const Vec2 preview = game.app.findPicture("frame_1006.png")->worldPosition();
        game.driver.drop();
        game.driver.waitForGroup();

        EXPECT_EQ(game.field(), tidyPicture("r r \n g ."));
        EXPECT_EQ(preview, game.play().layers.getGroundBallWorldPos({2, 2}));
        EXPECT_TRUE(game.play().view.matchesField());
    }
}

TEST(Steering, TheRowsBelowTheFloorAreShownBeforeTheTargetWindow) {
    TestApp app(withLevel(
        3, PlayedLevel::text("g . . . . . . . . . .\n---\nb b . . . . . . . . .\nS . . . . . . . . . .",
                             "score 9000\nlimit 9 steps\nrise 1 below 5")));
    PlayDriver driver(app);
    driver.open({.level = 3});
    // Two rows lie below the floor, so the stone takes row 1 on screen and the floor row is shown
    // in row 3.
    EXPECT_EQ(app.findPicture("obstacle_stone_3.png")->worldPosition(), cellPosition({1, 1}));
    EXPECT_EQ(driver.play().layers.getGroundBallWorldPos({1, 1}), cellPosition({1, 3}));

    driver.waitForGroup();
    EXPECT_FALSE(app.hasPicture("obstacle_stone_3.png"));
    driver.place(1);
    driver.waitForGroup();
    // The rise has brought in one row, the blue one, and pushed the green and red balls up.
    EXPECT_EQ(pictureOf(driver.play().field), tidyPicture("r \n g \n b b"));
    EXPECT_TRUE(driver.play().view.matchesField());
}

TEST(Steering, AFingerThatRestsAfterASwipeDoesNotDropTheNextGroup) {
    PlayedLevel game(PlayedLevel::text("g . . . . . . . . . ."));
    const Vec2 finger = cellPosition({6, 8});
    game.app.press(finger);
    game.app.move(finger - Vec2(0, 40));
    game.app.waitUntil([&] { return !game.hasGroup(); });
    game.driver.waitForGroup();
    // The finger stayed down while the next group came. A second drop would leave 18 steps, not
    // 19.
    game.app.release(finger - Vec2(0, 40));
    game.app.wait(1);
    EXPECT_EQ(game.limitLeft(), 19);
}

} // namespace
} // namespace quillomo
