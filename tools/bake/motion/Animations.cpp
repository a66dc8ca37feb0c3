/*
 * Bakes a motion script into a skeleton, which holds the rig and motions of its animations, and an
 * atlas of the pieces they show. The script is first sorted into one AnimationSource per
 * animation; then `write` puts out each rig before its motions. One PieceSet is shared by all
 * animations and is baked only after the last of them has been written, because the atlas must
 * hold what every rig asked for.
 */
#include "bake/motion/Animations.h"

#include "bake/Plan.h"
#include "bake/drawing/SvgFile.h"
#include "bake/motion/MotionWriter.h"
#include "bake/motion/PieceSet.h"

#include <optional>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

/// The picture of an atlas that names none.
constexpr const char* DEFAULT_PICTURE = "texture.png";

// What one animation has gathered from the script. Lines are kept rather than written at once, so
// that a motion can name a later one in `then` and keys can move a part that is declared further
// down.
struct AnimationSource {
    std::string name;
    Origin origin;
    ArtSettings art;
    double shownScale = 1;
    double shownSpeed = 1;
    Rig rig;
    std::vector<std::string> motionNames;
    /// The `motion` lines, each followed by its lines of keys.
    std::vector<ScriptLine> motionLines;

    // Settings and rig lines are recognised by their keyword. Whatever is left counts as a line of
    // keys, whose first word names parts, so a mistyped keyword is caught here only while no
    // motion has begun.
    void take(const ScriptLine& line) {
        const std::string& keyword = line.word(0);
        if (art.take(line))
            return;
        if (keyword == "shown") {
            takeShown(line);
        } else if (keyword == "part" || keyword == "bone") {
            rig.add(line);
        } else {
            if (keyword == "motion")
                motionNames.push_back(line.word(1));
            if (motionNames.empty())
                line.fail("\"" + keyword + "\" is no keyword, and no motion has begun");
            motionLines.push_back(line);
        }
    }

    // An option that is not given keeps its value, which may come from the lines shared by all
    // animations.
    void takeShown(const ScriptLine& line) {
        for (const auto& [option, value] : line.options(1, {"scale", "speed"}))
            (option == "scale" ? shownScale : shownSpeed) = line.number(value);
        if (shownScale <= 0 || shownSpeed <= 0)
            line.fail("scale and speed must be above 0");
    }
};

// Lines before the first "animation" line go to `common`, and each animation starts as a copy of
// it. If two parts stand above "animation a" and "animation b", both have those parts, and
// whatever follows "animation b" goes to b alone.
std::vector<AnimationSource> readAnimations(const fs::path& script) {
    AnimationSource common{.name = script.stem().string(), .origin = {script}};
    std::vector<AnimationSource> animations;
    for (const ScriptLine& line : readScript(script)) {
        if (line.word(0) == "animation") {
            animations.push_back(common);
            animations.back().name = line.word(1);
            animations.back().origin = line.origin;
        } else {
            (animations.empty() ? common : animations.back()).take(line);
        }
    }
    // A script without an "animation" line is a single animation, named after the file.
    if (animations.empty())
        animations.push_back(std::move(common));
    return animations;
}

// Looks beside the script for a drawing named after the animation, then for one named after the
// script. The first that exists fills the list, which keeps the second out; art named in the
// script rules out both.
void chooseDefaultDrawing(AnimationSource& source, const fs::path& script) {
    for (const std::string& name : {source.name, script.stem().string()}) {
        const fs::path drawing = script.parent_path() / (name + ".svg");
        if (source.art.drawings.empty() && fs::exists(drawing))
            source.art.drawings.push_back(drawing);
    }
}

// The rig goes first, since the motions refer to the bones of its parts.
void write(pugi::xml_node animation, AnimationSource& source, PieceSet& pieces) {
    if (source.motionNames.empty())
        throw SourceError(source.origin, "an animation needs a motion");
    source.rig.write(animation, source.shownScale, pieces, source.art);
    // Each "motion" line replaces the writer. The finished element stays in the document, as a
    // pugixml node is only a handle to it.
    std::optional<MotionWriter> motion;
    for (const ScriptLine& line : source.motionLines) {
        if (line.word(0) == "motion")
            motion.emplace(animation, line, source.motionNames, source.shownSpeed);
        else if (motion)
            motion->addKeys(line, source.rig);
    }
}

// The picture is named only if it is not the default one in this folder, as can happen when the
// atlas shares an identical picture planned elsewhere. Its path is then written relative to the
// folder.
std::string atlasText(const BakedAtlas& baked, const fs::path& folder) {
    pugi::xml_document document;
    pugi::xml_node atlas = document.append_child("atlas");
    if (baked.picture != folder / DEFAULT_PICTURE)
        atlas.append_attribute("picture") = baked.picture.lexically_relative(folder).generic_string().c_str();
    for (const auto& [name, piece] : baked.pieces) {
        pugi::xml_node element = atlas.append_child("piece");
        element.append_attribute("name") = name.c_str();
        element.append_attribute("region") = piece.region.c_str();
        element.append_attribute("box") = piece.box.c_str();
    }
    return markupOf(atlas);
}

} // namespace

std::vector<std::string> addAnimations(Plan& plan, const fs::path& script, const fs::path& folder,
                                       const std::string& prefix) {
    pugi::xml_document document;
    pugi::xml_node skeleton = document.append_child("skeleton");
    PieceSet pieces(plan);
    std::vector<std::string> names;
    for (AnimationSource& source : readAnimations(script)) {
        pugi::xml_node animation = skeleton.append_child("animation");
        animation.append_attribute("name") = names.emplace_back(prefix + source.name).c_str();
        chooseDefaultDrawing(source, script);
        write(animation, source, pieces);
    }
    plan.addFile(folder / "skeleton.xml", markupOf(skeleton), {script});
    // Colour variants that differ only in their tints draw from one picture.
    const BakedAtlas baked = pieces.bake(folder / DEFAULT_PICTURE, {script}, AtlasSharing::WithIdentical);
    plan.addFile(folder / "texture.xml", atlasText(baked, folder), {script});
    return names;
}

} // namespace quillomo
