/*
 * Feeds markup to the label parser and compares the groups it cuts, flattened to one line of text
 * for easy reading. Covered are the cutting into runs, the typing of attribute values, pairs that
 * do not match, and randomly damaged input.
 */
#include "app/ui/richlabel/LabelParser.h"

#include "base/RandomGenerator.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quillomo {
namespace {

/// Each group as name[attribute=value ...]content, joined by "|".
std::string outlineOf(std::string_view markup) {
    std::string result;
    for (const MarkupGroup& group : labelparser::parse(markup)) {
        result += (result.empty() ? "" : "|") + group.labelname;
        for (const auto& [name, value] : group.attributes)
            result += "[" + name + "=" + *group.text(name) + "]";
        result += ":" + group.content;
    }
    return result;
}

TEST(LabelParser, CutsTextIntoRunsThatCarryOnlyTheirOwnTag) {
    // Tag and attribute names come out in lower case while values keep theirs, and attributes are
    // listed by name, not as written. Text outside any tag becomes a div without attributes. A
    // nested tag splits its parent into two runs and does not inherit from it. A value ends at the
    // next blank, even inside quotes, so "a.png/>" without a blank keeps the slash.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"<div></div>", ""},
        {"plain", "div:plain"},
        {"<div outline:2,#35751d >领取</div>", "div[outline=2,#35751d]:领取"},
        {"<DIV fontSize:20  FontColor:#DA5626>a</Div>", "div[fontcolor=#DA5626][fontsize=20]:a"},
        {"a<div x:1>b</div>c", "div:a|div[x=1]:b|div:c"},
        {"<div>a</div>b<div>c</div>", "div:a|div:c"},
        {"<div a:1>x<div b:2>y</div>z</div>", "div[a=1]:x|div[b=2]:y|div[a=1]:z"},
        {"x<img src:a.png />y", "div:x|img[src=a.png]:|div:y"},
        {"x<img src:a.png/>y", "div:x|img[src=a.png/]:|div:y"},
        {"1 < 2", "div:1 < 2"},
        {"2 > 1", "div:2 > 1"},
        {"<div t:a:b content:c>x</div>", "div[t=a:b]:x"},
        {"<div t:'a b'>x</div>", "div[t='a]:x"},
        {"</div>a<div>", ""},
    };
    for (const auto& [markup, expected] : cases)
        EXPECT_EQ(outlineOf(markup), expected) << markup;
}

TEST(LabelParser, TypesAttributeValues) {
    // Text between two quote marks of either kind wins over what surrounds it, but an empty pair
    // stays as written. Numbers become doubles, with one leading plus allowed; "+-2" and "0x" do
    // not read as numbers and stay text.
    const std::vector<std::pair<std::string, MarkupValue>> cases = {
        {"'20'", std::string("20")},
        {"x\"a'y", std::string("a")},
        {"''", std::string("''")},
        {"TRUE", true},
        {"false", false},
        {"0x10", 16.0},
        {"1e2", 100.0},
        {"-2.5", -2.5},
        {"+20", 20.0},
        {"+-2", std::string("+-2")},
        {"0x", std::string("0x")},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(labelparser::parse("<div v:" + written + ">a</div>").at(0).attributes.at("v"), expected)
            << written;
}

TEST(LabelParser, RepeatsAMismatchedPairAsText) {
    LogCapture log;
    // The run "a" is given once alone and again inside the whole stretch that is kept as raw text.
    EXPECT_EQ(outlineOf("<div>a<b>x</c>y</div>"), "div:a|div:a<b>x</c>y");
    EXPECT_EQ(log.count("label can not match(<b>, </c>)"), 1);

    EXPECT_EQ(outlineOf("<>a</>"), ":a");
    EXPECT_GT(log.count("label name not found"), 0);
}

TEST(LabelParser, GivesOnlyStretchesOfTheInputForDamagedMarkup) {
    LogCapture log;
    SeededGenerator random(7);
    const std::string damage = "<>/:' \xff\xe4";
    for (int round = 0; round < 2000; ++round) {
        std::string markup = "<div outline:2,#35751d>领<img src:'a' /><div x:0x1>取</div></div>";
        for (int hit = 0; hit < 4; ++hit) {
            // draw counts from 1, so subtracting 1 gives a valid index. Each hit overwrites one
            // byte and may split a Chinese character.
            markup.at(static_cast<std::size_t>(random.draw(static_cast<int>(markup.size())) - 1)) =
                damage.at(static_cast<std::size_t>(random.draw(static_cast<int>(damage.size())) - 1));
        }
        // The input is wrapped in a div pair for the search, so content that reaches into such an
        // outer pair also passes.
        for (const MarkupGroup& group : labelparser::parse(markup))
            ASSERT_NE(("<div>" + markup + "</div>").find(group.content), std::string::npos) << markup;
    }
}

} // namespace
} // namespace quillomo
