#include "bench/Trials.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using namespace quillomo;

constexpr int REPEATS = 5;

/// Runs a trial in a new copy of this program, which prints its figures.
Figures inOwnProcess(const std::string& trial) {
    const double launchedAt = steadySeconds();
    const std::string command = fmt::format("exec /proc/{}/exe {}", getpid(), trial);
    std::FILE* output = popen(command.c_str(), "r");
    Figures figures;
    std::array<char, 64> name{};
    for (double value = 0; output && std::fscanf(output, "%63s %lf", name.data(), &value) == 2;)
        figures[name.data()] = value;
    if (!output || pclose(output) != 0)
        throw std::runtime_error("the trial \"" + trial + "\" failed");
    figures["first_frame"] = figures["first_frame_at"] - launchedAt;
    return figures;
}

/// Each run of a trial comes just after one of the bare loop, so that the two meet the machine alike.
struct Paired {
    Figures bare;
    Figures trial;
};

std::vector<Paired> pairedWithBare(const std::string& trial) {
    std::vector<Paired> runs;
    for (int run = 0; run < REPEATS; ++run) {
        Figures bare = inOwnProcess("bare");
        runs.push_back({std::move(bare), inOwnProcess(trial)});
    }
    return runs;
}

/// The median, over the pairs, of the trial's figure over the bare loop's.
double medianRatio(const std::vector<Paired>& runs, const std::string& figure,
                   const std::string& bareFigure) {
    std::vector<double> ratios;
    for (const Paired& run : runs)
        ratios.push_back(run.trial.at(figure) / run.bare.at(bareFigure));
    return quantile(ratios, 0.5);
}

double medianOf(const std::vector<Paired>& runs, const std::string& figure, bool ofBare) {
    std::vector<double> values;
    for (const Paired& run : runs)
        values.push_back((ofBare ? run.bare : run.trial).at(figure));
    return quantile(values, 0.5);
}

void report() {
    const std::vector<Paired> field = pairedWithBare("field");
    const std::vector<Paired> win = pairedWithBare("win");
    const std::vector<Paired> start = pairedWithBare("start");
    const auto print = [](const char* name, double value) { fmt::print("{} {:.3g}\n", name, value); };
    print("bare_frame_ms", medianOf(field, "frame", true) * 1000);
    print("frame_ratio", medianRatio(field, "frame", "frame"));
    print("blast_frame_ratio", medianRatio(win, "slow_frame", "frame"));
    print("draw_calls", medianOf(field, "draw_calls", false));
    print("step_share", medianRatio(field, "step", "frame"));
    print("first_frame_ratio", medianRatio(start, "first_frame", "first_frame"));
    const Figures visits = inOwnProcess("visits");
    print("memory_over_bare_mb", visits.at("peak") - medianOf(field, "peak", true));
    print("growth_mb", visits.at("growth"));
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 1)
            report();
        for (const auto& [name, value] : argc == 1 ? Figures() : runTrial(argv[1]))
            fmt::print("{} {}\n", name, value);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
