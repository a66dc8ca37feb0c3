#include "support/Soak.h"

#include <fmt/core.h>

#include <cstdio>
#include <exception>
#include <map>
#include <string>

namespace {

using namespace quillomo;

constexpr const char* USAGE = R"(Usage: soak FIRST [LAST]

Plays the random games of these seeds, and prints each one in which play goes wrong.
)";

int soak(std::uint32_t first, std::uint32_t last) {
    std::map<ChaosEnd, int> ends;
    int rounds = 0;
    for (std::uint32_t seed = first; seed <= last; ++seed) {
        const ChaosReport report = playSoakGame(seed);
        ++ends[report.end];
        rounds += report.rounds;
        if (report.end == ChaosEnd::Fault)
            fmt::print("seed {}: {}\n", seed, report.fault);
        std::fflush(stdout);
    }
    fmt::print("{} rounds; {} games won, {} lost, {} broken off, {} faulty\n", rounds, ends[ChaosEnd::Won],
               ends[ChaosEnd::Lost], ends[ChaosEnd::OutOfRounds], ends[ChaosEnd::Fault]);
    return ends[ChaosEnd::Fault] == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 2 || argc == 3)
            return soak(std::stoul(argv[1]), std::stoul(argv[argc - 1]));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    fmt::print(stderr, "{}", USAGE);
    return 2;
}
