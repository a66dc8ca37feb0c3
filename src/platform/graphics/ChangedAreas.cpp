#include "platform/graphics/ChangedAreas.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace quillomo {
namespace {

/// Changes are gathered in squares of this many pixels, so that many small ones nearby make one area.
constexpr int TILE = 32;

/// A rectangle by its edges, the right and bottom ones past its last pixels: the few sums and comparisons
/// that a frame makes many thousands of times, written where they are used.
struct Edges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

[[gnu::always_inline]] inline Edges edgesOf(const PixelArea& area) {
    return {area.x, area.y, area.x + area.w, area.y + area.h};
}

[[gnu::always_inline]] inline PixelArea areaOf(const Edges& edges) {
    return {edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top};
}

[[gnu::always_inline]] inline bool isEmpty(const Edges& edges) {
    return edges.right <= edges.left || edges.bottom <= edges.top;
}

/// The pixels of both, empty if they share none.
[[gnu::always_inline]] inline Edges sharedBy(const Edges& one, const Edges& two) {
    return {std::max(one.left, two.left), std::max(one.top, two.top), std::min(one.right, two.right),
            std::min(one.bottom, two.bottom)};
}

/// The least that holds both, which hold pixels.
[[gnu::always_inline]] inline Edges around(const Edges& one, const Edges& two) {
    return {std::min(one.left, two.left), std::min(one.top, two.top), std::max(one.right, two.right),
            std::max(one.bottom, two.bottom)};
}

[[gnu::always_inline]] inline bool overlap(const Edges& one, const Edges& two) {
    return !isEmpty(sharedBy(one, two));
}

[[gnu::always_inline]] inline long long pixelsIn(const Edges& edges) {
    return static_cast<long long>(edges.right - edges.left) * (edges.bottom - edges.top);
}

/// Marks the tiles that a change touches, and in each the pixels round what changed there.
class Tiles {
public:
    void reset(PixelArea area) {
        output_ = edgesOf(area);
        columns_ = (area.w + TILE - 1) / TILE;
        rows_ = (area.h + TILE - 1) / TILE;
        marked_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0);
        changed_.resize(marked_.size());
    }

    void mark(const Edges& area) {
        const Edges shown = sharedBy(area, output_);
        if (isEmpty(shown))
            return;
        const int left = (shown.left - output_.left) / TILE;
        const int right = (shown.right - 1 - output_.left) / TILE;
        const int top = (shown.top - output_.top) / TILE;
        const int bottom = (shown.bottom - 1 - output_.top) / TILE;
        for (int row = top; row <= bottom; ++row) {
            const int tileTop = output_.top + row * TILE;
            const int inTop = std::max(shown.top, tileTop);
            const int inBottom = std::min(shown.bottom, tileTop + TILE);
            for (int column = left; column <= right; ++column) {
                const auto tile = static_cast<std::size_t>(row * columns_ + column);
                const int tileLeft = output_.left + column * TILE;
                const Edges inTile{std::max(shown.left, tileLeft), inTop,
                                   std::min(shown.right, tileLeft + TILE), inBottom};
                changed_[tile] = marked_[tile] != 0 ? around(changed_[tile], inTile) : inTile;
                marked_[tile] = 1;
            }
        }
    }

    /// The part of an area of whole tiles that holds what changed in them.
    [[nodiscard]] Edges changedIn(const Edges& area) const {
        const int left = (area.left - output_.left) / TILE;
        const int right = (area.right - 1 - output_.left) / TILE;
        const int top = (area.top - output_.top) / TILE;
        const int bottom = (area.bottom - 1 - output_.top) / TILE;
        Edges changed{};
        bool any = false;
        for (int row = top; row <= bottom; ++row) {
            for (int column = left; column <= right; ++column) {
                const auto tile = static_cast<std::size_t>(row * columns_ + column);
                if (marked_[tile] != 0) {
                    changed = any ? around(changed, changed_[tile]) : changed_[tile];
                    any = true;
                }
            }
        }
        return changed;
    }

    /// Runs of marked tiles in each row, those of equal columns in rows one under the other joined.
    void areas(std::vector<Edges>& areas) {
        areas.clear();
        aboveRow_.clear(); // Those that end in the row above.
        for (int row = 0; row < rows_; ++row) {
            thisRow_.clear();
            for (int column = 0; column < columns_;) {
                if (marked_[static_cast<std::size_t>(row * columns_ + column)] == 0) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns_ && marked_[static_cast<std::size_t>(row * columns_ + column)] != 0)
                    ++column;
                const Edges run = tiles(first, column, row);
                const auto above = std::ranges::find_if(aboveRow_, [&](std::size_t index) {
                    return areas[index].left == run.left && areas[index].right == run.right;
                });
                if (above != aboveRow_.end()) {
                    areas[*above].bottom = run.bottom;
                    thisRow_.push_back(*above);
                } else {
                    thisRow_.push_back(areas.size());
                    areas.push_back(run);
                }
            }
            aboveRow_.swap(thisRow_);
        }
    }

