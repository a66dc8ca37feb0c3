#include "platform/graphics/ChangedAreas.h"

#include <SDL_rect.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace quillomo {
namespace {

/// Changes are gathered in squares of this many pixels, so that many small ones nearby make one area.
constexpr int TILE = 32;

static_assert(sizeof(PixelArea) == sizeof(SDL_Rect));

SDL_Rect toSdl(const PixelArea& area) {
    return std::bit_cast<SDL_Rect>(area);
}

PixelArea fromSdl(const SDL_Rect& rect) {
    return std::bit_cast<PixelArea>(rect);
}

long long areaOf(const SDL_Rect& rect) {
    return static_cast<long long>(rect.w) * rect.h;
}

SDL_Rect unionOf(const SDL_Rect& one, const SDL_Rect& two) {
    SDL_Rect both{};
    SDL_UnionRect(&one, &two, &both);
    return both;
}

/// Marks the tiles that a change touches, and in each the pixels round what changed there.
class Tiles {
public:
    explicit Tiles(PixelArea area)
        : output_(toSdl(area)), columns_((area.w + TILE - 1) / TILE), rows_((area.h + TILE - 1) / TILE),
          marked_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)),
          changed_(marked_.size()) {}

    void mark(const PixelArea& area) {
        const SDL_Rect bounds = toSdl(area);
        SDL_Rect shown{};
        if (!SDL_IntersectRect(&bounds, &output_, &shown))
            return;
        const int left = (shown.x - output_.x) / TILE;
        const int right = (shown.x + shown.w - 1 - output_.x) / TILE;
        const int top = (shown.y - output_.y) / TILE;
        const int bottom = (shown.y + shown.h - 1 - output_.y) / TILE;
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                const auto tile = static_cast<std::size_t>(row * columns_ + column);
                SDL_Rect inTile{};
                const SDL_Rect whole = tiles(column, column + 1, row);
                SDL_IntersectRect(&shown, &whole, &inTile);
                changed_[tile] = marked_[tile] ? unionOf(changed_[tile], inTile) : inTile;
                marked_[tile] = true;
            }
        }
    }

    /// The part of an area of whole tiles that holds what changed in them.
    [[nodiscard]] SDL_Rect changedIn(const SDL_Rect& area) const {
        const int left = (area.x - output_.x) / TILE;
        const int right = (area.x + area.w - 1 - output_.x) / TILE;
        const int top = (area.y - output_.y) / TILE;
        const int bottom = (area.y + area.h - 1 - output_.y) / TILE;
        SDL_Rect changed{};
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                const auto tile = static_cast<std::size_t>(row * columns_ + column);
                if (marked_[tile])
                    changed = SDL_RectEmpty(&changed) ? changed_[tile] : unionOf(changed, changed_[tile]);
            }
        }
        return changed;
    }

    /// Runs of marked tiles in each row, those of equal columns in rows one under the other joined.
    [[nodiscard]] std::vector<SDL_Rect> areas() const {
        std::vector<SDL_Rect> areas;
        std::vector<std::size_t> aboveRow; // Those that end in the row above.
        for (int row = 0; row < rows_; ++row) {
            std::vector<std::size_t> thisRow;
            for (int column = 0; column < columns_;) {
                if (!marked_[row * columns_ + column]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns_ && marked_[row * columns_ + column])
                    ++column;
                const SDL_Rect run = tiles(first, column, row);
                const auto above = std::ranges::find_if(aboveRow, [&](std::size_t index) {
                    return areas[index].x == run.x && areas[index].w == run.w;
                });
                if (above != aboveRow.end()) {
                    areas[*above].h = run.y + run.h - areas[*above].y;
                    thisRow.push_back(*above);
                } else {
                    thisRow.push_back(areas.size());
                    areas.push_back(run);
                }
            }
            aboveRow = std::move(thisRow);
        }
        return areas;
    }

