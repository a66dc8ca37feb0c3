/*
 * Plays landings and blasts on fields written as small text pictures, then compares the picture
 * that is left and the scores, counts and harm reported. A picture's last line is height 1 and its
 * words are columns counted from 1, so {3, 1} is the third word at the bottom. resolveLanding and
 * resolveBlast change the field they are given, so a case builds its own field first and reads the
 * picture afterwards. One test uses random fields and checks sums instead of exact pictures.
 */
#include "app/rules/elimination/Resolution.h"

#include "base/RandomGenerator.h"
#include "support/FieldPicture.h"
#include "support/RandomField.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

using enum ElementId;

struct Landing {
    const char* what;
    const char* before;
    BallGrid landed;
    const char* after;
};

void expectLandings(std::initializer_list<Landing> cases) {
    for (const Landing& landing : cases) {
        Field field = fieldFromPicture(landing.before);
        resolveLanding(field, landing.landed);
        // The cases of a test share this one check, so the text in what is needed to tell which of
        // them failed.
        EXPECT_EQ(pictureOf(field), tidyPicture(landing.after)) << landing.what;
    }
}

// Matches are sought from the landed balls, so three blues already lying together stay when a red
// lands beside them. At least one older ball has to take part: three landed reds on their own are
// left standing.
TEST(Landing, RemovesThreeOfAColourUnlessAllHaveJustLanded) {
    expectLandings({
        {"three in a row", "r r . g", {{{3, 1}, RedBall}}, ". . . g"},
        {"only two", "g r . g", {{{3, 1}, RedBall}}, "g r r g"},
        {"only landed balls", "g", {{{2, 1}, RedBall}, {{3, 1}, RedBall}, {{4, 1}, RedBall}}, "g r r r"},
        {"a group that the landing does not reach", "b b b", {{{4, 1}, RedBall}}, "b b b r"},
        {"a ball under a fuzzball never joins", "rF r", {{{3, 1}, RedBall}}, "rF r r"},
    });
}

// A rainbow ball can serve two groups at once, and a landing beside it also wakes a colour that
// did not land: the red at {1, 1} clears * b b and stays itself. In the last case the blues at {3,
// 1} and {3, 2} make three with the rainbow ball at {3, 3}, and the red, now without support,
// drops from {2, 2} to {2, 1}.
TEST(Landing, ARainbowBallServesEachColourAroundIt) {
    expectLandings({
        {"another colour beyond it", ". * b b", {{{1, 1}, RedBall}}, "r"},
        {"one ball on each side", ". * r g", {{{1, 1}, RedBall}}, ". . . g"},
        {"too few of either colour", ". * b g", {{{1, 1}, RedBall}}, "r * b g"},
        {"two colours at once", "r . * b b", {{{2, 1}, RedBall}}, "."},
        {"a pair borrows it from another pair",
         ". . *\n. . b\n.",
         {{{2, 2}, RedBall}, {{3, 1}, BlueBall}},
         ". r"},
    });
}

// An iced ball counts towards the match but loses only its ice. In the "one hit a pass" case the
// stone at {1, 1} touches two of the removed reds, {1, 2} and {2, 1}, and still cracks just once.
TEST(Landing, HitsTheObstaclesOnAndBesideAMatch) {
    expectLandings({
        {"ice breaks in place of its ball", "rI r", {{{3, 1}, RedBall}}, "r"},
        {"wood goes, a stone cracks", "W r r . S", {{{4, 1}, RedBall}}, ". . . . S2"},
        {"a fuzzball goes, ice stays", "gF r r . gI", {{{4, 1}, RedBall}}, "g . . . gI"},
        {"one hit a pass", "r\nS r", {{{2, 2}, RedBall}}, "S2"},
        {"a bird with no neighbour left", "B r r . B g", {{{4, 1}, RedBall}}, ". . . . B g"},
        {"a machine holds a bird", "Md B r r", {{{5, 1}, RedBall}}, "Md B"},
    });
}

