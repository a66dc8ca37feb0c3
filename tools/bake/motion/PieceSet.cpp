/*
 * Cuts single pieces out of drawings and packs them into an atlas. `add` isolates a piece by its
 * id, chooses its size in pixels and returns a name, which is that of an earlier piece if the two
 * are alike. `bake` trims each piece to its ink, hands all of them to `addAtlas` and returns the
 * region and box under each name. It covers only what was added before it, so it has to come last.
 */
#include "bake/motion/PieceSet.h"

#include "bake/Parallel.h"
#include "bake/Plan.h"
#include "bake/drawing/SvgFile.h"
#include "bake/image/Render.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <sstream>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

// Searched after the drawings of the art settings, so a piece there takes precedence over a shared
// one with the same id.
constexpr const char* SHARED_DRAWING = "motion/shared.svg";
/// Pieces with a size are baked at powers of two between these, so that parts of like size share one.
constexpr int FEWEST_PIXELS = 32;
constexpr int MOST_PIXELS = 384;

/// In the units of a drawing.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// Moves all that is not the piece into a <defs>, where it is not drawn but can still be referred to.
void hideAllBut(pugi::xml_node piece, pugi::xml_node svg) {
    // Climbs from the piece to the root and clears away the siblings at each level. The groups
    // around the piece stay, so their transforms and styles still apply to it.
    pugi::xml_node hidden = svg.prepend_child("defs");
    for (pugi::xml_node kept = piece; kept != svg; kept = kept.parent()) {
        const auto siblings = kept.parent().children();
        // The siblings are copied to a vector first, because moving a node changes the list being
        // walked.
        for (const pugi::xml_node other : std::vector<pugi::xml_node>(siblings.begin(), siblings.end())) {
            if (other != kept && other != hidden)
                hidden.append_move(other);
        }
    }
}

// Climbs to the root, where the parent is null. Something inside a <defs> is not drawn by itself,
// so it cannot serve as a piece.
bool isDefinition(pugi::xml_node node) {
    return node && (std::string_view(node.name()) == "defs" || isDefinition(node.parent()));
}

// The drawing is rendered only if the cache lacks its ink, which is stored as four numbers. The
// "ink " in front keeps the key distinct from the bare recipe.
PixelRect inkOf(const Drawing& drawing, const Cache& cache) {
    std::istringstream text(cache.fetch("ink " + recipeOf(drawing), [&] {
        const PixelRect ink = render(drawing).inkBounds();
        return fmt::format("{} {} {} {}", ink.x, ink.y, ink.width, ink.height);
    }));
    PixelRect ink;
    text >> ink.x >> ink.y >> ink.width >> ink.height;
    return ink;
}

/// The part of the view box that the ink covers, with a clear margin where there is room for one.
Box inkBox(const Drawing& drawing, const Box& view, const Cache& cache) {
    const PixelRect ink = inkOf(drawing, cache);
    const int left = std::max(ink.x - 1, 0);
    const int top = std::max(ink.y - 1, 0);
    const int right = std::min(ink.x + ink.width + 1, drawing.width);
    const int bottom = std::min(ink.y + ink.height + 1, drawing.height);
    // Drawing units per pixel, used for both axes, so pixels must be square. With a view 100 wide
    // in 200 pixels, a unit is 0.5; ink from 20 to 70 widens to 19 to 71, which makes x 9.5 and
    // the width 26. Even empty ink at 0, 0 gets one pixel from the margin, so the width is not 0
    // when `trim` divides by it.
    const double unit = view.width / drawing.width;
    return {view.x + left * unit, view.y + top * unit, (right - left) * unit, (bottom - top) * unit};
}

/// Narrows the drawing to its ink, and returns what is left of its view box.
Box trim(Drawing& drawing, int pixelsWide, double resolution, const Cache& cache) {
    pugi::xml_document document;
    document.load_string(drawing.svg.c_str());
    pugi::xml_node svg = document.document_element();
    Box view;
    std::istringstream(svg.attribute("viewBox").value()) >> view.x >> view.y >> view.width >> view.height;
    const Box box = inkBox(drawing, view, cache);

    // Either the width in pixels is given and the scale follows from the trimmed box, or the
    // resolution is the scale.
    const double scale = pixelsWide > 0 ? pixelsWide / box.width : resolution;
    drawing.width = static_cast<int>(std::ceil(box.width * scale));
    drawing.height = static_cast<int>(std::ceil(box.height * scale));
    svg.attribute("width") = drawing.width;
    svg.attribute("height") = drawing.height;
    svg.attribute("viewBox") = fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height).c_str();
    // Rounding up to whole pixels changes the proportions a little: a box of 26 by 13.3 at 64
    // pixels wide needs 32.7 rows and gets 33. With "none" the box is stretched to fill them, so
    // its edges match those of the picture.
    svg.remove_attribute("preserveAspectRatio");
    svg.append_attribute("preserveAspectRatio") = "none";
    drawing.svg = markupOf(svg);
    return box;
}

// Returns 0 for a piece without a size, which tells `trim` to use the resolution. At resolution 2,
// a width of 50 needs 100 pixels and gets 128; 150 needs 300, which rounds up to 512 and is held
// to 384.
int pixelsFor(double width, double resolution) {
    if (width <= 0)
        return 0;
    const auto pixels = std::bit_ceil(static_cast<unsigned>(width * resolution));
    return std::clamp(static_cast<int>(pixels), FEWEST_PIXELS, MOST_PIXELS);
}

} // namespace

