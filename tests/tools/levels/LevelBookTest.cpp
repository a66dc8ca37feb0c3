/*
 * Feeds level and stage texts to a `LevelBook` and checks both what the game reads from them and
 * how faults are refused. Good texts go through JSON and back before their tables are examined,
 * and one level is also started in a `LevelProvider`. Bad texts are short fragments that
 * `levelWith` or FIRST_STAGE completes. The complaint must then contain the expected line number
 * and words, so the number of lines in front of a fragment matters.
 */
#include "levels/LevelBook.h"

#include "app/data/TableFile.h"
#include "app/rules/level/LevelProvider.h"
#include "app/rules/level/PreLevelParams.h"
#include "support/FieldPicture.h"
#include "support/ScriptedDice.h"
#include "support/TextLevels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace quillomo {
namespace {

using enum ElementId;
using testing::ElementsAre;
using testing::HasSubstr;

/// The tables as the game gets them: through the data file.
LevelTables throughDataFile(const LevelBook& book) {
    // Dumping to text and parsing again puts writer and reader to the same test: a field that only
    // one of them knows shows up as a wrong value. Indexing the JSON by key creates the entries
    // that are missing.
    nlohmann::json file = levelTablesJson(book.tables());
    file["chest_fall"]["1"]["count"] = 10;
    return LevelTables::read(TableFile(file.dump()));
}

// Only a LevelError becomes text; any other exception leaves the function and fails the test.
// "accepted" stands for no error, so a table of faults can also list levels that must pass.
std::string complaintOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const LevelError& error) {
        return error.what();
    }
    return "accepted";
}

// One level that uses each kind of setting. The six x cells are the places round the monster
// centre X4: three above, one on either side and one below. The row under the dashes is not on the
// field at the start but rises first, and the refill row follows it.
constexpr auto EVERYTHING = R"(
    collect 5 blue  3 ice  1 snail   # a comment
    limit   40 seconds
    stars   850 2000 3000
    colors  3
    shapes  4
    mix     50 30 20
    rise    1 below 20
    pays    70 coins
    perfect 300 coins 4 stamina
    monster snail hp 9 every 3 takes 2
    group   shape=4001 color=red
    group   any
    group   c=1 ne=3
    field
    .  .  .  .  .  .  .  .  x  x  x
    r@ r- r| r% r$ r? rI rF x  X4 x
    1  2$ 3? 1I 2F I  F  W  .  x  .
    S  B  1  Md Ml M@ M- M| 1  1  1
    --------------------------------
    2  2  2  2  2  2  2  2  2  2  .
    refill
    3  3  3  3  3  3  3  3  3  3  g
)";

