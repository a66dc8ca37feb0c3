/*
 * Sums up the outcomes as CSV, by level or by game. Both tables pair the two spans by index, so
 * there must be an outcome for each game, in the same order. In the table of levels a run of
 * neighbouring games with the same level makes one line, so a level that comes back after another
 * one gets a further line.
 */
#include "playtest/Summary.h"

#include "playtest/Request.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace quillomo {
namespace {

// In the order of `GameEnd`, whose value is the index.
constexpr std::array<std::string_view, 3> END_NAMES{"stall", "lost", "won"};

// Needs at least one outcome. An even number of scores has two middle ones, which are averaged
// without the fraction: of four, those at 1 and 2. Of five, both indices are 2.
int medianScore(std::span<const GameOutcome> outcomes) {
    std::vector<int> scores;
    for (const GameOutcome& outcome : outcomes)
        scores.push_back(outcome.score);
    std::ranges::sort(scores);
    return (scores[(scores.size() - 1) / 2] + scores[scores.size() / 2]) / 2;
}

std::string lineOf(int level, std::span<const GameOutcome> outcomes) {
    const auto ended = [&](GameEnd end) { return std::ranges::count(outcomes, end, &GameOutcome::end); };
    const auto starred = [&](int stars) { return std::ranges::count(outcomes, stars, &GameOutcome::stars); };
    return fmt::format("{},{},{},{},{},{},{},{}\n", levelName(level), outcomes.size(), ended(GameEnd::Won),
                       ended(GameEnd::Stall), starred(1), starred(2), starred(3), medianScore(outcomes));
}

} // namespace

std::string csvOfLevels(std::span<const GameSetup> games, std::span<const GameOutcome> outcomes) {
    std::string csv = "level,games,wins,stalls,stars1,stars2,stars3,median_score\n";
    for (std::size_t first = 0, end = 0; first < games.size(); first = end) {
        // `end` still stands at `first` here, so at least one game is taken and the outer loop
        // moves on.
        while (end < games.size() && games[end].level == games[first].level)
            ++end;
        csv += lineOf(games[first].level, outcomes.subspan(first, end - first));
    }
    return csv;
}

std::string csvOfGames(std::span<const GameSetup> games, std::span<const GameOutcome> outcomes) {
    std::string csv = "level,seed,end,stars,score,rounds,limit_left\n";
    for (std::size_t index = 0; index < games.size(); ++index) {
        const GameOutcome& outcome = outcomes[index];
        csv += fmt::format("{},{},{},{},{},{},{}\n", levelName(games[index].level), games[index].seed,
                           END_NAMES.at(static_cast<std::size_t>(outcome.end)), outcome.stars, outcome.score,
                           outcome.rounds, outcome.limitLeft);
    }
    return csv;
}

} // namespace quillomo
