/*
 * Drives two animated parts of play by direct calls, without landing a group: the harm done to
 * monsters and the bombs that fly to their balls. Both report through their own state when they
 * have come to rest, and the field is compared after that.
 */
#include "app/scenes/play/MonsterHarm.h"
#include "app/scenes/play/PlayFixture.h"

namespace quillomo {
namespace {

TEST(MonsterHarm, ANewHarmCutsTheRunningOneShortAndDeathWaitsForTheLast) {
    PlayedLevel game(PlayedLevel::text(". x X1 x . . . . . . .\n. x x x . . . . . . .",
                                       "score 9000\nlimit 9 steps\nmonster slime hp 5"));
    int deaths = 0;
    MonsterHarm harm(game.play(), [&](const MonsterRecord&) { ++deaths; });
    harm.harmMonster(1, 6);
    game.app.wait(0.15);
    harm.harmMonstersOnce({{1, 10}});
    harm.harmMonstersOnce({{1, 20}});
    game.app.wait(0.35);
    EXPECT_TRUE(game.app.hasText("-6") && game.app.hasText("-10"));
    EXPECT_FALSE(game.app.hasText("-20"));
    // The first harm of 6 already exceeds the 5 hit points, which stop at 0. The death is still
    // held back until the later harm has run out, and then reported once.
    EXPECT_EQ(game.play().field.tbMonsterList.at(1).nCurHP, 0);
    EXPECT_FALSE(harm.isSettled());

    game.app.wait(0.1);
    EXPECT_TRUE(harm.isSettled());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(game.field(), tidyPicture("."));
}

TEST(ProducedBombs, OnlyTheBombWhoseOwnBallGoesOrFallsIsLost) {
    PlayedLevel game(PlayedLevel::text("g b y . . . . . . . ."));
    ProducedBombs bombs(game.play());
    bombs.launch({1, 1}, {1, 1}, BombType::Range);
    bombs.launch({1, 1}, {2, 1}, BombType::Column);
    bombs.launch({11, 9}, {3, 1}, BombType::Row);
    // These calls only announce which balls go and which fall, so the field keeps all three. The
    // first two bombs lose their targets that way and the third lands on the yellow ball.
    bombs.playbackBegan({{1, 1}});
    bombs.fallDownBegan({{2, 1}});
    game.app.waitUntil([&] { return bombs.isStill() && !bombs.isHaveProducedBomb(); });

    EXPECT_EQ(game.field(), tidyPicture("g b y-"));
    EXPECT_TRUE(game.play().view.matchesField());
}

} // namespace
} // namespace quillomo
