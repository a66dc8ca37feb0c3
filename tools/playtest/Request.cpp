/*
 * Turns the words of the command line into the list of games to play, and a game back into such
 * words. The options overwrite a map of defaults, and its texts are read only after the last
 * option, so of a repeated option the last value counts. Levels and seeds are then crossed with
 * the levels outermost, so the seeds of a level follow each other.
 */
#include "playtest/Request.h"

#include "app/data/LevelTables.h"
#include "base/Numbers.h"
#include "base/Texts.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <thread>

namespace quillomo {
namespace {

// In the order of `Player`, since an index here is cast to the enum and back.
constexpr std::array<std::string_view, 3> PLAYER_NAMES{"careful", "random", "chaos"};
constexpr std::string_view EXTREME_NAME = "extreme";
constexpr int LARGEST_NUMBER = 100000;

// A text that `parseInt` gives no value for becomes 0, and so fails the same check as a number out
// of range.
int countIn(const std::string& text) {
    const int number = parseInt(text).value_or(0);
    if (number < 1 || number > LARGEST_NUMBER)
        throw std::invalid_argument(fmt::format("\"{}\" is no number from 1 to {}", text, LARGEST_NUMBER));
    return number;
}

// Without a dash the text is both ends, so "7" gives just 7. "3-5" gives 3, 4 and 5, while "5-3"
// never enters the loop and throws.
std::vector<int> rangeIn(const std::string& text) {
    const std::size_t dash = text.find('-');
    const int last = countIn(dash == std::string::npos ? text : text.substr(dash + 1));
    std::vector<int> numbers;
    for (int number = countIn(text.substr(0, dash)); number <= last; ++number)
        numbers.push_back(number);
    if (numbers.empty())
        throw std::invalid_argument(fmt::format("the range {} is empty", text));
    return numbers;
}

// The levels keep the order in which they are written, and one that is named twice is played
// twice.
std::vector<int> levelsIn(const std::string& text) {
    std::vector<int> levels;
    for (const std::string& part : string_split(text, ",")) {
        for (const int level : part == EXTREME_NAME ? std::vector{EXTREME_LEVEL} : rangeIn(part))
            levels.push_back(level);
    }
    return levels;
}

Player playerNamed(const std::string& name) {
    const auto found = std::ranges::find(PLAYER_NAMES, name);
    if (found == PLAYER_NAMES.end())
        throw std::invalid_argument(fmt::format("there is no player \"{}\"", name));
    return static_cast<Player>(found - PLAYER_NAMES.begin());
}

} // namespace

PlaytestRequest PlaytestRequest::parse(std::span<const std::string> arguments) {
    PlaytestRequest request;
    std::map<std::string, std::string> values{
        {"--levels", "1-120"},
        {"--seeds", "50"},
        {"--player", "careful"},
        {"--jobs", std::to_string(std::max(std::thread::hardware_concurrency(), 1U))}};
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string& option = *argument;
        // The `++argument` below runs just for a known option, and steps onto its value. `option`
        // refers to the word and not to the iterator, so the error still names the option when the
        // value is missing.
        if (option == "--each")
            request.each = true;
        else if (values.contains(option) && ++argument != arguments.end())
            values[option] = *argument;
        else
            throw std::invalid_argument(fmt::format("{} is unknown or lacks its value", option));
    }

    request.jobs = countIn(values["--jobs"]);
    const std::string& seeds = values["--seeds"];
    for (const int level : levelsIn(values["--levels"])) {
        // A bare count becomes a range from 1: "50" is read as "1-50".
        for (const int seed : rangeIn(seeds.find('-') == std::string::npos ? "1-" + seeds : seeds))
            request.games.push_back({level, seed, playerNamed(values["--player"])});
    }
    return request;
}

// The seed is written as a range of one, such as "7-7", because a bare "7" would mean the seeds 1
// to 7.
std::string argumentsFor(const GameSetup& game) {
    return fmt::format("--levels {0} --seeds {1}-{1} --player {2}", levelName(game.level), game.seed,
                       PLAYER_NAMES.at(static_cast<std::size_t>(game.player)));
}

std::string levelName(int level) {
    return level == EXTREME_LEVEL ? std::string(EXTREME_NAME) : std::to_string(level);
}

} // namespace quillomo