TEST(LevelBook, ALevelsTextReachesTheGameThroughTheDataFile) {
    const LevelTables tables = throughDataFile(gameLevelsWith(7, EVERYTHING));
    const SectionRow& row = tables.section.at(7);
    EXPECT_THAT(row.targets, ElementsAre(LevelTarget{1003, 5}, LevelTarget{2001, 3}, LevelTarget{7004, 1}));
    EXPECT_EQ(row.limit_type, LimitKind::Time);
    EXPECT_THAT(row.pass_score, ElementsAre(850, 2000, 3000));
    EXPECT_THAT(row.fixedColor, ElementsAre(1002, 1006));
    EXPECT_THAT(row.new_Element, ElementsAre(7004, 10001, 10002, 10003, 10004, 10005));
    // Shares are stored a hundredfold with one more on the last, so that each list adds up to
    // 10001: `mix 50 30 20` becomes 5000, 3000 and 2001.
    EXPECT_THAT(row.colorWeights[0], ElementsAre(10001));
    EXPECT_THAT(row.colorWeights[1], ElementsAre(5000, 5001));
    EXPECT_THAT(row.colorWeights[4], ElementsAre(5000, 3000, 2001));
    // One entry for each group line, in their order, with 0 for what a line leaves open. Only the
    // first names a shape and a colour; the third is given ball by ball, and its slots 1 and 3 are
    // found through `fixedShape`.
    EXPECT_THAT(row.droptype_help, ElementsAre(4001, 0, 0));
    EXPECT_THAT(row.dropcolor_help, ElementsAre(1006, 0, 0));
    EXPECT_THAT(tables.FixedShape.at(row.fixedShape.at(2)).el_pos, ElementsAre(1, 3));
    EXPECT_EQ(tables.props_fall.at(7).level_drop, 70);
    EXPECT_EQ(tables.props_fall.at(7).ap, 4);

    // The order decides the slots: 1 is green, 2 blue and 3 red. The cell `2$` of the text
    // therefore appears as `b$` in the picture, while `r@` names its colour itself.
    const std::vector colors{GreenBall, BlueBall, RedBall};
    ScriptedDice dice{1};
    LevelProvider provider(tables, {.level = 7, .tbColor = LevelColors{colors, colors}}, dice);
    const InitialField start = provider.getDownBubbleById();
    EXPECT_EQ(pictureOf(start.field), tidyPicture(R"(r@ r- r| r% r$ r? rI rF
                                                     g  b$ r? gI bF I  F  W
                                                     S  B  g  Md Ml M@ M- M| g g g)"));
    // Columns and rows count from 1, and rows upwards from the dashes: X4 is the tenth cell of the
    // third row above them.
    EXPECT_EQ(start.monsterCentres.get({10, 3}), BlueSnail);
    EXPECT_EQ(provider.getBossData().at(BlueSnail).round, 3);
    EXPECT_EQ(provider.getBossData().at(BlueSnail).num, 2);
    // Raising by two takes the row under the dashes, all slot 2 and so blue, and then the refill
    // row, whose last cell is `g`.
    const auto rows = provider.jackingBubble({.nRaiseHeight = 2}).value();
    EXPECT_EQ(rows.at(0).front().ball, BlueBall);
    EXPECT_EQ(rows.at(1).back().ball, GreenBall);
}

struct Fault {
    std::string lines;
    std::string complaint;
};

/// A sound level, but for its lines from the fourth on.
std::string levelWith(const std::string& lines) {
    std::string text = "limit 5 steps \n colors 2 \n #\n" + lines;
    // The search looks at the whole text. A fragment that collects something gets no target score,
    // and one that brings its own field does not get the default row with its three balls and one
    // wood.
    if (text.find("score") == std::string::npos && text.find("collect") == std::string::npos)
        text += "\n score 500";
    if (text.find("stars") == std::string::npos)
        text += "\n stars 0 600 700";
    if (text.find("field") == std::string::npos)
        text += "\n field \n 1 1 1 W . . . . . . .";
    return text;
}

// The default level allows two colours and 5 steps, and most fragments break one rule against it.
// Slot 3 is thus beyond its colours, and `stars 501` asks for more than the 500 with which a win
// is reached.
TEST(LevelBook, AFaultyLevelIsRefusedWithItsFileAndLine) {
    const std::string floor = "\n 1 1 1 1 1 1 1 1 1 1 1";
    const std::string wood = "\n W 1 1 1 1 1 1 1 1 1 1";
    const std::string empty = "\n . . . . . . . . . . .";
    const std::string slime = "monster slime hp 3 \n field";
    std::string tower = "field";
    for (int height = 0; height < DEADLINE; ++height)
        tower += floor;

    const std::vector<Fault> faults{
        {"", "accepted"},
        {"speed 2", R"(a.level:4: there is no setting "speed")"},
        {"limit 6 steps", ":4: \"limit\" is given twice"},
        {"field \n 1 1", ":5: a row has 11 cells"},
        {"field \n 1 1 1 1 1 Q 1 1 1 1 1", ":5: there is no cell"},
        {"field \n 1 1 1 1 1 3I 1 1 1 1 1", ":5: slot 3 is beyond"},
        {"field \n 1 1 1 1 1 1@ 1 1 1 1 1", ":5: a bomb needs a real colour"},
        {"collect 1 red \n field \n g b$ . . . . . . . . .", ":2: the cells, groups and targets name 3"},
        {"mix 50 40", ":4: the shares must add up"},
        {"mix 50 40 10", ":4: a group cannot have more colours"},
        {"score 100000", ":4: a target score"},
        {"stars 501 600 700", ":4: a win can score as little as 500"},
        {"stars 451 600 700 \n collect 5 red 1 wood", ":4: a win can score as little as 450"},
        {"stars 100 700 700", ":4: the scores of the stars must rise"},
        {"collect 1 red 1 red", ":4: a target is given twice"},
        {"collect 1 red 1 wood 1 ice 1 bird 1 stone", ":4: a level has 1 to 4"},
        {"collect 2 wood", ":4: only 1 wood"},
        {"collect 19 red", ":4: only 18 red"},
        {"collect 9 wood \n rise 1 below 9 \n refill" + wood, "accepted"},
        {"collect 2 wood \n rise 2 below 9 \n field" + floor + "\n ---" + wood + wood, ":4: only 1 wood"},
        {"field \n . . . . . . . . 1 . . \n 1 . . . . . . . . . .", ":5: column 9: nothing holds"},
        {tower, ":5: column 2: this is over the line"},
        {"field \n B B . . . . . . . . 1", ":5: column 1: a bird needs"},
        {slime + "\n . X1 . . . . . . . . ." + floor, ":6: column 2: a monster needs its six"},
        {slime + "\n . X1 . X1 . . . . . . ." + empty, ":6: column 4: a monster needs its six"},
        {slime + "\n . X1 . . . . . . . . .", ":6: column 2: the monster reaches out"},
        {"field \n . X2 . . . . . . . . ." + empty, R"(:5: column 2: "monster mushroom" is missing)"},
        {"monster snail hp 3", ":4: expected"},
        {"rise 1 below 9 \n refill \n . X1 . . . . . . . . .", ":6: a monster cannot lie under"},
        {"rise 6 below 9 \n refill" + floor, ":4: 1 to 5 rows"},
        {"rise 1 below 9 \n refill" + empty, ":6: a rising row must not be empty"},
        {"rise 1 below 9", ":4: there are no rows to rise"},
        {"refill" + floor, R"(:1: "rise" is missing)"},
        {"refill nothing", ":4: there is no set"},
        {"group shape=2009", ":4: there is no such shape"},
        {"group n=1", ":4: a group needs its centre"},
        {"group c=1 n=1 nn=1 se=1", R"(:4: a group with "nn")"},
        {"group c=red", ":4: a group given ball by ball takes slots"},
        {"group c=3", ":4: slot 3 is beyond"},
    };
    for (const Fault& fault : faults) {
        EXPECT_THAT(complaintOf([&] {
                        // A new book for each fault keeps one level from influencing the next.
                        bookOfShapes().setLevel(1, {"a.level", levelWith(fault.lines)});
                    }),
                    HasSubstr(fault.complaint))
            << fault.lines;
    }
}

constexpr auto FIRST_STAGE =
    "stage until 100 \n colors 2 \n rise 2 below 9 \n refill \n 1 1 1 1 1 2 2 2 2 2 2 \n";

TEST(LevelBook, AStageKeepsWhatItDoesNotSetAndAClosingRowIsOutOfReach) {
    LevelBook book = bookOfShapes();
    book.setStages({"a.stages", std::string(FIRST_STAGE) + "stage until 300 \n speed 1.5"});
    const auto stages = throughDataFile(book).ex_difficulty;
    // Two stages make three rows: the closing one repeats the last speed and asks for a score that
    // is never reached.
    ASSERT_EQ(stages.size(), 3U);
    EXPECT_EQ(stages[0].num_up_line, 9);
    EXPECT_EQ(stages[1].color_range, 2);
    EXPECT_EQ(stages[1].up_id, stages[0].up_id);
    EXPECT_EQ(stages[2].drop_speed, 1.5);
    EXPECT_EQ(stages[2].score_demand, UNREACHABLE_SCORE);

    for (const Fault& fault : {Fault{"stage until 100", "a.stages:6: the scores of the stages must rise"},
                               Fault{"stage until 200 \n colors 1", ":5: slot 2 is beyond"},
                               Fault{"stage until 200 \n rise 1 below 5", ":7: the first stage's rule"}}) {
        EXPECT_THAT(complaintOf([&] {
                        book.setStages({"a.stages", FIRST_STAGE + fault.lines});
                    }),
                    HasSubstr(fault.complaint));
    }
}

} // namespace
} // namespace quillomo
