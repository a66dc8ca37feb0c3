/*
 * Runs one of three long tests, chosen by the first word: random levels by seed, a shaking of the
 * app by seed, or a whole career. Each prints its findings and a closing line of totals, and its
 * result becomes the exit status: 0 without a fault, else 1. A `HarnessError` also gives 1, while
 * words that cannot be read lead to the usage and 2.
 */
#include "support/AppHarness.h"
#include "support/Career.h"
#include "support/Shaker.h"
#include "support/Soak.h"

#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace quillomo;

constexpr const char* USAGE = R"(Usage: soak FIRST [LAST]        plays the random levels of these seeds
       soak shake FIRST [LAST]  shakes the whole game, for 20000 steps a seed
       soak career              plays from an empty save through every level to an extreme game

Each prints what goes wrong.
)";

constexpr int SHAKE_STEPS = 20000;

// Both ends are included. With `last` below `first` nothing is played, and the status is 0.
int soak(std::uint32_t first, std::uint32_t last) {
    std::map<ChaosEnd, int> ends;
    int rounds = 0;
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        const ChaosReport report = playSoakGame(seed);
        ++ends[report.end];
        rounds += report.rounds;
        if (report.end == ChaosEnd::Fault)
            fmt::print("seed {}: {}\n", seed, report.fault);
        // Output to a file or a pipe is buffered in blocks, so without this a crash in a later
        // seed would lose the lines before it.
        std::fflush(stdout);
    }
    // `[]` adds a missing key with 0, so an end that never came is printed as 0.
    fmt::print("{} rounds; {} games won, {} lost, {} broken off, {} faulty\n", rounds, ends[ChaosEnd::Won],
               ends[ChaosEnd::Lost], ends[ChaosEnd::OutOfRounds], ends[ChaosEnd::Fault]);
    return ends[ChaosEnd::Fault] == 0 ? 0 : 1;
}

int shake(std::uint32_t first, std::uint32_t last) {
    // At 20000 steps a seed, an `int` of 32 bits would overflow after 107374 seeds.
    std::int64_t steps = 0;
    int launches = 0;
    int faults = 0;
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        const ShakeReport report = shakeApp(seed, SHAKE_STEPS);
        steps += report.steps;
        launches += report.launches;
        faults += report.fault.empty() ? 0 : 1;
        // A line for every seed, so that a crash can be traced to the next.
        fmt::print("seed {}: {}\n", seed, report.fault.empty() ? "sound" : report.fault);
        std::fflush(stdout);
    }
    fmt::print("{} steps in {} launches; {} seeds faulty\n", steps, launches, faults);
    return faults == 0 ? 0 : 1;
}

// The status rests on the errors in the app's log, and the report just supplies the figures.
int career() {
    AppHarness app({.title = true, .tutorial = true});
    const CareerReport report = playCareer(app);
    for (const std::string& error : app.log.errors())
        fmt::print("{}\n", error);
    fmt::print("{} games and {} breaks in {:.1f} days; {} errors\n", report.games, report.breaks, report.days,
               app.log.errors().size());
    return app.log.errors().empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (words == std::vector<std::string>{"career"})
            return career();
        const bool shakes = !words.empty() && words.front() == "shake";
        // Once this word is gone, both tests take their seeds from the same places.
        if (shakes)
            words.erase(words.begin());
        // With a single number, front and back are the same word, so "7" plays seed 7 alone.
        // `std::stoul` throws on a word that does not start with a number, and the last handler
        // then goes on to the usage.
        if (words.size() == 1 || words.size() == 2)
            return (shakes ? shake : soak)(std::stoul(words.front()), std::stoul(words.back()));
    } catch (const HarnessError& error) {
        fmt::print("{}\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    fmt::print(stderr, "{}", USAGE);
    return 2;
}
