/*
 * Draws an overview sheet of pictures and fonts. Each becomes a `Tile`, and the tiles are sorted
 * by height and set in rows by `layOut`, which writes their places back and returns the backdrop
 * with frames and labels. Only then can the drawings be blended onto it, since they need both the
 * places and the finished backdrop.
 */
#include "bake/ContactSheet.h"

#include "bake/Parallel.h"
#include "bake/Pictures.h"
#include "bake/drawing/Drawings.h"
#include "bake/drawing/Lettering.h"
#include "bake/image/Render.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace quillomo {
namespace {

constexpr int SHEET_WIDTH = 1500;
constexpr int GAP = 12;
constexpr int LABEL_SIZE = 13;
constexpr int LABEL_HEIGHT = 22;
/// Among others, a larger picture is scaled down to this.
constexpr double LONGEST_SIDE = 640;

/// A picture, or the characters of a font in a row.
struct Tile {
    std::string label;
    std::vector<Drawing> drawings;
    PixelRect place;
};

// The picture is a copy, so it can be resized here. The label is made first and therefore states
// the true size: 1280 x 320 is shown as such, though the tile shrinks to 640 x 160.
Tile pictureTile(Picture picture, bool alone) {
    Drawing& drawing = picture.drawing;
    std::string label = fmt::format("{} {}×{}", picture.name.substr(0, picture.name.rfind('.')),
                                    drawing.width, drawing.height);
    const double scale = alone ? 1 : std::min(1.0, LONGEST_SIDE / std::max(drawing.width, drawing.height));
    // Rounding up keeps a very thin picture at least one pixel wide.
    drawing.width = drawing.advance = static_cast<int>(std::ceil(drawing.width * scale));
    drawing.height = static_cast<int>(std::ceil(drawing.height * scale));
    return {std::move(label), {drawing}, {0, 0, drawing.width, drawing.height}};
}

Tile fontTile(const BitmapFont& font) {
    Tile tile{.label = font.name};
    int pen = 0;
    for (const auto& [name, drawing] : font.glyphs) {
        tile.drawings.push_back(drawing);
        // The last glyph may reach further than its advance, so the width is measured to the edge
        // of the drawing and not to the pen.
        tile.place.width = std::max(tile.place.width, pen + drawing.width);
        tile.place.height = std::max(tile.place.height, drawing.height);
        pen += drawing.advance;
    }
    return tile;
}

/// Sets the tiles in rows and returns what lies behind them: their frames and labels.
Drawing layOut(std::vector<Tile>& tiles, const Drawings& drawings) {
    Drawing backdrop;
    std::string markup;
    int x = GAP, y = GAP;
    for (Tile& tile : tiles) {
        const int labelWidth = static_cast<int>(letteringWidth(drawings.typeface(), tile.label, LABEL_SIZE));
        const int width = std::max(tile.place.width, labelWidth) + GAP;
        // A tile wider than the sheet stays where it is if it is the first of its row; without `x
        // > GAP` it would be moved down for nothing.
        if (x > GAP && x + width > SHEET_WIDTH) {
            x = GAP;
            // The backdrop's height already includes the tallest tile so far, its label and a gap:
            // after a first row 100 high, the next begins at 12 + 100 + 22 + 12 = 146.
            y = backdrop.height;
        }
        tile.place.x = x;
        tile.place.y = y;
        Parameters label{{"text", tile.label},
                         {"outline", "none"},
                         {"anchor", "start"},
                         {"size", std::to_string(LABEL_SIZE)},
                         {"weight", "0"},
                         {"x", std::to_string(x)},
                         {"y", std::to_string(y + tile.place.height + LABEL_HEIGHT / 2)}};
        markup += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="#8fa6bd"/>)", x, y,
                              tile.place.width, tile.place.height);
        markup +=
            letteringMarkup(label, fmt::format("label{}-{}", x, y), drawings.typeface(), drawings.palette());
        x += width;
        backdrop.width = std::max(backdrop.width, x);
        backdrop.height = std::max(backdrop.height, y + tile.place.height + LABEL_HEIGHT + GAP);
    }
    backdrop.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                               R"(<rect width="{0}" height="{1}" fill="#7890a9"/>{2}</svg>)",
                               backdrop.width, backdrop.height, markup);
    return backdrop;
}

} // namespace

std::string drawContactSheet(const std::filesystem::path& source, const Drawings& drawings) {
    const PictureSet set = collectPictures(source, drawings);
    std::vector<Tile> tiles;
    // A single picture keeps its full size, even beside fonts.
    for (const Picture& picture : set.pictures)
        tiles.push_back(pictureTile(picture, set.pictures.size() == 1));
    for (const BitmapFont& font : set.fonts)
        tiles.push_back(fontTile(font));
    if (tiles.empty())
        throw SourceError({source}, "there is nothing to show");
    // Heights are compared in bands of 40 pixels, 0 to 39, 40 to 79 and so on. Rows become even,
    // while the stable sort keeps the given order within a band.
    std::ranges::stable_sort(tiles, {}, [](const Tile& tile) { return tile.place.height / 40; });

    Image sheet = render(layOut(tiles, drawings));
    // Tiles have places apart from each other and can be drawn in parallel. The glyphs of one tile
    // may overlap, so they follow one another in a single call.
    parallelFor(tiles.size(), [&](size_t index) {
        int x = tiles[index].place.x;
        for (const Drawing& drawing : tiles[index].drawings) {
            sheet.blend(render(drawing), x, tiles[index].place.y);
            x += drawing.advance;
        }
    });
    return sheet.toPng();
}

} // namespace quillomo
