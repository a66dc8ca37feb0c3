/*
 * Collects the pictures and fonts of each source in parallel, then adds them to the plan one after
 * another. A picture outside a sheet becomes a job of its own. Pictures under a `.sheet` folder
 * are gathered first, since several sources can feed one sheet, and then become an atlas with a
 * plist of their frames. A font becomes an atlas with a text file that describes its glyphs.
 */
#include "bake/steps/ArtStep.h"

#include "bake/Atlas.h"
#include "bake/Parallel.h"
#include "bake/Plan.h"
#include "bake/image/Render.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

/// The sheet that a source belongs to, or else the folder that it lies in.
fs::path homeOf(const fs::path& source) {
    // The walk stops at the outermost sheet: `ui/shop.sheet/icons/a.svg` gives `ui/shop.sheet`,
    // while `ui/icons/a.svg` gives `ui/icons`.
    fs::path home;
    for (const fs::path& folder : source.parent_path()) {
        home /= folder;
        if (folder.extension() == ".sheet")
            break;
    }
    return home;
}

// A plist dictionary is a flat run of pairs, so the key and its value are appended as neighbours.
// The value's node is returned for the caller to fill.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

void addPicture(Plan& plan, const fs::path& folder, const Picture& picture) {
    const Drawing& drawing = picture.drawing;
    if (picture.name.ends_with(".jpg")) {
        // The prefix keeps the recipe of a JPEG apart from that of a PNG of the same drawing. The
        // job holds its own copy of the drawing, as `picture` is only borrowed.
        plan.addJob(
            folder / picture.name, "jpeg " + recipeOf(drawing),
            [drawing] { return render(drawing).toJpeg(); }, drawing.origin);
    } else {
        plan.addJob(
            folder / picture.name, recipeOf(drawing), [drawing] { return render(drawing).toPng(); },
            drawing.origin);
    }
}

void addSheet(Plan& plan, const fs::path& sheet, const std::vector<Picture>& pictures) {
    const Origin origin{plan.assets() / "art" / sheet};
    const fs::path texture = fs::path(sheet).replace_extension(".png");
    // The atlas must come first, as the plist below is written from its frames. `frames[i]` is the
    // place of `pictures[i]`, so the two must keep the same order.
    const Atlas atlas = addAtlas(plan, texture, pictures, origin);

    pugi::xml_document document;
    pugi::xml_node plist = document.append_child("plist");
    plist.append_attribute("version") = "1.0";
    const pugi::xml_node root = plist.append_child("dict");
    const pugi::xml_node frames = addEntry(root, "frames", "dict");
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The plan learns the frame's name here, as the picture gets no output file of its own.
        plan.addFrame(pictures[i].name);
        const pugi::xml_node frame = addEntry(frames, pictures[i].name, "dict");
        addEntry(frame, "x", "integer").text() = atlas.frames[i].x;
        addEntry(frame, "y", "integer").text() = atlas.frames[i].y;
        addEntry(frame, "width", "integer").text() = atlas.frames[i].width;
        addEntry(frame, "height", "integer").text() = atlas.frames[i].height;
    }
    addEntry(root, "texture", "string").text() = texture.filename().c_str();

    std::ostringstream text;
    document.save(text, " ");
    plan.addFile(fs::path(sheet).replace_extension(".plist"), text.str(), origin);
}

void addFont(Plan& plan, const fs::path& folder, const BitmapFont& font) {
    const fs::path page = (folder / font.name).replace_extension(".png");
    const Atlas atlas = addAtlas(plan, page, font.glyphs, font.origin);
    // The tallest glyph sets the height of the line. The font must have at least one glyph, since
    // there is no maximum of nothing.
    const int height = std::ranges::max(atlas.frames, {}, &PixelRect::height).height;

    std::string text = fmt::format("info face=\"{0}\" size={1}\n"
                                   "common lineHeight={1} base={1} scaleW={2} scaleH={3} pages=1\n"
                                   "page id=0 file=\"{4}\"\n"
                                   "chars count={5}\n",
                                   page.stem().string(), height, atlas.width, atlas.height,
                                   page.filename().string(), font.glyphs.size());
    for (size_t i = 0; i < font.glyphs.size(); ++i) {
        const PixelRect& frame = atlas.frames[i];
        const int advance = font.glyphs[i].drawing.advance;
        text +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
                        static_cast<unsigned>(font.characters[i]), frame.x, frame.y, frame.width,
                        frame.height, (advance - frame.width) / 2, (height - frame.height) / 2, advance);
    }
    plan.addFile(folder / font.name, std::move(text), font.origin);
}

} // namespace

void ArtStep::addTo(Plan& plan) const {
    const fs::path art = plan.assets() / "art";
    const std::vector<fs::path> sources = pictureSources(art);
    std::vector<PictureSet> sets(sources.size());
    // Each call writes only its own element of `sets`, which already has its full size, so no lock
    // is needed for it. The results stay in the order of the sources whichever thread ends first.
    parallelFor(sources.size(), [&](size_t i) { sets[i] = collectPictures(sources[i], plan.drawings()); });

    std::map<fs::path, std::vector<Picture>> sheets;
    for (size_t i = 0; i < sources.size(); ++i) {
        const fs::path home = homeOf(sources[i].lexically_relative(art));
        const bool inSheet = home.extension() == ".sheet";
        for (Picture& picture : sets[i].pictures) {
            // The sheet's pictures are moved out of `sets`, which is not read for them again.
            if (inSheet)
                sheets[home].push_back(std::move(picture));
            else
                addPicture(plan, home, picture);
        }
        // A font has an atlas of its own, so it lands beside the sheet and not in it: one from
        // `ui/shop.sheet` goes to `ui`.
        for (const BitmapFont& font : sets[i].fonts)
            addFont(plan, inSheet ? home.parent_path() : home, font);
    }
    for (const auto& [sheet, pictures] : sheets)
        addSheet(plan, sheet, pictures);
}

} // namespace quillomo
