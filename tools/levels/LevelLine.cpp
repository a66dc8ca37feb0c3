/*
 * Cuts a source into lines of words and gives each line the means to check itself. splitLines()
 * keeps the file and the number with the words, so that every complaint made through fail() can
 * point at the place to mend.
 */
#include "levels/LevelLine.h"

#include "base/Numbers.h"

#include <fmt/core.h>

#include <sstream>

namespace quillomo {
namespace {

std::vector<std::string> splitWords(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    // Runs of blanks count as one gap and a carriage return is skipped like a blank, so no word is
    // ever empty.
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

} // namespace

void LevelLine::fail(std::string_view problem) const {
    throw LevelError(fmt::format("{}:{}: {}", file, number, problem));
}

void LevelLine::require(bool met, std::string_view problem) const {
    if (!met)
        fail(problem);
}

std::string_view LevelLine::word(std::size_t index) const {
    // The view points into this line's own words and must not outlive them.
    return index < words.size() ? words[index] : std::string_view();
}

int LevelLine::numberAt(std::size_t index, int least) const {
    const auto value = parseInt(word(index));
    // A missing word arrives as an empty text. With the default `least` of 0, negative numbers are
    // refused as well.
    if (!value || *value < least)
        fail(fmt::format(R"(expected a whole number of at least {}, not "{}")", least, word(index)));
    return *value;
}

std::vector<int> LevelLine::numbersIn(std::string_view form) const {
    const auto parts = splitWords(form);
    const auto expected = fmt::format(R"(expected "{}")", form);
    // Equal length is checked first, which makes the indexing below valid and refuses surplus
    // words. The result has one entry for each "N": "rise 2 below 20" gives {2, 20}, so callers
    // can index it unchecked.
    require(parts.size() == words.size(), expected);
    std::vector<int> numbers;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        if (parts[index] == "N")
            numbers.push_back(numberAt(index));
        else
            require(parts[index] == "_" || parts[index] == words[index], expected);
    }
    return numbers;
}

std::vector<LevelLine> splitLines(const LevelSource& source) {
    std::istringstream stream(source.text);
    std::vector<LevelLine> lines;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        // Blank lines are counted before they are dropped, so the numbers match an editor's.
        // Without a '#', find() gives npos and substr() takes the whole line.
        LevelLine line{source.file, ++number, splitWords(text.substr(0, text.find('#')))};
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace quillomo