private:
    [[nodiscard]] SDL_Rect tiles(int first, int end, int row) const {
        const SDL_Rect span{output_.x + first * TILE, output_.y + row * TILE, (end - first) * TILE, TILE};
        SDL_Rect shown{};
        SDL_IntersectRect(&span, &output_, &shown);
        return shown;
    }

    SDL_Rect output_;
    int columns_;
    int rows_;
    std::vector<bool> marked_;
    std::vector<SDL_Rect> changed_;
};

/// Joins the two areas whose union holds least that neither holds, until no more than `most` are left. Each
/// area costs a pass over the frame's shapes, and a picture drawn scaled over the edge of the output is
/// scaled again in full for each that it meets.
void joinToFew(std::vector<SDL_Rect>& areas, std::size_t most) {
    while (areas.size() > most) {
        std::pair<std::size_t, std::size_t> best{0, 1};
        long long leastWaste = std::numeric_limits<long long>::max();
        for (std::size_t one = 0; one < areas.size(); ++one) {
            for (std::size_t two = one + 1; two < areas.size(); ++two) {
                const long long waste =
                    areaOf(unionOf(areas[one], areas[two])) - areaOf(areas[one]) - areaOf(areas[two]);
                if (waste < leastWaste) {
                    leastWaste = waste;
                    best = {one, two};
                }
            }
        }
        areas[best.first] = unionOf(areas[best.first], areas[best.second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best.second));
    }
    // Joined areas may now overlap others; a pixel drawn twice would blend twice.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t one = 0; one < areas.size() && !joined; ++one) {
            for (std::size_t two = one + 1; two < areas.size() && !joined; ++two) {
                if (SDL_HasIntersection(&areas[one], &areas[two])) {
                    areas[one] = unionOf(areas[one], areas[two]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(two));
                    joined = true;
                }
            }
        }
    }
}

/// Whether each place is in a longest run of the list that rises, which are those that keep their order.
std::vector<bool> inLongestRise(const std::vector<std::size_t>& places) {
    // For each length, where the rise of that length that ends lowest so far ends; and before each, the one
    // before it in its rise.
    std::vector<std::size_t> ends;
    std::vector<std::size_t> before(places.size(), places.size());
    for (std::size_t index = 0; index < places.size(); ++index) {
        const auto longer =
            std::ranges::lower_bound(ends, places[index], {}, [&](std::size_t end) { return places[end]; });
        if (longer != ends.begin())
            before[index] = *(longer - 1);
        if (longer == ends.end())
            ends.push_back(index);
        else
            *longer = index;
    }
    std::vector<bool> kept(places.size());
    for (std::size_t index = ends.empty() ? places.size() : ends.back(); index < places.size();
         index = before[index])
        kept[index] = true;
    return kept;
}

/// The covers of the shapes that both frames draw, with where each comes in its frame.
using Covers = std::vector<std::pair<std::size_t, PixelArea>>;

/// Marks the pixels of a shape that comes in this place in its frame, but those inside the covers that come
/// after it.
void markUncovered(Tiles& tiles, std::size_t place, const PixelArea& bounds, const Covers& covers) {
    if (covers.empty() || covers.back().first <= place) { // As most are: nothing opaque comes after them.
        tiles.mark(bounds);
        return;
    }
    std::vector<SDL_Rect> left{toSdl(bounds)};
    std::vector<SDL_Rect> next;
    for (auto cover = covers.rbegin(); cover != covers.rend() && cover->first > place && !left.empty();
         ++cover) {
        const SDL_Rect hiding = toSdl(cover->second);
        next.clear();
        for (const SDL_Rect& part : left) {
            SDL_Rect hidden{};
            if (!SDL_IntersectRect(&part, &hiding, &hidden)) {
                next.push_back(part);
                continue;
            }
            // What lies above, below, and to either side of the hidden part.
            const int partBottom = part.y + part.h;
            const int hiddenBottom = hidden.y + hidden.h;
            const SDL_Rect around[] = {
                {part.x, part.y, part.w, hidden.y - part.y},
                {part.x, hiddenBottom, part.w, partBottom - hiddenBottom},
                {part.x, hidden.y, hidden.x - part.x, hidden.h},
                {hidden.x + hidden.w, hidden.y, part.x + part.w - hidden.x - hidden.w, hidden.h},
            };
            for (const SDL_Rect& piece : around) {
                if (piece.w > 0 && piece.h > 0)
                    next.push_back(piece);
            }
        }
        left.swap(next);
    }
    for (const SDL_Rect& part : left)
        tiles.mark(fromSdl(part));
}

} // namespace

