/*
 * Turns the `part` and `bone` lines of a script into the `bone` and `slot` elements of a baked
 * animation. `add` gathers the lines; `write` then puts out the root, the bones of the parts and,
 * last, the slots that hang on them. The steps share the joints of a part: `writeBones` fills them
 * once with bone numbers and delays, and an empty list marks a part whose bones are still to come.
 * What looks random in the copies follows from names and counts alone, so a repeated bake gives
 * the same result.
 */
#include "bake/motion/Rig.h"

#include "bake/motion/PieceSet.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace quillomo {
namespace {

struct Point {
    double x = 0;
    double y = 0;
};

// The two axes draw under purposes of their own, such as "atX" and "atY", so that copies scatter
// over a rectangle and not along its diagonal.
Point pointOf(const Rig::Part& part, std::size_t copy, const std::string& key) {
    const RangePair pair = part.line.pair(part.option(key, "0"));
    return {pair.x.at(part.share(copy, key + "X")), pair.y.at(part.share(copy, key + "Y"))};
}

std::size_t copiesOf(const Rig::Part& part) {
    return static_cast<std::size_t>(part.line.count(part.option("ring", part.option("copies", "1"))));
}

// In degrees. With ring=4 the copies stand at 0, 90, 180 and 270; with ring=3 and arc=-30,30 at
// -30, 0 and 30, both ends included. A lone copy takes the middle of the arc, which also avoids a
// division by 0.
double headingOf(const Rig::Part& part, double place) {
    if (!part.options.contains("ring"))
        return 0;
    const auto copies = static_cast<double>(copiesOf(part));
    if (!part.options.contains("arc"))
        return 360 * place / copies;
    const RangePair arc = part.line.pair(part.option("arc"));
    return NumberRange{arc.x.from, arc.y.from}.at(copies == 1 ? 0.5 : place / (copies - 1));
}

// A fixed lag grows from copy to copy: 0.1 gives 0, 0.1, 0.2. A range such as 0~0.5 is drawn from
// instead, whatever the place.
double lagOf(const Rig::Part& part, std::size_t copy, double place) {
    const NumberRange lag = part.line.range(part.option("lag", "0"));
    return lag.from == lag.to ? lag.from * place : lag.at(part.share(copy, "lag"));
}

std::string poseOf(const Rig::Part& part, std::size_t copy, double place, Point parentPivot) {
    const Point pivot = pointOf(part, copy, "pivot");
    const Point at = pointOf(part, copy, "at");
    const Point step = pointOf(part, copy, "step");
    // Both axes use one share, so scale=0.8~1.2 changes a copy's size but not its proportions.
    const RangePair scale = part.line.pair(part.option("scale", "1"));
    const double scaleShare = part.share(copy, "scale");
    // The position is the way from the parent's pivot to this one, with y turned round. A pivot of
    // 10,20 moved by at=0,5 under a parent pivot of 10,10 gives 0 and -15.
    return fmt::format("{:g} {:g} {:g} {:g} {:g} {:g} {:g}", pivot.x + at.x + step.x * place - parentPivot.x,
                       parentPivot.y - pivot.y - at.y - step.y * place, headingOf(part, place),
                       part.drawn(copy, "rot", "0"), scale.x.at(scaleShare), scale.y.at(scaleShare),
                       std::clamp(part.drawn(copy, "alpha", "1"), 0.0, 1.0));
}

// The number of a bone is not written: it is the bone's place among its siblings, so calls must
// come in the order of the numbers.
void writeBone(pugi::xml_node animation, int parent, const std::string& pose) {
    auto bone = animation.append_child("bone");
    bone.append_attribute("parent") = parent;
    bone.append_attribute("pose") = pose.c_str();
}

std::string sizeOf(const Rig::Part& part, std::size_t copy) {
    const RangePair size = part.line.pair(part.option("size"));
    const double share = part.share(copy, "size");
    // `pair` would fill in the width as height, so the comma has to be looked for here.
    const bool hasHeight = part.option("size").find(',') != std::string::npos;
    return hasHeight ? fmt::format("{:g} {:g}", size.x.at(share), size.y.at(share))
                     : fmt::format("{:g}", size.x.at(share));
}

void writeSlots(pugi::xml_node animation, const Rig::Part& part, PieceSet& pieces, const ArtSettings& art) {
    // The upper end of the range: size=20~40 asks for a piece fit for the widest copy.
    const double width = part.line.pair(part.option("size", "0")).x.to;
    const std::string piece = pieces.add(part.option("image", part.name()), width, art, part.line);
    const auto tints = pieces.tints(part.option("tint", "#fff"), part.line);
    for (std::size_t copy = 0; copy < part.joints.size(); ++copy) {
        // Equal purposes draw equal shares, so this is the very pivot that `poseOf` placed the
        // bone at.
        const Point pivot = pointOf(part, copy, "pivot");
        auto slot = animation.append_child("slot");
        slot.append_attribute("name") = part.name().c_str();
        slot.append_attribute("bone") = part.joints[copy].bone;
        slot.append_attribute("piece") = piece.c_str();
        // Subtracting from 0 keeps a pivot of 0 from being printed as "-0".
        slot.append_attribute("pivot") = fmt::format("{:g} {:g}", pivot.x, 0 - pivot.y).c_str();
        slot.append_attribute("tint") = tints[copy % tints.size()].c_str();
        if (part.options.contains("size"))
            slot.append_attribute("size") = sizeOf(part, copy).c_str();
        if (part.options.contains("add"))
            slot.append_attribute("add") = true;
    }
}

} // namespace

