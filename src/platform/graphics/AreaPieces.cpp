#include "platform/graphics/AreaPieces.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillomo {
namespace {

/// Whether the first side of the shape runs along the rows.
bool runsAlongRows(const Vertex* corners) {
    return corners[0].position.y == corners[1].position.y;
}

/// How close to the edge between two texture pixels a coordinate at a pixel's middle may come, in pixels of
/// the texture, for a piece to take the texture's pixel that the whole shape takes there. The rasteriser
/// interpolates a coordinate in floats from the corners of the triangle that holds the pixel, so the piece
/// and the whole may give it otherwise in its last bits; the bits lost grow with the size of the terms, the
/// coordinates and their change across the output.
double edgeMargin(double largest) {
    return 1.0 / 4096 + largest / (1 << 19);
}

/// Whether each of `count` coordinates, from `first` on in steps of `step`, lies farther than `margin` from
/// the edges between texture pixels, which lie at whole numbers.
bool clearOfEdges(double first, double step, int count, double margin) {
    for (int pixel = 0; pixel < count; ++pixel) {
        const double at = first + step * pixel;
        const double within = at - std::floor(at);
        if (within <= margin || within >= 1 - margin)
            return false;
    }
    return true;
}

/// The first pixel and the end of those whose middles lie from `start` to before `end`, as a rasteriser
/// takes them.
std::array<int, 2> pixelsFrom(float start, float end) {
    return {static_cast<int>(std::ceil(static_cast<double>(start) - 0.5)),
            static_cast<int>(std::ceil(static_cast<double>(end) - 0.5))};
}

/// Whether, in the piece of an upright shape that cuts exactly from `left` to `right` and `top` to `bottom`,
/// whose texture has `texels` pixels, the texture's coordinates at the middles of all pixels lie clear of the
/// edges between its pixels, so that the piece takes the texture's pixels that the whole shape takes there. A
/// texture laid slanting, each of its coordinates changing along both the rows and the columns, is not
/// checked and is refused.
bool takesTheWholesTexels(const Vertex* corners, Size texels, float left, float right, float top,
                          float bottom) {
    const auto [firstColumn, endColumn] = pixelsFrom(left, right);
    const auto [firstRow, endRow] = pixelsFrom(top, bottom);
    if (firstColumn >= endColumn || firstRow >= endRow)
        return true;
    const bool rows = runsAlongRows(corners);
    const Vec2 first = corners[0].position;
    const Vec2 along = corners[1].position;
    const Vec2 across = corners[3].position;
    double reach = 0;
    for (int corner = 0; corner < 4; ++corner) {
        reach = std::max({reach, std::abs(static_cast<double>(corners[corner].position.x)),
                          std::abs(static_cast<double>(corners[corner].position.y))});
    }
    const double alongLength =
        rows ? static_cast<double>(along.x) - first.x : static_cast<double>(along.y) - first.y;
    const double acrossLength =
        rows ? static_cast<double>(across.y) - first.y : static_cast<double>(across.x) - first.x;
    for (int coordinate = 0; coordinate < 2; ++coordinate) {
        // In pixels of the texture, as the sources run from 0 to 1 across it.
        const double size = coordinate == 0 ? texels.width : texels.height;
        const auto texel = [&](int corner) { return size * corners[corner].source[coordinate]; };
        const double start = texel(0);
        const double perAlong = (texel(1) - start) / alongLength;
        const double perAcross = (texel(3) - start) / acrossLength;
        const double perColumn = rows ? perAlong : perAcross;
        const double perRow = rows ? perAcross : perAlong;
        if (perColumn != 0 && perRow != 0)
            return false;
        double largest = 0;
        for (int corner = 0; corner < 4; ++corner)
            largest = std::max(largest, std::abs(texel(corner)));
        const double margin = edgeMargin(largest + (std::abs(perColumn) + std::abs(perRow)) * reach);
        const double atFirst =
            start + perColumn * (firstColumn + 0.5 - first.x) + perRow * (firstRow + 0.5 - first.y);
        const bool clear = perColumn != 0
                               ? clearOfEdges(atFirst, perColumn, endColumn - firstColumn, margin)
                               : clearOfEdges(atFirst, perRow, perRow != 0 ? endRow - firstRow : 1, margin);
        if (!clear)
            return false;
    }
    return true;
}

} // namespace

