/*
 * Turns the XML text of atlases, skeletons, particle systems and the animation index into plain
 * data. Words takes an attribute apart word by word, and the numbers, indices and choices read
 * through it are checked on the way. A failed check throws DamagedMotionFile, so a caller gets a
 * whole result or none. The checks also establish what playing relies on: parents before children,
 * indices within their lists, keys in order of time and no spans of zero. Atlas pieces have to be
 * read before the skeleton that refers to them.
 */
#include "platform/animation/MotionFiles.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace quillomo {
namespace {

using Element = pugi::xml_node;

constexpr float LARGEST_NUMBER = 1e6F;
// The least value for numbers that are divided by later, such as a motion's seconds, a wave's
// period and a piece's width.
constexpr float SMALLEST_SPAN = 1e-3F;
constexpr float LONGEST_LIFE = 60;
constexpr float MOST_PARTICLES = 10000;

// In the order of `Channel` and of `KeyEase`.
constexpr std::array<std::string_view, 6> CHANNELS{"x", "y", "rot", "sx", "sy", "alpha"};
// choice turns a word's place in these lists into the enum value, so a new enumerator needs its
// word at the same place.
constexpr std::array<std::string_view, 9> EASES{"smooth", "lin",    "in",      "out", "snap",
                                                "back",   "bounce", "elastic", "step"};

void require(bool met, Element element, const char* attribute) {
    if (!met)
        throw DamagedMotionFile(fmt::format("bad \"{}\" of <{}>", attribute, element.name()));
}

// The element returned is only a handle into the document, which is why the caller owns the
// document and has to keep it while reading.
Element rootOf(pugi::xml_document& document, const std::string& text, const char* name) {
    if (!document.load_buffer(text.data(), text.size()) || !document.child(name))
        throw DamagedMotionFile(fmt::format("no <{}>", name));
    return document.child(name);
}

/// The words of an attribute, one after the other.
class Words {
public:
    // A missing attribute reads as an empty text, which is at its end at once. The pointer leads
    // into the document's own memory.
    Words(Element element, const char* attribute)
        : element_(element), attribute_(attribute), next_(element.attribute(attribute).value()) {}

    [[nodiscard]] bool isAtEnd() const { return *next_ == '\0'; }

    float number(float lowest = -LARGEST_NUMBER, float highest = LARGEST_NUMBER) {
        const auto value = parsed<float>(std::chars_format::general);
        // A NaN fails both comparisons and infinity fails one, so neither gets through.
        require(value >= lowest && value <= highest, element_, attribute_);
        return value;
    }

    std::size_t index(std::size_t count) {
        const auto value = parsed<std::size_t>(10);
        // A count of 0 refuses every index.
        require(value < count, element_, attribute_);
        return value;
    }

    // Hexadecimal digits without a prefix: "0x" would stop the parser at the x and be refused.
    Color color() { return Color::hex(parsed<std::uint32_t>(16)); }
    // Braces evaluate from left to right. With parentheses the order would be open, and x and y
    // could change places.
    Vec2 point() { return {number(), number()}; }
    Rect rect() { return {number(), number(), number(SMALLEST_SPAN), number(SMALLEST_SPAN)}; }

    FloatRange range(float lowest = -LARGEST_NUMBER, float highest = LARGEST_NUMBER) {
        const float from = number(lowest, highest);
        // The first number is the lower bound of the second: "3 5" is accepted and "5 3" is not.
        return {from, number(from, highest)};
    }

    template <typename Enum, std::size_t COUNT>
    Enum choice(const std::array<std::string_view, COUNT>& names) {
        const auto found = std::find(names.begin(), names.end(), word());
        require(found != names.end(), element_, attribute_);
        // The word "rot" is third in CHANNELS, gives 2 and so Channel::Rotation.
        return static_cast<Enum>(found - names.begin());
    }

private:
    std::string_view word() {
        // Only spaces separate words, and a run of them counts as one. At the end of the text this
        // returns an empty word and stays there, which the number and choice readers refuse.
        const std::string_view found(next_, std::strcspn(next_, " "));
        next_ += found.size();
        next_ += std::strspn(next_, " ");
        return found;
    }