std::vector<PixelArea> changedAreas(const std::vector<DrawnShape>& before,
                                    const std::vector<DrawnShape>& after, PixelArea output, AreaGrain grain) {
    // The shapes of the earlier frame by signature, and in the order drawn among equal ones.
    std::vector<std::pair<std::uint64_t, std::size_t>> earlier;
    earlier.reserve(before.size());
    for (std::size_t index = 0; index < before.size(); ++index)
        earlier.emplace_back(before[index].signature, index);
    std::ranges::sort(earlier);
    std::vector<bool> kept(before.size());
    // How many of each run of equal signatures the later frame has taken, by where the run starts.
    std::vector<std::size_t> taken(earlier.size());

    Tiles tiles(output);
    // Those of the later frame that the earlier one drew too, and where it drew them; and those it did not.
    std::vector<const DrawnShape*> again;
    std::vector<std::size_t> places;
    std::vector<std::size_t> added;
    Covers coversAfter;
    for (std::size_t index = 0; index < after.size(); ++index) {
        const DrawnShape& shape = after[index];
        const auto run = std::ranges::lower_bound(earlier, std::pair{shape.signature, std::size_t{0}});
        const auto start = static_cast<std::size_t>(run - earlier.begin());
        if (run == earlier.end() || run->first != shape.signature || start + taken[start] >= earlier.size() ||
            earlier[start + taken[start]].first != shape.signature) {
            added.push_back(index);
            continue;
        }
        const std::size_t place = earlier[start + taken[start]].second;
        ++taken[start];
        kept[place] = true;
        again.push_back(&shape);
        places.push_back(place);
        if (shape.cover.w > 0 && shape.cover.h > 0)
            coversAfter.emplace_back(index, shape.cover);
    }
    Covers coversBefore;
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (kept[index] && before[index].cover.w > 0 && before[index].cover.h > 0)
            coversBefore.emplace_back(index, before[index].cover);
    }
    // A pixel outside the areas is drawn over by the same shapes in the same order in both frames, save for
    // shapes of one frame alone that lie there inside the opaque cover of a shape that both draw and that
    // comes after them in that frame. Such a cover is itself in order in both frames, or it is marked below
    // with all of its pixels. So in both frames the last shape to cover the pixel opaquely comes after all
    // that differ there, and it is the last of the shapes in order to cover it; it and the same shapes
    // after it give the pixel in both. A cover that comes before the shape, in either frame, hides nothing.
    for (const std::size_t index : added)
        markUncovered(tiles, index, after[index].bounds, coversAfter); // New.
    // The fewest that, once left out, leave the others in their order: those are drawn before shapes that
    // they were drawn after, or after ones that they were drawn before.
    const std::vector<bool> inOrder = inLongestRise(places);
    for (std::size_t index = 0; index < again.size(); ++index) {
        if (!inOrder[index])
            tiles.mark(again[index]->bounds);
    }
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (!kept[index])
            markUncovered(tiles, index, before[index].bounds, coversBefore); // Gone.
    }
    std::vector<SDL_Rect> areas = tiles.areas();
    joinToFew(areas, grain.mostAreas);
    // A small change fills a small part of its tile.
    std::vector<PixelArea> found;
    found.reserve(areas.size());
    for (const SDL_Rect& area : areas)
        found.push_back(fromSdl(grain.narrowed ? tiles.changedIn(area) : area));
    return found;
}

} // namespace quillomo
