#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace quillomo {

/// Pixels in memory, with straight alpha, row by row from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    [[nodiscard]] static std::optional<Image> load(const std::string& path);
    /// The same, on a thread that SDL did not start.
    [[nodiscard]] static std::optional<Image> loadOnWorker(const std::string& path);
    /// The size of a picture file, without decoding it where its format allows.
    [[nodiscard]] static std::optional<Size> measure(const std::string& path);
    /// How many of its pixels a picture file has for a point on screen, as a PNG's "pHYs" chunk says, in
    /// which a point is 1/72 inch; 1 for a file that does not say.
    [[nodiscard]] static float pixelsPerPointOf(const std::string& path);
    [[nodiscard]] bool savePng(const std::string& path) const;

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] bool isEmpty() const { return pixels_.empty(); }
    [[nodiscard]] int pitch() const { return width_ * static_cast<int>(sizeof(Color)); }
    [[nodiscard]] Color* data() { return pixels_.data(); }
    [[nodiscard]] const Color* data() const { return pixels_.data(); }
    [[nodiscard]] Color& at(int x, int y) { return data()[y * width_ + x]; }
    [[nodiscard]] Color at(int x, int y) const { return data()[y * width_ + x]; }

    /// Copies another image in with its upper left corner at (x, y); what does not fit is cut off.
    void paste(const Image& source, int x, int y);
    [[nodiscard]] Image cropped(const Rect& region) const;
    /// The same picture at a smaller size, each pixel the mean of the pixels that it covers, weighted by
    /// their alpha, so that clear pixels lend no colour to their neighbours.
    [[nodiscard]] Image shrunk(int width, int height) const;
    [[nodiscard]] Image greyed() const;
    [[nodiscard]] Image blurred(int radius) const;
    /// Multiplies each colour by its alpha, as a renderer that blends premultiplied pixels takes them.
    void premultiply();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

} // namespace quillomo
