#include "bench/Trials.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <stdexcept>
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

/// The median of each figure over several runs.
Figures repeated(const std::string& trial) {
    std::map<std::string, std::vector<double>> runs;
    for (int run = 0; run < REPEATS; ++run) {
        for (const auto& [name, value] : inOwnProcess(trial))
            runs[name].push_back(value);
    }
    Figures medians;
    for (const auto& [name, values] : runs)
        medians[name] = quantile(values, 0.5);
    return medians;
}

void report() {
    const Figures bare = repeated("bare");
    const Figures field = repeated("field");
    const auto print = [](const char* name, double value) { fmt::print("{} {:.3g}\n", name, value); };
    print("bare_frame_ms", bare.at("frame") * 1000);
    print("frame_ratio", field.at("frame") / bare.at("frame"));
    print("blast_frame_ratio", repeated("win").at("slow_frame") / bare.at("frame"));
    print("draw_calls", field.at("draw_calls"));
    print("step_share", field.at("step") / bare.at("frame"));
    print("first_frame_ratio", repeated("start").at("first_frame") / bare.at("first_frame"));
    const Figures visits = inOwnProcess("visits");
    print("memory_over_bare_mb", visits.at("peak") - bare.at("peak"));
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