bool cutsExactly(const Vertex* corners) {
    for (int corner = 1; corner < 4; ++corner) {
        if (corners[corner].color != corners[0].color)
            return false;
    }
    const auto at = [corners](int corner) { return corners[corner].position; };
    const bool rows = at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x;
    const bool columns = at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y;
    if (!rows && !columns)
        return false;
    // A mirrored shape is left whole: Mesa's general rasteriser gives the pieces of one other pixels than
    // the shape itself.
    const double turn = (static_cast<double>(at(1).x) - at(0).x) * (static_cast<double>(at(3).y) - at(0).y) -
                        (static_cast<double>(at(1).y) - at(0).y) * (static_cast<double>(at(3).x) - at(0).x);
    if (turn < 0)
        return false;
    // Summed in double, which holds the sums of floats exactly.
    const auto source = [corners](int corner) { return corners[corner].source; };
    return static_cast<double>(source(0).x) + source(2).x == static_cast<double>(source(1).x) + source(3).x &&
           static_cast<double>(source(0).y) + source(2).y == static_cast<double>(source(1).y) + source(3).y;
}

bool addPieceIn(const Vertex* corners, const PixelArea& area, Size texels, std::vector<Vertex>& pieces) {
    const Vec2 first = corners[0].position;
    const Vec2 opposite = corners[2].position;
    const float left = std::min(first.x, opposite.x);
    const float right = std::max(first.x, opposite.x);
    const float top = std::min(first.y, opposite.y);
    const float bottom = std::max(first.y, opposite.y);
    const float cutLeft = std::max(left, static_cast<float>(area.x));
    const float cutRight = std::min(right, static_cast<float>(area.x + area.w));
    const float cutTop = std::max(top, static_cast<float>(area.y));
    const float cutBottom = std::min(bottom, static_cast<float>(area.y + area.h));
    if (!(cutLeft < cutRight && cutTop < cutBottom))
        return true;
    // The source of a point: that of the first corner, moved along the shape's two sides from it, in parts of
    // their lengths. At a corner of the shape the parts are 0 or 1 and give its own source exactly.
    const bool rows = runsAlongRows(corners);
    const Vec2 along = corners[1].position;
    const Vec2 across = corners[3].position;
    const auto sourceAt = [&](float x, float y) {
        const double alongPart =
            rows ? (static_cast<double>(x) - first.x) / (static_cast<double>(along.x) - first.x)
                 : (static_cast<double>(y) - first.y) / (static_cast<double>(along.y) - first.y);
        const double acrossPart =
            rows ? (static_cast<double>(y) - first.y) / (static_cast<double>(across.y) - first.y)
                 : (static_cast<double>(x) - first.x) / (static_cast<double>(across.x) - first.x);
        const auto axis = [&](int coordinate) {
            const double start = corners[0].source[coordinate];
            return static_cast<float>(start + alongPart * (corners[1].source[coordinate] - start) +
                                      acrossPart * (corners[3].source[coordinate] - start));
        };
        return Vec2{axis(0), axis(1)};
    };
    if (!texels.isEmpty() && !takesTheWholesTexels(corners, texels, cutLeft, cutRight, cutTop, cutBottom))
        return false;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 position = corners[corner].position;
        const float x = position.x == left ? cutLeft : cutRight;
        const float y = position.y == top ? cutTop : cutBottom;
        pieces.push_back({{x, y}, corners[corner].color, sourceAt(x, y)});
    }
    return true;
}

void addCopyOf(const PixelArea& area, int width, int height, std::vector<Vertex>& pieces) {
    const auto x = [width](int pixel) { return static_cast<float>(pixel) / static_cast<float>(width); };
    const auto y = [height](int pixel) { return static_cast<float>(pixel) / static_cast<float>(height); };
    const float right = static_cast<float>(area.x + area.w);
    const float bottom = static_cast<float>(area.y + area.h);
    const Color white{};
    pieces.push_back(
        {{static_cast<float>(area.x), static_cast<float>(area.y)}, white, {x(area.x), y(area.y)}});
    pieces.push_back({{right, static_cast<float>(area.y)}, white, {x(area.x + area.w), y(area.y)}});
    pieces.push_back({{right, bottom}, white, {x(area.x + area.w), y(area.y + area.h)}});
    pieces.push_back({{static_cast<float>(area.x), bottom}, white, {x(area.x), y(area.y + area.h)}});
}

void addFillOf(const PixelArea& area, Color color, std::vector<Vertex>& pieces) {
    const float left = static_cast<float>(area.x);
    const float top = static_cast<float>(area.y);
    const float right = static_cast<float>(area.x + area.w);
    const float bottom = static_cast<float>(area.y + area.h);
    pieces.push_back({{left, top}, color, {0, 0}});
    pieces.push_back({{right, top}, color, {0, 0}});
    pieces.push_back({{right, bottom}, color, {0, 0}});
    pieces.push_back({{left, bottom}, color, {0, 0}});
}

} // namespace quillomo
