/*
 * Bakes a particle script into a property list and one picture for all its emitters. Each emitter
 * starts with every property at its fallback, and the lines after it overwrite them. Pieces are
 * asked for only once the whole script is read, because their width depends on properties that may
 * come late. The regions are filled in after the bake, when the places in the picture are known.
 */
#include "bake/motion/Particles.h"

#include "bake/Plan.h"
#include "bake/drawing/SvgFile.h"
#include "bake/motion/PieceSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

// How a property's text is read and in what shape it is baked.
enum class Form { Number, Duration, Range, Pair, Direction, Tints };

struct Property {
    const char* name;
    Form form;
    const char* fallback;
};

// The fallbacks are in the script's own notation and go through `bakedValue` like any value from a
// line.
constexpr std::array PROPERTIES{
    Property{"delay", Form::Number, "0"},      Property{"duration", Form::Duration, "0"},
    Property{"burst", Form::Number, "0"},      Property{"rate", Form::Number, "0"},
    Property{"life", Form::Range, "1"},        Property{"area", Form::Pair, "0"},
    Property{"angle", Form::Range, "0~360"},   Property{"speed", Form::Range, "0"},
    Property{"gravity", Form::Direction, "0"}, Property{"drag", Form::Number, "0"},
    Property{"size", Form::Range, "32"},       Property{"grow", Form::Range, "1"},
    Property{"spin", Form::Range, "0"},        Property{"tint", Form::Tints, "#fff"},
    Property{"fade", Form::Pair, "0"},         Property{"alpha", Form::Range, "1"}};

// Ranges are written smaller number first, so "5~2" becomes "2 5"; `largestWidth` relies on this.
std::string bakedValue(Form form, const std::string& text, const ScriptLine& line, const PieceSet& pieces) {
    if (form == Form::Tints)
        return fmt::format("{}", fmt::join(pieces.tints(text, line), " "));
    if (form == Form::Range) {
        const auto [from, to] = line.range(text);
        return fmt::format("{:g} {:g}", std::min(from, to), std::max(from, to));
    }
    // A pair holds two ranges, of which only the starts are used. A direction has its y turned,
    // since the script's y axis points down and the game's up.
    if (form == Form::Pair || form == Form::Direction) {
        const auto [x, y] = line.pair(text);
        return fmt::format("{:g} {:g}", x.from, form == Form::Direction ? -y.from : y.from);
    }
    // A duration may also be the word "forever", which is written as it is.
    return form == Form::Duration && text == "forever" ? text : fmt::format("{:g}", line.number(text));
}

// The line is a copy because it is needed after the script's lines are gone, for the piece's id
// and for reporting errors. `piece` stays empty until the second pass in `addParticles`.
struct Emitter {
    ScriptLine line;
    pugi::xml_node element;
    std::string piece;
};

// All attributes must be created here: `setProperty` only assigns to them, and pugixml ignores an
// assignment to an attribute that does not exist.
Emitter beginEmitter(pugi::xml_node particles, const ScriptLine& line, const PieceSet& pieces) {
    pugi::xml_node element = particles.append_child("emitter");
    for (const auto& [name, form, fallback] : PROPERTIES)
        element.append_attribute(name) = bakedValue(form, fallback, line, pieces).c_str();
    element.append_attribute("add") = line.options(2, {"add"}).contains("add");
    element.append_attribute("aligned") = false;
    return {line, element};
}

void setProperty(pugi::xml_node emitter, const ScriptLine& line, const PieceSet& pieces) {
    const std::string& name = line.word(0);
    const auto* property = std::ranges::find(PROPERTIES, name, &Property::name);
    if (name == "aligned")
        emitter.attribute("aligned") = true;
    else if (property != PROPERTIES.end())
        emitter.attribute(property->name) = bakedValue(property->form, line.word(1), line, pieces).c_str();
    else
        line.fail(fmt::format("an emitter has no \"{}\"", name));
}

// Reads the upper end of both ranges back from the baked attributes. A size of "10 20" with a
// growth of "0.5 2" gives 20 * 2 = 40. Growth below 1 counts as 1, so a shrinking particle is
// still sharp at its full size.
double largestWidth(pugi::xml_node emitter) {
    const auto most = [emitter](const char* range) {
        return requireNumber(splitAt(emitter.attribute(range).value(), ' ').back());
    };
    return most("size") * std::max(most("grow"), 1.0);
}

} // namespace

void addParticles(Plan& plan, const fs::path& script, const fs::path& stem) {
    const std::string picture = stem.string() + ".png";
    pugi::xml_document document;
    pugi::xml_node particles = document.append_child("plist").append_child("particles");
    particles.append_attribute("picture") = ("res/" + picture).c_str();

    PieceSet pieces(plan);
    // One set of art settings serves all emitters. As pieces are added after the loop, the last
    // such line in the script holds even for emitters above it.
    ArtSettings art;
    std::vector<Emitter> emitters;
    for (const ScriptLine& line : readScript(script)) {
        if (art.take(line))
            continue;
        if (line.word(0) == "emitter")
            emitters.push_back(beginEmitter(particles, line, pieces));
        else if (emitters.empty())
            line.fail("no emitter has begun");
        else
            setProperty(emitters.back().element, line, pieces);
    }

    // The name that `add` returns must be kept, as emitters with the same piece at the same size
    // can share one entry and so one region.
    for (Emitter& emitter : emitters)
        emitter.piece = pieces.add(emitter.line.word(1), largestWidth(emitter.element), art, emitter.line);
    const auto baked = pieces.bake(picture, {script}).pieces;
    for (Emitter& emitter : emitters)
        emitter.element.append_attribute("region") = baked.at(emitter.piece).region.c_str();
    plan.addFile(stem.string() + ".plist", markupOf(document.document_element()), {script});
}

} // namespace quillomo