// An option given as a bare name counts as found and yields its empty value, not the fallback.
std::string Rig::Part::option(const std::string& key, const std::string& fallback) const {
    const auto found = options.find(key);
    return found == options.end() ? fallback : found->second;
}

// Each copy draws a lot, and the rank of its lot decides: four copies get 0.125, 0.375, 0.625 and
// 0.875 in shuffled order. `joints` must have its final size before, as it sets the number of
// lots.
double Rig::Part::share(std::size_t copy, const std::string& purpose) const {
    const std::string seedText = name() + ' ' + purpose;
    std::minstd_rand engine(
        std::accumulate(seedText.begin(), seedText.end(), 1U,
                        [](unsigned sum, char next) { return sum * 31 + static_cast<unsigned char>(next); }));
    std::vector<std::minstd_rand::result_type> lots(joints.size());
    std::ranges::generate(lots, engine);
    const auto rank = std::ranges::count_if(lots, [&](auto lot) { return lot < lots[copy]; });
    return (static_cast<double>(rank) + 0.5) / static_cast<double>(lots.size());
}

double Rig::Part::drawn(std::size_t copy, const std::string& key, const std::string& fallback) const {
    return line.range(option(key, fallback)).at(share(copy, key));
}

void Rig::add(const ScriptLine& line) {
    if (std::ranges::find(parts_, line.word(1), &Part::name) != parts_.end())
        line.fail(fmt::format("there is already a part \"{}\"", line.word(1)));
    parts_.push_back({line, line.options(2, {"image", "in", "pivot", "at", "rot", "scale", "alpha", "tint",
                                             "size", "add", "copies", "ring", "arc", "step", "lag"})});
}

// The reference holds until the next `add`, which may move the parts.
Rig::Part& Rig::part(const std::string& name, const ScriptLine& asker) {
    const auto found = std::ranges::find(parts_, name, &Part::name);
    if (found == parts_.end())
        asker.fail(fmt::format("there is no part \"{}\"", name));
    return *found;
}

void Rig::write(pugi::xml_node animation, double shownScale, PieceSet& pieces, const ArtSettings& art) {
    // This is bone 0, which is why `boneCount_` starts at 1.
    writeBone(animation, 0, fmt::format("0 0 0 0 {0:g} {0:g} 1", 1 / shownScale));
    for (Part& each : parts_)
        writeBones(animation, each, 0);
    for (const Part& each : parts_) {
        if (each.line.word(0) == "part")
            writeSlots(animation, each, pieces, art);
    }
}

void Rig::writeBones(pugi::xml_node animation, Part& part, std::size_t depth) {
    // Already written, by way of a child that stood earlier in the script.
    if (!part.joints.empty())
        return;
    // A chain without a loop is no longer than the number of parts, so a greater depth proves one.
    if (depth > parts_.size())
        part.line.fail(fmt::format("\"{}\" lies in itself", part.name()));
    Part* parent = part.options.contains("in") ? &this->part(part.option("in"), part.line) : nullptr;
    if (parent != nullptr)
        writeBones(animation, *parent, depth + 1);

    // Without a parent there is a single carrier, a default joint: the root, with no delay.
    const std::vector<Joint> carriers = parent ? parent->joints : std::vector<Joint>(1);
    const std::size_t copies = copiesOf(part);
    // Copies multiply down the chain. A ring of 4 in a part with 3 copies makes 12 joints, and
    // joint 7 is place 3 on carrier 1. The size must stand before the loop, since `lagOf` and
    // `poseOf` draw shares by it.
    part.joints.resize(carriers.size() * copies);
    for (std::size_t copy = 0; copy < part.joints.size(); ++copy) {
        const std::size_t carrier = copy / copies;
        const auto place = static_cast<double>(copy % copies);
        // Delays add up from parent to child.
        part.joints[copy] = {boneCount_++, carriers[carrier].delay + lagOf(part, copy, place)};
        writeBone(animation, carriers[carrier].bone,
                  poseOf(part, copy, place, parent ? pointOf(*parent, carrier, "pivot") : Point{}));
    }
}

} // namespace quillomo