    template <typename Number>
    Number parsed(auto format) {
        const std::string_view text = word();
        const char* end = text.data() + text.size();
        Number value{};
        const auto result = std::from_chars(text.data(), end, value, format);
        // The whole word has to be used up, so "12px" is damaged, as is a number too large for its
        // type.
        require(result.ec == std::errc() && result.ptr == end, element_, attribute_);
        return value;
    }

    Element element_;
    const char* attribute_;
    const char* next_;
};

Blend blendOf(Element element) {
    // Without the attribute the blend is normal.
    return element.attribute("add").as_bool() ? Blend::Additive : Blend::Normal;
}

Bone readBone(Element element, std::size_t index) {
    Words pose(element, "pose");
    // Bone 3 may name 0, 1 or 2. The first bone may name only 0, itself, which makes it the root.
    return {.parent = Words(element, "parent").index(std::max<std::size_t>(index, 1)),
            .position = pose.point(),
            .heading = pose.number(),
            .rotation = pose.number(),
            .scale = pose.point(),
            .alpha = pose.number(0, 1)};
}

/// The piece's box as seen from the pivot, stretched to the slot's size if it has one.
Rect slotBox(Element element, const Rect& drawn) {
    Vec2 scale{1, 1};
    if (Words size(element, "size"); !size.isAtEnd()) {
        // One number sets both scales and keeps the proportions: a piece of 40 by 20 with the size
        // "80" becomes 80 by 40. With "80 20" only the width is doubled. The divisors cannot be
        // zero, because rect refuses such boxes.
        scale = Vec2(size.number(0) / drawn.width);
        if (!size.isAtEnd())
            scale.y = size.number(0) / drawn.height;
    }
    return Transform({0, 0}, scale, 0, Words(element, "pivot").point()).apply(drawn);
}

Slot readSlot(Element element, std::size_t boneCount, const AtlasPieces& pieces) {
    const auto piece = pieces.find(element.attribute("piece").value());
    // The slot copies its region and box from the piece, so the pieces are not needed after
    // reading.
    require(piece != pieces.end(), element, "piece");
    return {.name = element.attribute("name").value(),
            .bone = Words(element, "bone").index(boneCount),
            .region = piece->second.region,
            .box = slotBox(element, piece->second.box),
            .tint = Words(element, "tint").color(),
            .blend = blendOf(element)};
}

Track readTrack(Element element, std::size_t boneCount) {
    Track track{.bone = Words(element, "bone").index(boneCount),
                .channel = Words(element, "channel").choice<Channel>(CHANNELS),
                .delay = Words(element, "delay").number()};
    // Each key takes three words, such as "2 30 lin" for time, value and ease. A list that breaks
    // off within a key is refused.
    for (Words keys(element, "keys"); !keys.isAtEnd();) {
        // Times start at 0 or later and never go back, as Track::valueAt expects. Two keys may
        // share a time to make a jump.
        const float earliest = track.keys.empty() ? 0 : track.keys.back().time;
        track.keys.push_back({keys.number(earliest), keys.number(), keys.choice<KeyEase>(EASES)});
    }
    // The wave is read only for a track without keys, and is then required.
    if (track.keys.empty()) {
        Words wave(element, "wave");
        track.wave = {wave.number(), wave.number(), wave.number(SMALLEST_SPAN), wave.number()};
    }
    return track;
}

Motion readMotion(Element element, std::size_t boneCount, std::size_t motionCount) {
    Motion motion{.name = element.attribute("name").value(),
                  .seconds = Words(element, "seconds").number(SMALLEST_SPAN),
                  .loops = element.attribute("loop").as_bool()};
    // Optional; without it Motion::NONE stays. The index may point to a motion further down, so it
    // is checked against the full count instead of those read so far.
    if (Words next(element, "next"); !next.isAtEnd())
        motion.next = static_cast<int>(next.index(motionCount));
    for (const Element track : element.children("track"))
        motion.tracks.push_back(readTrack(track, boneCount));
    return motion;
}

AnimationData readAnimation(Element element, const AtlasPieces& pieces) {
    AnimationData animation{.name = element.attribute("name").value()};
    // All bones are read first, wherever they stand in the element, because slots and tracks are
    // checked against their number. The size before each push is the index of the new bone.
    for (const Element bone : element.children("bone"))
        animation.bones.push_back(readBone(bone, animation.bones.size()));
    for (const Element slot : element.children("slot"))
        animation.slots.push_back(readSlot(slot, animation.bones.size(), pieces));
    const auto motions = element.children("motion");
    const auto motionCount = static_cast<std::size_t>(std::distance(motions.begin(), motions.end()));
    // Guarantees the first motion that a node takes before it is played.
    require(motionCount > 0, element, "motion");
    for (const Element motion : motions)
        animation.motions.push_back(readMotion(motion, animation.bones.size(), motionCount));
    return animation;
}

EmitterData readEmitter(Element element) {
    const auto words = [element](const char* attribute) { return Words(element, attribute); };
    // The word has to be recognised before the attribute is read as a number, which would refuse
    // it.
    const bool isEndless = std::strcmp(element.attribute("duration").value(), "forever") == 0;
    EmitterData emitter{.region = words("region").rect(),
                        .blend = blendOf(element),
                        .delay = words("delay").number(0),
                        .duration = isEndless ? EmitterData::FOREVER : words("duration").number(0),
                        .burst = static_cast<int>(words("burst").number(0, MOST_PARTICLES)),
                        .rate = words("rate").number(0, MOST_PARTICLES),
                        .life = words("life").range(SMALLEST_SPAN, LONGEST_LIFE),
                        .area = words("area").point(),
                        .angle = words("angle").range(),
                        .speed = words("speed").range(),
                        .gravity = words("gravity").point(),
                        .drag = words("drag").number(0),
                        .size = words("size").range(0),
                        .grow = words("grow").range(0),
                        .spin = words("spin").range(),
                        .aligned = element.attribute("aligned").as_bool(),
                        .fade = words("fade").point(),
                        .alpha = words("alpha").range(0, 1)};
    // Takes as many colours as there are, but at least one.
    for (Words tints = words("tint"); !tints.isAtEnd();)
        emitter.tints.push_back(tints.color());
    require(!emitter.tints.empty(), element, "tint");
    return emitter;
}

} // namespace