// Returns whether the line was an art setting, so that the caller can try other keywords. An "art"
// line replaces the earlier list instead of adding to it, and its paths start from the script's
// folder.
bool ArtSettings::take(const ScriptLine& line) {
    if (line.word(0) == "resolution") {
        resolution = line.number(line.word(1));
        if (resolution <= 0)
            line.fail("the resolution must be above 0");
        return true;
    }
    if (line.word(0) != "art")
        return false;
    drawings.clear();
    for (std::size_t i = 1; i < line.words.size(); ++i)
        drawings.push_back(line.origin.file.parent_path() / line.word(i));
    return true;
}

// The count of pieces in the name tells apart pieces with one id but different sizes or looks:
// "eye" added as the fourth is "eye.3". If an equal piece exists, the new name is dropped, so
// callers must use the one returned.
std::string PieceSet::add(const std::string& id, double width, const ArtSettings& art,
                          const ScriptLine& line) {
    Piece piece{fmt::format("{}.{}", id, pieces_.size()), isolate(id, art, line),
                pixelsFor(width, art.resolution), art.resolution};
    // A piece that was held to the most pixels it may have counts as having its resolution.
    const double pixelsPerPoint =
        piece.pixelsWide > 0 ? std::max(piece.pixelsWide / width, art.resolution) : art.resolution;
    // The coarsest piece decides for the whole picture; 0 means that none has been added yet.
    pixelsPerPoint_ = pixelsPerPoint_ == 0 ? pixelsPerPoint : std::min(pixelsPerPoint_, pixelsPerPoint);
    const auto same = std::ranges::find_if(pieces_, [&](const Piece& other) {
        return other.pixelsWide == piece.pixelsWide && other.resolution == piece.resolution &&
               other.drawing.svg == piece.drawing.svg;
    });
    return same != pieces_.end() ? same->name : pieces_.emplace_back(std::move(piece)).name;
}

// Loads a drawing once for each file and set of variables, since the variables can change how the
// same file is drawn.
const Drawing& PieceSet::drawing(const fs::path& file, const ScriptLine& line) {
    const auto [entry, isNew] = drawings_.try_emplace({file, *line.variables});
    if (isNew) {
        const Call call{.drawing = fs::absolute(file).string(), .variables = *line.variables};
        entry->second = plan_.drawings().load(call, line.origin);
    }
    return entry->second;
}

Drawing PieceSet::isolate(const std::string& id, const ArtSettings& art, const ScriptLine& line) {
    std::vector<fs::path> files = art.drawings;
    files.push_back(plan_.assets() / SHARED_DRAWING);
    for (const fs::path& file : files) {
        // A copy, because hiding the other pieces must not alter the kept drawing that later
        // pieces are cut from.
        Drawing whole = drawing(file, line);
        pugi::xml_document document;
        document.load_string(whole.svg.c_str());
        const pugi::xml_node piece = document.find_node(
            [&](pugi::xml_node node) { return id == node.attribute("id").value() && !isDefinition(node); });
        if (piece) {
            hideAllBut(piece, document.document_element());
            whole.svg = markupOf(document.document_element());
            return whole;
        }
    }
    line.fail(fmt::format("no drawing has a piece \"{}\"", id));
}

// Splits at "~", then each colour at "."; without a shade it takes "base". So "red.dark~blue"
// looks up the dark shade of red and the base of blue. The first character of each result is
// dropped.
std::vector<std::string> PieceSet::tints(const std::string& text, const ScriptLine& line) const {
    std::vector<std::string> colors = splitAt(text, '~');
    for (std::string& color : colors) {
        const auto words = splitAt(color, '.');
        color = blaming(line.origin, [&] {
            return plan_.drawings().palette().shade(words[0], words.size() > 1 ? words[1] : "base").substr(1);
        });
    }
    return colors;
}

BakedAtlas PieceSet::bake(const fs::path& picture, const Origin& origin, AtlasSharing sharing) const {
    std::vector<Picture> pictures(pieces_.size());
    std::vector<Box> boxes(pieces_.size());
    // Each run writes only to its own index, so the vectors need no lock. Trimming works on the
    // copy in `pictures` and leaves `pieces_` as it was, while the shared index ties piece, box
    // and atlas frame together.
    parallelFor(pieces_.size(), [&](std::size_t i) {
        pictures[i] = {pieces_[i].name, pieces_[i].drawing};
        boxes[i] = trim(pictures[i].drawing, pieces_[i].pixelsWide, pieces_[i].resolution, plan_.cache());
    });

    // Rounded down to what the picture's file can say.
    const double pixelsPerPoint = pixelsPerPoint_ > 0 ? std::floor(pixelsPerPoint_ * 100) / 100 : 1;
    const Atlas atlas = addAtlas(plan_, picture, pictures, origin, sharing, pixelsPerPoint);
    // The atlas reports the picture it really uses, which need not be the path that was asked for.
    BakedAtlas baked{.picture = atlas.picture};
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const PixelRect& frame = atlas.frames[i];
        const Box& box = boxes[i];
        // The region is in pixels of the picture, the box in units of the drawing with y turned
        // upwards. A box at y 10 with height 20 reaches down to 30, so its lower edge is written
        // as -30.
        baked.pieces[pieces_[i].name] = {
            fmt::format("{} {} {} {}", frame.x, frame.y, frame.width, frame.height),
            fmt::format("{:g} {:g} {:g} {:g}", box.x, -box.y - box.height, box.width, box.height)};
    }
    return baked;
}

} // namespace quillomo
