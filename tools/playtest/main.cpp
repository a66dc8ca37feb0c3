/*
 * Plays the requested games in worker processes, prints the CSV to the standard output and the
 * faults to the standard error, and exits with 0, with 1 after a stall, or with 2 and the usage
 * after an exception.
 */
#include "playtest/Request.h"
#include "playtest/Summary.h"
#include "playtest/Workers.h"

#include <fmt/core.h>

#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace quillomo;

// Runs inside a worker, and prints the fault there because just the outcome goes back to the
// parent.
GameOutcome playAndTell(const GameSetup& game) {
    const GameReport report = playGame(game);
    if (!report.fault.empty())
        fmt::print(stderr, "level {}, seed {}: {}\n", levelName(game.level), game.seed, report.fault);
    return report.outcome;
}

int playtest(const PlaytestRequest& request) {
    const std::vector<GameOutcome> outcomes = playInWorkers(request.games, request.jobs, playAndTell);
    fmt::print("{}", (request.each ? csvOfGames : csvOfLevels)(request.games, outcomes));

    int status = 0;
    for (std::size_t index = 0; index < outcomes.size(); ++index) {
        // A worker that was ended midway printed no fault, so this line is what names its game.
        if (outcomes[index].end != GameEnd::Stall)
            continue;
        fmt::print(stderr, "a stall: scripts/playtest {}\n", argumentsFor(request.games[index]));
        status = 1;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return playtest(PlaytestRequest::parse(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n\n{}", error.what(), PLAYTEST_USAGE);
        return 2;
    }
}