TEST(Landing, SetsOffBombsInAChain) {
    expectLandings({
        {"a range bomb", "g b r@ r", {{{5, 1}, RedBall}}, "g"},
        {"a row bomb", "S gI gF Md y r- r", {{{8, 1}, RedBall}}, ". g . Md"},
        {"a column bomb", "g\nS\nr| r", {{{3, 1}, RedBall}}, "."},
        {"a same-colour bomb", "r g rI g rF g r% r", {{{9, 1}, RedBall}}, ". g r g rF g"},
        {"bomb to machine to bomb", "y\ng| b M- r@ r", {{{6, 1}, RedBall}}, "."},
        {"the second run hits the blast's neighbours", "W b r@ r", {{{5, 1}, RedBall}}, "."},
        {"the second run sets off a thawed bomb", "y g b@I r@ r", {{{6, 1}, RedBall}}, "y . b"},
    });
}

// The dyeing machine turns into a ball of the landed colour itself, and g$ and b? keep their
// extras when dyed. The three reds beside it would have matched, but stay because the dyeing comes
// first. In the last case both landed balls touch the machine, and the blue at height 2 wins over
// the red at height 1.
TEST(Landing, SetsOffTheMachinesThatItTouches) {
    expectLandings({
        {"range", "y g M@", {{{4, 1}, RedBall}}, "y"},
        {"row", "y S Ml g M-", {{{6, 1}, RedBall}}, ". . Ml"},
        {"column", "g\nM| . y", {{{2, 1}, RedBall}}, ". r y"},
        {"lightning", "r g rI g rF g Ml", {{{8, 1}, RedBall}}, ". g r g rF g"},
        {"dyeing cancels the match", "y g$ b? Md . r r@", {{{5, 1}, RedBall}}, "y r$ r? r r r r@"},
        {"the higher ball gives the colour", "y Md", {{{3, 1}, RedBall}, {{3, 2}, BlueBall}}, ". . b\nb b b"},
    });
}

// A ball with nothing below it stays up if a neighbour holds it, as y at {1, 2} holds g at {2, 2}.
// A ball that has just landed gets no such hold and drops.
TEST(Landing, LetsLooseThingsFallAndMatchAgain) {
    expectLandings({
        {"balls that fall together match", "g\ng\ng\nr r", {{{3, 1}, RedBall}}, "."},
        {"a ball falls with all it carries", "g@I\nr r", {{{3, 1}, RedBall}}, "g@I"},
        {"a neighbour holds a ball", "y g\nb r r", {{{4, 1}, RedBall}}, "y g\nb"},
        {"but not a landed one", "y\nb r r", {{{4, 1}, RedBall}, {{2, 2}, GreenBall}}, "y\nb g"},
        {"a monster falls under its load", ". g\n.\n. X1\n.\n. r r", {{{4, 1}, RedBall}}, ". g\n.\n. X1\n."},
        {"a monster at the edge falls too", "g\n.\nX1\n.\nr r", {{{3, 1}, RedBall}}, "g\n.\nX1\n."},
    });
}

TEST(Landing, ReportsEachPassAndAllThatWent) {
    Field field = fieldFromPicture("g\ng?\ng\nr$ r . W b b");
    const Resolution result = resolveLanding(field, {{{3, 1}, RedBall}, {{7, 1}, BlueBall}});

    // The reds and blues go in the first pass; the three greens then drop together and match in
    // the second. The check must be fatal because both passes are indexed below.
    ASSERT_EQ(result.passes.size(), 2U);
    const PassScore& first = result.passes[0].tbScore;
    EXPECT_EQ(first.tbNormalElimBall, (ElementCounts{{BlueBall, 3}, {RedBall, 3}}));
    EXPECT_EQ(first.nGeneral, 6);
    EXPECT_EQ(first.tbReward.nMulti, 2);
    // The wood at {4, 1} lies between both groups and is still counted once.
    EXPECT_EQ(first.tbReward.nObs, 1);
    EXPECT_EQ(first.tbReward.nDiamond, 1);
    EXPECT_TRUE(result.passes[1].bProduceBomb);
    EXPECT_EQ(
        result.removed,
        (ElementCounts{
            {GreenBall, 3}, {BlueBall, 3}, {RedBall, 3}, {Wood, 1}, {GreenReward, 1}, {RedDiamond, 1}}));
}