private:
    [[nodiscard]] Edges tiles(int first, int end, int row) const {
        return sharedBy({output_.left + first * TILE, output_.top + row * TILE, output_.left + end * TILE,
                         output_.top + (row + 1) * TILE},
                        output_);
    }

    Edges output_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<unsigned char> marked_;
    std::vector<Edges> changed_;
    std::vector<std::size_t> aboveRow_;
    std::vector<std::size_t> thisRow_;
};

/// Joins the two areas whose union holds least that neither holds, until no more than `most` are left. Each
/// area costs a pass over the frame's shapes, and a picture drawn scaled over the edge of the output is
/// scaled again in full for each that it meets.
void joinToFew(std::vector<Edges>& areas, std::size_t most) {
    while (areas.size() > most) {
        std::pair<std::size_t, std::size_t> best{0, 1};
        long long leastWaste = std::numeric_limits<long long>::max();
        for (std::size_t one = 0; one < areas.size(); ++one) {
            for (std::size_t two = one + 1; two < areas.size(); ++two) {
                const long long waste =
                    pixelsIn(around(areas[one], areas[two])) - pixelsIn(areas[one]) - pixelsIn(areas[two]);
                if (waste < leastWaste) {
                    leastWaste = waste;
                    best = {one, two};
                }
            }
        }
        areas[best.first] = around(areas[best.first], areas[best.second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best.second));
    }
    // Joined areas may now overlap others; a pixel drawn twice would blend twice.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t one = 0; one < areas.size() && !joined; ++one) {
            for (std::size_t two = one + 1; two < areas.size() && !joined; ++two) {
                if (overlap(areas[one], areas[two])) {
                    areas[one] = around(areas[one], areas[two]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(two));
                    joined = true;
                }
            }
        }
    }
}

/// The covers of the shapes that both frames draw, with where each comes in its frame, in that order.
using Covers = std::vector<std::pair<std::size_t, Edges>>;

} // namespace

struct ChangedAreaFinder::Work {
    /// Whether each place is in a longest run of `places` that rises, which are those that keep their order.
    void findLongestRise() {
        // For each length, where the rise of that length that ends lowest so far ends; and before each, the
        // one before it in its rise.
        ends.clear();
        before.assign(places.size(), places.size());
        for (std::size_t index = 0; index < places.size(); ++index) {
            const auto longer = std::ranges::lower_bound(ends, places[index], {},
                                                         [&](std::size_t end) { return places[end]; });
            if (longer != ends.begin())
                before[index] = *(longer - 1);
            if (longer == ends.end())
                ends.push_back(index);
            else
                *longer = index;
        }
        inOrder.assign(places.size(), 0);
        for (std::size_t index = ends.empty() ? places.size() : ends.back(); index < places.size();
             index = before[index])
            inOrder[index] = 1;
    }

    /// Marks the pixels of a shape that comes in this place in its frame, but those inside the covers that
    /// come after it. The pixels left are the same however they are split, and so are the tiles that they
    /// mark and the pixels that they mark in each.
    void markUncovered(std::size_t place, const PixelArea& bounds, const Covers& covers) {
        const Edges whole = edgesOf(bounds);
        if (isEmpty(whole))
            return;
        // Most come after every cover, or meet none that comes after them.
        const auto after = std::ranges::upper_bound(covers, place, {}, &Covers::value_type::first);
        auto cover = covers.end();
        while (cover != after && !overlap(whole, (cover - 1)->second))
            --cover;
        if (cover == after) {
            tiles.mark(whole);
            return;
        }
        left.clear();
        left.push_back(whole);
        for (; cover != after && !left.empty(); --cover) {
            const Edges& hiding = (cover - 1)->second;
            if (!overlap(whole, hiding))
                continue;
            next.clear();
            for (const Edges& part : left) {
                const Edges hidden = sharedBy(part, hiding);
                if (isEmpty(hidden)) {
                    next.push_back(part);
                    continue;
                }
                // What lies above, below, and to either side of the hidden part.
                const Edges aroundHidden[] = {
                    {part.left, part.top, part.right, hidden.top},
                    {part.left, hidden.bottom, part.right, part.bottom},
                    {part.left, hidden.top, hidden.left, hidden.bottom},
                    {hidden.right, hidden.top, part.right, hidden.bottom},
                };
                for (const Edges& piece : aroundHidden) {
                    if (!isEmpty(piece))
                        next.push_back(piece);
                }
            }
            left.swap(next);
        }
        for (const Edges& part : left)
            tiles.mark(part);
    }

