/*
 * Writes the motions of a rig as XML tracks. The constructor makes the `motion` element; `addKeys`
 * then cuts a line into clauses, one for each channel named, and `addTrack` writes one track for
 * every part, copy and baked channel, as keys or as a wave. A copy's `share` picks its number out
 * of each range in the script, so copies can differ. Times stay in the script's seconds until they
 * are written, when they are multiplied by the shown speed.
 */
#include "bake/motion/MotionWriter.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace quillomo {
namespace {

// The first is the ease of a key that names none.
constexpr std::array EASES{"smooth", "lin", "in", "out", "snap", "back", "bounce", "elastic", "step"};

/// The baked channels that a channel of the script sets.
std::vector<std::string_view> channelsOf(const std::string& name, const ScriptLine& line) {
    if (name == "pos")
        return {"x", "y"};
    if (name == "scale")
        return {"sx", "sy"};
    for (const std::string_view channel : {"x", "y", "rot", "sx", "sy", "alpha"}) {
        if (name == channel)
            return {channel};
    }
    line.fail(fmt::format("unknown channel \"{}\"", name));
}

/// The script's y axis points down, and the game's up.
double signOf(std::string_view channel) {
    return channel == "y" ? -1 : 1;
}

bool isScale(std::string_view channel) {
    return channel == "sx" || channel == "sy";
}

} // namespace

/// A channel and its keys.
struct MotionWriter::Clause {
    // Only a reference, so a clause must not outlive the line given to `addKeys`.
    const ScriptLine& line;
    std::vector<std::string> words;

    // Takes the second number of a pair for "y" and "sy" and the first for all others, but turns
    // the sign for "y" alone. A pair of 10 and 20 gives 10 for x, -20 for y and 20 for sy.
    [[nodiscard]] double value(const std::string& text, std::string_view channel, double share) const {
        const RangePair pair = line.pair(text);
        return signOf(channel) * (channel.ends_with('y') ? pair.y : pair.x).at(share);
    }

    // The index counts from the channel's name: 0 is the channel, 1 is "wave", and 2 to 4 are the
    // amplitude, cycles and phase.
    [[nodiscard]] double waveWord(std::size_t index, double fallback, double share) const {
        return index < words.size() ? line.range(words[index]).at(share) : fallback;
    }
};

// `seconds_` keeps the length as scripted, because percentages in keys are taken from it. A motion
// of 2 seconds shown at speed 0.5 is written as 1 second.
MotionWriter::MotionWriter(pugi::xml_node animation, const ScriptLine& line,
                           const std::vector<std::string>& motionNames, double shownSpeed)
    : motion_(animation.append_child("motion")), seconds_(line.number(line.word(2))), speed_(shownSpeed) {
    if (seconds_ <= 0)
        line.fail("a motion must take time");
    const auto options = line.options(3, {"loop", "then"});
    motion_.append_attribute("name") = line.word(1).c_str();
    motion_.append_attribute("seconds") = fmt::format("{:g}", seconds_ * speed_).c_str();
    if (options.contains("loop"))
        motion_.append_attribute("loop") = true;
    // The next motion is written as its position in the whole animation's list, so the order of
    // `motionNames` must match that of the `motion` elements.
    if (options.contains("then")) {
        const auto next = std::ranges::find(motionNames, options.at("then"));
        if (next == motionNames.end())
            line.fail(fmt::format("there is no motion \"{}\"", options.at("then")));
        motion_.append_attribute("next") = next - motionNames.begin();
    }
}

// Every part named before the first clause gets all clauses. For parts with one copy each,
// "arm,leg pos 0:0 1:5 | rot 0:0 1:90" makes six tracks: x, y and rot for both parts.
void MotionWriter::addKeys(const ScriptLine& line, Rig& rig) {
    std::vector<Clause> clauses{{line, {}}};
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        if (line.word(i) == "|")
            clauses.push_back({line, {}});
        else
            clauses.back().words.push_back(line.word(i));
    }
    for (const std::string& name : splitAt(line.word(0), ',')) {
        const Rig::Part& part = rig.part(name, line);
        for (const Clause& clause : clauses) {
            // This also catches the empty clause that a "|" at the end of the line leaves.
            if (clause.words.size() < 2)
                line.fail("a channel and its keys must follow the part, and each \"|\"");
            for (const std::string_view channel : channelsOf(clause.words[0], line)) {
                for (std::size_t copy = 0; copy < part.joints.size(); ++copy)
                    addTrack(clause, part, copy, channel);
            }
        }
    }
}

