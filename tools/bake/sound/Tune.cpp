/*
 * Makes a stereo clip from an ABC text with two outside programs that share a temporary folder:
 * abc2midi writes a MIDI file, and fluidsynth plays it into raw floats. The constructor reads the
 * text and works out the loop's length, so a faulty loop line fails before anything is played.
 * Rendering trims the clip and, for a loop, checks its length before wrapping it.
 */
#include "bake/sound/Tune.h"

#include "bake/Files.h"
#include "bake/drawing/Call.h"
#include "bake/sound/Workbench.h"

#include <fmt/format.h>

#include <cstring>

namespace quillomo {
namespace {

/// A loop's last notes ring on for no longer than this.
constexpr double LONGEST_RING_SECONDS = 3;

/// The number that follows `prefix` at the start of a line.
std::optional<double> numberAfter(std::string_view text, const std::string& prefix) {
    // The line break in front keeps the prefix from matching in the middle of a line.
    const size_t start = text.find('\n' + prefix);
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start + 1 + prefix.size());
    return requireNumber(takeWord(text));
}

Clip perform(const std::filesystem::path& file) {
    const Workbench bench;
    const std::string remarks = bench.run({"abc2midi", file, "-o", bench.file("tune.mid")});
    // The remarks are searched too, so that a mere warning also stops the bake.
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos)
        throw std::runtime_error(remarks);
    bench.run({"fluidsynth", "-niq", "--gain=0.4", "--chorus=0", "-r", std::to_string(SAMPLE_RATE), "-o",
               "synth.reverb.room-size=0.5", "-o", "synth.reverb.level=0.6", "-T", "raw", "-O", "float", "-F",
               bench.file("tune.raw"), SOUNDFONT, bench.file("tune.mid")});

    const std::string raw = readFile(bench.file("tune.raw"));
    // The size counts floats, not frames: 800 bytes are 200 samples, or 100 stereo frames.
    Clip clip{.channels = 2, .samples = std::vector<float>(raw.size() / sizeof(float))};
    std::memcpy(clip.samples.data(), raw.data(), clip.samples.size() * sizeof(float));
    return clip;
}

} // namespace

Tune::Tune(const std::filesystem::path& file) : file_(file), text_(readFile(file)) {
    blaming({file}, [&] {
        const std::optional<double> beats = numberAfter(text_, "%loop ");
        const std::optional<double> tempo = numberAfter(text_, "Q:1/4=");
        // A missing tempo fails here as well, because an empty optional compares as less than any
        // number.
        if (beats && !(beats > 0 && tempo > 0))
            throw std::runtime_error("a loop needs its beats and a tempo of the form Q:1/4=120");
        // 32 beats at a tempo of 120 last 32 * 60 / 120 = 16 seconds.
        if (beats)
            loopSeconds_ = *beats * 60 / *tempo;
    });
}

Clip Tune::render() const {
    Clip clip = perform(file_);
    clip.trim();
    if (loopSeconds_) {
        const double seconds = static_cast<double>(clip.frames()) / SAMPLE_RATE;
        // A loop of 16 s may sound for 16 to 19 s.
        if (seconds < *loopSeconds_ || seconds > *loopSeconds_ + LONGEST_RING_SECONDS)
            throw std::runtime_error(
                fmt::format("it sounds for {:.1f} s but loops after {:.1f} s", seconds, *loopSeconds_));
        clip.wrapAround(framesIn(*loopSeconds_));
    }
    return clip;
}

} // namespace quillomo
