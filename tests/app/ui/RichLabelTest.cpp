/*
 * Lays out marked-up text and checks the resulting rows, styles, lookups and the
 * character-by-character animation. The fixture fixes the font size, so sizes can be worked out by
 * hand from 20 points a character and 24 a row. The last test throws damaged markup at one label
 * and draws each result, to show that no input breaks layout or drawing.
 */
#include "app/ui/richlabel/RichLabel.h"

#include "support/TestApp.h"

#include <random>
#include <tuple>

namespace quillomo {
namespace {

constexpr float ROW_HEIGHT = 24;

class RichText : public testing::Test {
protected:
    /// Each Chinese character is 20 points wide.
    RichLabel& make(const std::string& markup, RichLabelParams params = {}) {
        params.fontSize = 20;
        auto& label = app.scene().add<RichLabel>(app.services().resources, params);
        label.setString(markup);
        return label;
    }

    // The index must exist, since the lookup gives null past the end. An element that is not a
    // Label makes the cast throw std::bad_cast.
    static const TextStyle& styleOf(const RichLabel& label, int index) {
        return dynamic_cast<const Label&>(*label.getElementWithIndex(index)).style();
    }

    TestApp app;
};

TEST_F(RichText, BreaksRowsAndCountsTheSpaceOfAtLeastThree) {
    // Height is the rows plus the line space between them, counted as if there were at least three
    // rows: one row gives 24 + 2 * 10, four rows give 96 + 3 * 10. Width works likewise with the
    // character space: 3 * 20 - 2 * 2 = 56. In the last case 20 + 5 + 20 just fits into 45, so the
    // row does not break.
    const struct {
        const char* text;
        RichLabelParams params;
        Size size;
    } cases[] = {
        {"一二三", {.charSpace = -2}, {56, ROW_HEIGHT}},
        {"一二三", {.lineSpace = 10}, {60, ROW_HEIGHT + 20}},
        {"一二\n三", {.lineSpace = 10}, {40, 2 * ROW_HEIGHT + 20}},
        {"一二三四五六七", {.maxWidth = 45, .lineSpace = 10}, {40, 4 * ROW_HEIGHT + 30}},
        {"一二\n三", {.maxWidth = 45, .charSpace = 5}, {45, 2 * ROW_HEIGHT}},
    };
    for (const auto& [text, params, size] : cases) {
        const Size actual = make(text, params).size();
        EXPECT_NEAR(actual.width, size.width, 0.01) << text;
        EXPECT_NEAR(actual.height, size.height, 0.01) << text;
    }
    EXPECT_EQ(make("一", {.maxWidth = 10}).getLineHeight(0), 0)
        << "too wide for its row, it leaves that empty";
}

TEST_F(RichText, StylesEachGroupAndFallsBackOnWhatDoesNotRead) {
    const RichLabel& label = make("一<div outline:2,#35751d fontColor:#DA5626 fontsize:40>二</div>"
                                  "<div outline:3 fontcolor:#zzzzzz>三</div><span>四</span>五",
                                  {.fontColor = BLACK});
    EXPECT_EQ(styleOf(label, 1).color, Color::hex(0xda5626));
    EXPECT_EQ(styleOf(label, 1).outline.color, Color::hex(0x35751d));
    EXPECT_EQ(styleOf(label, 1).size, 40);
    EXPECT_EQ(styleOf(label, 2).color, BLACK);
    // An outline without a colour is logged and left out altogether; its width of 3 is not kept.
    EXPECT_EQ(styleOf(label, 2).outline.width, 0);
    // Nothing stands at index 3, right after the third character, although two more follow in the
    // markup, one inside the unsupported span and one behind it.
    EXPECT_EQ(label.getElementWithIndex(3), nullptr);
    EXPECT_EQ(app.log.count("RichLabel# parser <div> property outline error"), 1);
    EXPECT_EQ(app.log.count("RichLabel# not support label span"), 1);
}

TEST_F(RichText, AppearsCharacterByCharacter) {
    RichLabel& label = make("一二三");
    std::vector<int> columns;
    const auto note = [&columns](Node&, int, int column) { columns.push_back(column); };
    label.playAnimation(15, note);
    // The second call replaces the first run. If both went on, the columns would be noted twice.
    label.playAnimation(15, note);
    app.wait(0.35);
    EXPECT_TRUE(label.isAnimationPlaying());
    app.wait(0.1);
    EXPECT_FALSE(label.isAnimationPlaying());
    EXPECT_EQ(columns, (std::vector{0, 1, 2}));
}

TEST_F(RichText, AStoppedAnimationShowsEverything) {
    RichLabel& label = make("一二三");
    label.playAnimation();
    app.step();
    // One step in, the last character has not fully appeared; stopping must not leave it half
    // visible.
    EXPECT_LT(label.getElementWithIndex(2)->opacity(), 255);
    label.stopAnimation();
    EXPECT_FALSE(label.isAnimationPlaying());
    EXPECT_EQ(label.getElementWithIndex(2)->opacity(), 255);
}

TEST_F(RichText, FindsElementsByLetterGroupAndPlaceAfterANewWidth) {
    RichLabel& label = make("<div>一二</div><div>三一</div>");
    const auto element = [&label](int index) { return label.getElementWithIndex(index); };
    // Three characters take 60 of the 65 points, so the fourth, index 3, opens the second row.
    // Indices, letters and groups do not change with the new rows.
    label.setMaxWidth(65);
    EXPECT_EQ(label.getElementWithRowCol(1, 0), element(3));
    EXPECT_EQ(label.getElementWithRowCol(1, 1), nullptr);
    EXPECT_EQ(label.getElementsWithLetter("一"), (std::vector{element(0), element(3)}));
    EXPECT_EQ(label.getElementsWithGroup(1), (std::vector{element(2), element(3)}));

    int last = -1;
    // Returning true ends the walk, so the last index seen is 1.
    label.walkElements([&last](Node&, int index) { return (last = index) == 1; });
    EXPECT_EQ(last, 1);
}

TEST_F(RichText, DebugFramesReplaceTheEarlierOnes) {
    RichLabel& label = make("一二");
    const std::size_t plain = label.children().size();
    label.debugDraw();
    label.debugDraw(1);
    // One child more than before, although debugDraw ran twice.
    EXPECT_EQ(label.children().size(), plain + 1);
}

TEST(DamagedMarkup, IsDrawnWithoutAFault) {
    const std::string sound =
        "前<div outline:2,#35751d shadow:2,-2,0.5,#ff0000 glow:#ffffff fontsize:20>领取\n</div>"
        "<img src:com_point_red.png scale:0.5 rotate:90 />后";
    // Besides markup signs there are bytes that break a character, and "e99", which turns a number
    // such as 20 into 20e99.
    const std::vector<std::string> splinters{"<", ">", "/",   ":",    ",",    " ",
                                             "'", "-", "e99", "\xe4", "\xff", "</div>"};
    TestApp app({.window = {96, 142}});
    auto& label = app.scene().add<RichLabel>(app.services().resources, RichLabelParams{.maxWidth = 200});
    label.setPosition(100, 600);

    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string text = sound;
        // Each cut swaps up to three bytes for a splinter. Three cuts remove at most nine, so the
        // text never becomes empty and the modulo by its size stays valid.
        for (int cut = 0; cut < 3; ++cut)
            text.replace(random() % text.size(), random() % 4, splinters[random() % splinters.size()]);
        // The same label takes every text, so whatever a damaged one leaves behind meets the next.
        label.setString(text);
        app.step();
        std::ignore = app.capture();
        // Besides huge heights this also catches NaN, for which the comparison is false.
        ASSERT_LT(label.size().height, 1e6) << text;
    }
}

} // namespace
} // namespace quillomo
