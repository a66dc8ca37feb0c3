#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quillomo {

/// Whole pixels of the output, from the upper left corner.
struct PixelArea {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool operator==(const PixelArea&) const = default;
};

/// A shape that a frame drew into the output: a hash of all that decides its pixels (its texture, blend,
/// corners, colours and clip), the pixels that it may touch, and those that it sets whatever lay there, if
/// any.
struct DrawnShape {
    std::uint64_t signature = 0;
    PixelArea bounds;
    PixelArea cover;
};

/// Where the pixels of two frames drawn onto the same black may differ: a few rectangles inside `output` that
/// hold every pixel that a shape of only one of the frames touches, and every pixel of the shapes that the
/// later frame draws in another order than the earlier one. Outside them, the same shapes are drawn over each
/// pixel in the same order, or a shape that both frames draw covers the pixel after all those that differ.
/// How finely the rectangles follow the changes: how many there may be, and whether each is narrowed to the
/// pixels round what changed in its squares of 32 pixels or holds them whole.
struct AreaGrain {
    std::size_t mostAreas = 16;
    bool narrowed = false;
};
/// As fine as SDL's software renderer draws best, and a backend that cuts shapes at the areas' edges: they
/// fill few pixels, however many the rectangles.
constexpr AreaGrain FINE_AREAS{.mostAreas = 64, .narrowed = true};

[[nodiscard]] std::vector<PixelArea> changedAreas(const std::vector<DrawnShape>& before,
                                                  const std::vector<DrawnShape>& after, PixelArea output,
                                                  AreaGrain grain = FINE_AREAS);

/// Finds the changed areas of frame after frame, keeping what it works with from one to the next, so that
/// once it has met frames of a size it no longer asks for memory.
class ChangedAreaFinder {
public:
    ChangedAreaFinder();
    ChangedAreaFinder(ChangedAreaFinder&&) noexcept;
    ChangedAreaFinder& operator=(ChangedAreaFinder&&) noexcept;
    ~ChangedAreaFinder();

    /// Sets `found` to the areas that `changedAreas` gives.
    void find(const std::vector<DrawnShape>& before, const std::vector<DrawnShape>& after, PixelArea output,
              AreaGrain grain, std::vector<PixelArea>& found);

private:
    struct Work;
    std::unique_ptr<Work> work_;
};

} // namespace quillomo