void MotionWriter::addTrack(const Clause& clause, const Rig::Part& part, std::size_t copy,
                            std::string_view channel) {
    // Both axes of a scale draw alike, so that a copy keeps its shape.
    const double share = part.share(copy, isScale(channel) ? "sx" : std::string(channel) + " keys");
    auto track = motion_.append_child("track");
    track.append_attribute("bone") = part.joints[copy].bone;
    track.append_attribute("channel") = std::string(channel).c_str();
    track.append_attribute("delay") = fmt::format("{:g}", part.joints[copy].delay * speed_).c_str();
    if (clause.words[1] != "wave") {
        track.append_attribute("keys") = keysOf(clause, channel, share).c_str();
        return;
    }
    // A wave swings around the channel's resting value: 1 for a scale, 0 for a place or turn, and
    // for alpha whatever the copy is drawn with.
    const double unchanged = isScale(channel) ? 1 : 0;
    const double centre = channel == "alpha" ? part.drawn(copy, "alpha", "1") : unchanged;
    track.append_attribute("wave") = waveOf(clause, channel, centre, share).c_str();
}

// Each key is written as time, value and ease. A lone value without a time is a key at 0, so "rot
// 90" gives "0 90 smooth".
std::string MotionWriter::keysOf(const Clause& clause, std::string_view channel, double share) const {
    std::string keys;
    double latest = 0;
    for (std::size_t i = 1; i < clause.words.size(); ++i) {
        auto fields = splitAt(clause.words[i], ':');
        if (clause.words.size() == 2 && fields.size() == 1)
            fields.insert(fields.begin(), "0");
        if (fields.size() == 2)
            fields.emplace_back(EASES[0]);
        if (fields.size() != 3 || std::ranges::find(EASES, fields[2]) == EASES.end())
            clause.line.fail(fmt::format("\"{}\" is not TIME:VALUE or TIME:VALUE:EASE", clause.words[i]));

        const std::string_view when = fields[0];
        // A percentage is taken of the scripted length and only then sped up: 50% of 2 seconds is
        // 1, written as 0.5 at speed 0.5.
        const double time =
            when.ends_with('%')
                ? clause.line.range(when.substr(0, when.size() - 1)).at(share) * seconds_ / 100
                : clause.line.range(when).at(share);
        // Two keys may share a time, but none may go back. As `latest` starts at 0, a negative
        // first time fails too.
        if (time < latest)
            clause.line.fail(fmt::format("the key \"{}\" is out of order", clause.words[i]));
        latest = time;
        keys +=
            fmt::format("{:g} {:g} {} ", time * speed_, clause.value(fields[1], channel, share), fields[2]);
    }
    return keys;
}

// Writes centre, amplitude, seconds per cycle and phase. Four cycles in a motion of 2 seconds at
// speed 1 take 0.5 seconds each. The amplitude passes through `value`, so that of a y wave has its
// sign turned.
std::string MotionWriter::waveOf(const Clause& clause, std::string_view channel, double centre,
                                 double share) const {
    // Left out, cycles count as 1; they are checked below because the length is divided by them.
    const double cycles = clause.waveWord(3, 1, share);
    if (clause.words.size() < 3 || clause.words.size() > 5 || cycles <= 0)
        clause.line.fail("a wave is AMPLITUDE [CYCLES] [PHASE]");
    return fmt::format("{:g} {:g} {:g} {:g}", centre, clause.value(clause.words[2], channel, share),
                       seconds_ * speed_ / cycles, clause.waveWord(4, 0, share));
}

} // namespace quillomo