    void find(const std::vector<DrawnShape>& beforeShapes, const std::vector<DrawnShape>& afterShapes,
              PixelArea output, AreaGrain grain, std::vector<PixelArea>& found) {
        // The shapes of the earlier frame by signature, and in the order drawn among equal ones.
        earlier.clear();
        for (std::size_t index = 0; index < beforeShapes.size(); ++index)
            earlier.emplace_back(beforeShapes[index].signature, index);
        std::ranges::sort(earlier);
        kept.assign(beforeShapes.size(), 0);
        // How many of each run of equal signatures the later frame has taken, by where the run starts.
        taken.assign(earlier.size(), 0);

        tiles.reset(output);
        // Those of the later frame that the earlier one drew too, and where it drew them; and those it did
        // not.
        again.clear();
        places.clear();
        added.clear();
        coversAfter.clear();
        for (std::size_t index = 0; index < afterShapes.size(); ++index) {
            const DrawnShape& shape = afterShapes[index];
            const auto run = std::ranges::lower_bound(earlier, std::pair{shape.signature, std::size_t{0}});
            const auto start = static_cast<std::size_t>(run - earlier.begin());
            if (run == earlier.end() || run->first != shape.signature ||
                start + taken[start] >= earlier.size() ||
                earlier[start + taken[start]].first != shape.signature) {
                added.push_back(index);
                continue;
            }
            const std::size_t place = earlier[start + taken[start]].second;
            ++taken[start];
            kept[place] = 1;
            again.push_back(index);
            places.push_back(place);
            if (shape.cover.w > 0 && shape.cover.h > 0)
                coversAfter.emplace_back(index, edgesOf(shape.cover));
        }
        coversBefore.clear();
        for (std::size_t index = 0; index < beforeShapes.size(); ++index) {
            const DrawnShape& shape = beforeShapes[index];
            if (kept[index] != 0 && shape.cover.w > 0 && shape.cover.h > 0)
                coversBefore.emplace_back(index, edgesOf(shape.cover));
        }
        // A pixel outside the areas is drawn over by the same shapes in the same order in both frames, save
        // for shapes of one frame alone that lie there inside the opaque cover of a shape that both draw and
        // that comes after them in that frame. Such a cover is itself in order in both frames, or it is
        // marked below with all of its pixels. So in both frames the last shape to cover the pixel opaquely
        // comes after all that differ there, and it is the last of the shapes in order to cover it; it and
        // the same shapes after it give the pixel in both. A cover that comes before the shape, in either
        // frame, hides nothing.
        for (const std::size_t index : added)
            markUncovered(index, afterShapes[index].bounds, coversAfter); // New.
        // The fewest that, once left out, leave the others in their order: those are drawn before shapes that
        // they were drawn after, or after ones that they were drawn before.
        findLongestRise();
        for (std::size_t index = 0; index < again.size(); ++index) {
            if (inOrder[index] == 0)
                tiles.mark(edgesOf(afterShapes[again[index]].bounds));
        }
        for (std::size_t index = 0; index < beforeShapes.size(); ++index) {
            if (kept[index] == 0)
                markUncovered(index, beforeShapes[index].bounds, coversBefore); // Gone.
        }
        tiles.areas(areas);
        joinToFew(areas, grain.mostAreas);
        // A small change fills a small part of its tile.
        found.clear();
        for (const Edges& area : areas)
            found.push_back(areaOf(grain.narrowed ? tiles.changedIn(area) : area));
    }

    std::vector<std::pair<std::uint64_t, std::size_t>> earlier;
    std::vector<unsigned char> kept;
    std::vector<std::size_t> taken;
    std::vector<std::size_t> again;
    std::vector<std::size_t> places;
    std::vector<std::size_t> added;
    Covers coversAfter;
    Covers coversBefore;
    std::vector<std::size_t> ends;
    std::vector<std::size_t> before;
    std::vector<unsigned char> inOrder;
    Tiles tiles;
    std::vector<Edges> left;
    std::vector<Edges> next;
    std::vector<Edges> areas;
};

ChangedAreaFinder::ChangedAreaFinder() : work_(std::make_unique<Work>()) {}
ChangedAreaFinder::ChangedAreaFinder(ChangedAreaFinder&&) noexcept = default;
ChangedAreaFinder& ChangedAreaFinder::operator=(ChangedAreaFinder&&) noexcept = default;
ChangedAreaFinder::~ChangedAreaFinder() = default;

void ChangedAreaFinder::find(const std::vector<DrawnShape>& before, const std::vector<DrawnShape>& after,
                             PixelArea output, AreaGrain grain, std::vector<PixelArea>& found) {
    work_->find(before, after, output, grain, found);
}

std::vector<PixelArea> changedAreas(const std::vector<DrawnShape>& before,
                                    const std::vector<DrawnShape>& after, PixelArea output, AreaGrain grain) {
    std::vector<PixelArea> found;
    ChangedAreaFinder().find(before, after, output, grain, found);
    return found;
}

} // namespace quillomo