TEST(Landing, HarmsMonstersFromAboveFromBesideAndByBlasts) {
    const auto harmOf = [](const char* picture, const BallGrid& landed) {
        Field field = fieldFromPicture(picture, {.hp = 30});
        return resolveLanding(field, landed).monsterHarm;
    };
    // Three different colours land, so no match adds to the harm.
    EXPECT_EQ(harmOf(". X1\n.", {{{2, 4}, RedBall}, {{3, 4}, GreenBall}, {{4, 1}, BlueBall}}), 2);
    EXPECT_EQ(harmOf(". X1\n. . . r r", {{{6, 1}, RedBall}}), 2);
    // The match in columns 5 to 7 does not touch the monster, so the harm comes from the two row
    // blasts running through its lowest cell, {2, 1}.
    EXPECT_EQ(harmOf(". X1\n. . . . r- r-", {{{7, 1}, RedBall}}), 10);

    Field field = fieldFromPicture(". g\n.\n. X1\n. . . . r- r", {.hp = 4});
    const Resolution kill = resolveLanding(field, {{{7, 1}, RedBall}});
    EXPECT_EQ(kill.monsterHarm, 4);
    EXPECT_EQ(kill.removed.at(Slime), 1);
    EXPECT_EQ(pictureOf(field), tidyPicture(". g"));
}

TEST(Landing, OnRandomFieldsLosesNothingUncountedAndSharesNoCell) {
    const std::vector colors{RedBall, GreenBall, BlueBall};
    SeededGenerator generator(1);
    GeneratorDice dice(generator);
    for (int round = 0; round < 300; ++round) {
        const Field before = randomField(colors, dice);
        BallGrid landed;
        // Three balls land side by side, each one cell above the top of its column, so none starts
        // on a taken cell.
        for (int first = dice.myRandomRange(1, WIDTH - 2), column = first; column < first + 3; ++column)
            landed.set({column, before.getHeight_TopLimit(column, HEIGHT) + 1}, drawFrom(colors, dice));

        Field field = before;
        int obstaclesRemoved = 0;
        // The loop keeps the whole temporary result alive because removed is a data member of it.
        for (const auto& [id, count] : resolveLanding(field, landed).removed)
            obstaclesRemoved += isObstacle(id) ? count : 0;
        ASSERT_EQ(sharingFault(field), "") << pictureOf(before);
        ASSERT_EQ(field.tbObstacle.count() + obstaclesRemoved, before.tbObstacle.count())
            << pictureOf(before);
    }
}

TEST(Blasts, DifferOnIceFuzzballsAndMachines) {
    const struct {
        const char* what;
        const char* before;
        Blast blast;
        const char* after;
    } cases[] = {
        {"an item takes ice and ball", "gI bF S y", RangeBlast{.centre = {2, 1}, .bProps = true}, ". . . y"},
        {"a machine's blast only the ice", "gI bF S y", RangeBlast{.centre = {2, 1}}, "g . . y"},
        {"an item spares the dyeing machine it hits", "g Md Ml", RangeBlast{.centre = {2, 1}}, ". Md Ml"},
        {"an aerolite does not", "g Md Ml", RangeBlast{.centre = {2, 1}, .nBang = 4, .bSuperBomb = true},
         "."},
        {"a cross", "y\ny g\nb r b", CrossBlast{{{2, 1}}}, "y\ny"},
        {"the item's colour", "rI g rF g r", SameColorBlast{{{RedBall, Cell{5, 1}}}}, ". g rF g"},
        {"a pet takes five, and spares a covered centre", "rF g rI r r r r r",
         SameColorBlast{{{RedBall, Cell{1, 1}}}, SameColorSource::PetSkill}, "rF g r . . . . r"},
    };
    for (const auto& [what, before, blast, after] : cases) {
        Field field = fieldFromPicture(before);
        // This call also changes the field, so the picture has to be compared after it.
        EXPECT_FALSE(resolveBlast(field, blast).passes.front().bProduceBomb) << what;
        EXPECT_EQ(pictureOf(field), tidyPicture(after)) << what;
    }
}

// The ball at height 12 is just out of the blast's reach. It survives and falls to the bottom once
// the eleven pieces of wood are gone.
TEST(Blasts, AColumnEndsAtHeightEleven) {
    Field field = fieldFromPicture("g\nW\nW\nW\nW\nW\nW\nW\nW\nW\nW\nW");
    resolveBlast(field, ColumnBlast{{{1, 1}}});
    EXPECT_EQ(pictureOf(field), tidyPicture("g"));
}

} // namespace
} // namespace quillomo