AtlasFile readAtlas(const std::string& text) {
    pugi::xml_document document;
    const Element atlas = rootOf(document, text, "atlas");
    // May be empty; the library then falls back to the picture of its AnimationFiles.
    AtlasFile file{.picture = atlas.attribute("picture").value()};
    // If a name occurs twice, the later piece replaces the earlier one.
    for (const Element piece : atlas.children("piece"))
        file.pieces[piece.attribute("name").value()] = {Words(piece, "region").rect(),
                                                        Words(piece, "box").rect()};
    return file;
}

std::vector<AnimationData> readAnimations(const std::string& text, const AtlasPieces& pieces) {
    pugi::xml_document document;
    std::vector<AnimationData> animations;
    for (const Element animation : rootOf(document, text, "skeleton").children("animation"))
        animations.push_back(readAnimation(animation, pieces));
    return animations;
}

ParticleData readParticles(const std::string& text) {
    pugi::xml_document document;
    const Element particles = rootOf(document, text, "plist").child("particles");
    ParticleData data{.picture = particles.attribute("picture").value()};
    // Also catches a missing <particles>, since a null element has only empty attributes.
    require(!data.picture.empty(), particles, "picture");
    for (const Element emitter : particles.children("emitter"))
        data.emitters.push_back(readEmitter(emitter));
    return data;
}

std::map<std::string, std::string> readAnimationIndex(const std::string& text) {
    pugi::xml_document document;
    std::map<std::string, std::string> folders;
    for (const Element animation : rootOf(document, text, "animations").children("animation"))
        folders[animation.attribute("name").value()] = animation.attribute("folder").value();
    return folders;
}

} // namespace quillomo
