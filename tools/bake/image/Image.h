#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

/// With straight alpha.
struct Pixel {
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

/// Measured from the upper left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height);

    [[nodiscard]] static Image fromPng(std::string_view bytes);
    /// A picture drawn at other than one pixel a point says how many it has in its "pHYs" chunk, in which a
    /// point is 1/72 inch, so that the game can decode it no finer than the window shows it.
    [[nodiscard]] std::string toPng(double pixelsPerPoint = 1) const;
    [[nodiscard]] std::string toJpeg() const;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Pixel& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    /// The smallest rectangle that holds every visible pixel; it is empty if there is none.
    [[nodiscard]] PixelRect inkBounds() const;

    /// Gives clear pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void bleed();

    /// Copies another image to x, y and repeats its outermost pixels `rim` times around it.
    void paste(const Image& other, int x, int y, int rim);

    /// Paints another image over this one, which must be opaque there.
    void blend(const Image& other, int x, int y);

private:
    [[nodiscard]] Pixel neighbourColor(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace quillomo
