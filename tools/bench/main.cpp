/*
 * Plays two roles. Given an argument, the program runs the trial of that name and prints its
 * figures as lines of a name and a value. Given none, it launches copies of itself, reads those
 * lines back through a pipe and prints medians, ratios and percentages. A trial that throws ends
 * its process with status 1, which the parent turns into an exception of its own.
 */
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

// An odd count makes the median a value that was really measured: quantile() takes index 0.5 * (5
// - 1) = 2 of the five sorted values.
constexpr int REPEATS = 5;
constexpr int IDLE_REPEATS = 3;

/// Through whichever renderer SDL picks, as a player's game does, or through SDL's own software renderer.
enum class Drawing { Chosen, Software };

/// Runs a trial in a new copy of this program, which prints its figures.
Figures inOwnProcess(const std::string& trial, Drawing drawing = Drawing::Chosen) {
    const double launchedAt = steadySeconds();
    // The path holds this process's number because /proc/self would mean whatever process opens
    // it, first the shell. With `exec` the trial takes the shell's place, so the status that comes
    // back is the trial's own.
    const std::string command =
        fmt::format("exec {}/proc/{}/exe {}",
                    drawing == Drawing::Software ? "env SDL_RENDER_DRIVER=software " : "", getpid(), trial);
    std::FILE* output = popen(command.c_str(), "r");
    Figures figures;
    std::array<char, 64> name{};
    // Reading ends at the first line that is not a name and a number, or at the end of the output.
    // The width 63 leaves room in `name` for the closing zero, and a figure's name must have no
    // spaces.
    for (double value = 0; output && std::fscanf(output, "%63s %lf", name.data(), &value) == 2;)
        figures[name.data()] = value;
    // pclose() must not get a null pointer, so that is tested first. It also waits for the child,
    // so the next trial starts only when this one has ended.
    if (!output || pclose(output) != 0)
        throw std::runtime_error("the trial \"" + trial + "\" failed");
    // Counts the launch as well as the drawing: launched at 100.0 and drawn at 100.4 gives 0.4.
    // For a trial that reports no "first_frame_at" the subtraction starts from 0 and the result
    // means nothing, so read it only for "bare" and "start".
    figures["first_frame"] = figures["first_frame_at"] - launchedAt;
    return figures;
}

/// Each run of a trial comes just after one of the bare loop, so that the two meet the machine alike.
struct Paired {
    Figures bare;
    Figures trial;
};

std::vector<Paired> pairedWithBare(const std::string& trial, Drawing drawing = Drawing::Chosen) {
    std::vector<Paired> runs;
    for (int run = 0; run < REPEATS; ++run) {
        Figures bare = inOwnProcess("bare", drawing);
        runs.push_back({std::move(bare), inOwnProcess(trial, drawing)});
    }
    return runs;
}

/// The median over runs of a figure that needs no pairing, such as a share of the processor.
double medianOverRuns(const std::string& trial, const std::string& figure) {
    std::vector<double> values;
    for (int run = 0; run < IDLE_REPEATS; ++run)
        values.push_back(inOwnProcess(trial).at(figure));
    return quantile(values, 0.5);
}

/// The median, over the pairs, of the trial's figure over the bare loop's.
double medianRatio(const std::vector<Paired>& runs, const std::string& figure,
                   const std::string& bareFigure) {
    // Dividing inside a pair cancels what slowed both runs alike: 6 ms over 2 ms and, on a busier
    // machine, 9 ms over 3 ms both give 3.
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

// Launches 60 processes, one after another: 30 for three trials paired on the chosen renderer, 20
// for two on the software one, 9 for the idle trials and 1 for the visits. A failed trial throws
// and cuts the report short.
void report() {
    const std::vector<Paired> field = pairedWithBare("field");
    const std::vector<Paired> win = pairedWithBare("win");
    const std::vector<Paired> start = pairedWithBare("start");
    const auto print = [](const char* name, double value) { fmt::print("{} {:.3g}\n", name, value); };
    print("bare_frame_ms", medianOf(field, "frame", true) * 1000);
    print("frame_ms", medianOf(field, "frame", false) * 1000);
    print("bare_cpu_frame_ms", medianOf(field, "cpu_frame", true) * 1000);
    print("cpu_frame_ms", medianOf(field, "cpu_frame", false) * 1000);
    print("frame_ratio", medianRatio(field, "frame", "frame"));
    print("cpu_frame_ratio", medianRatio(field, "cpu_frame", "cpu_frame"));
    // The bare loop has no slow frame of its own, so the 0.99 quantile of the winning sequence is
    // set against the bare median frame.
    print("blast_frame_ratio", medianRatio(win, "slow_frame", "frame"));
    print("blast_cpu_frame_ms", medianOf(win, "cpu_frame", false) * 1000);
    print("draw_calls", medianOf(field, "draw_calls", false));
    // The divisor is the bare loop's frame, not the frame of the trial itself.
    print("step_share", medianRatio(field, "step", "frame"));
    print("first_frame_ratio", medianRatio(start, "first_frame", "first_frame"));

    const std::vector<Paired> softwareField = pairedWithBare("field", Drawing::Software);
    const std::vector<Paired> softwareWin = pairedWithBare("win", Drawing::Software);
    print("software_bare_frame_ms", medianOf(softwareField, "frame", true) * 1000);
    print("software_frame_ms", medianOf(softwareField, "frame", false) * 1000);
    print("software_cpu_frame_ms", medianOf(softwareField, "cpu_frame", false) * 1000);
    print("software_frame_ratio", medianRatio(softwareField, "frame", "frame"));
    print("software_fps", 1 / medianOf(softwareField, "frame", false));
    print("software_blast_frame_ratio", medianRatio(softwareWin, "slow_frame", "frame"));
    print("software_blast_fps", 1 / medianOf(softwareWin, "slow_frame", false));

    print("title_idle_cpu_percent", medianOverRuns("title_idle", "idle_cpu") * 100);
    print("menu_idle_cpu_percent", medianOverRuns("map_idle", "idle_cpu") * 100);
    print("dialog_idle_cpu_percent", medianOverRuns("dialog_idle", "idle_cpu") * 100);
    const Figures visits = inOwnProcess("visits");
    // This peak is taken after the first visit, so later growth is not in it. The visits run
    // unpaired, and the bare peak is borrowed from the field's pairs.
    print("memory_over_bare_mb", visits.at("peak") - medianOf(field, "peak", true));
    print("growth_mb", visits.at("growth"));
    print("growth_in_use_mb", visits.at("growth_in_use"));
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 1)
            report();
        // After a report the map is empty and nothing more is printed. Otherwise these lines are
        // what inOwnProcess() scans, so the two formats must change together.
        for (const auto& [name, value] : argc == 1 ? Figures() : runTrial(argv[1]))
            fmt::print("{} {}\n", name, value);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
