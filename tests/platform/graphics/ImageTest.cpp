#include "platform/graphics/Image.h"

#include "platform/graphics/Texture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace quillomo {
namespace {

/// A row of pixels, each given as its grey level and alpha.
Image row(const std::vector<std::pair<int, int>>& pixels) {
    Image image(static_cast<int>(pixels.size()), 1);
    for (std::size_t x = 0; x < pixels.size(); ++x) {
        const auto [level, alpha] = pixels[x];
        const auto grey = static_cast<std::uint8_t>(level);
        image.at(static_cast<int>(x), 0) = Color{grey, grey, grey, static_cast<std::uint8_t>(alpha)};
    }
    return image;
}

TEST(ImageTest, ShrinkingAveragesWhatEachPixelCoversByItsAlpha) {
    struct Case {
        const char* what;
        Image source;
        int width;
        /// Grey levels and alphas.
        std::vector<std::pair<int, int>> expected;
    };
    const std::vector<Case> cases{
        {"halves", row({{0, 255}, {100, 255}, {200, 255}, {50, 255}}), 2, {{50, 255}, {125, 255}}},
        // Each pixel of the result covers one and a half of the source.
        {"thirds", row({{0, 255}, {90, 255}, {180, 255}}), 2, {{30, 255}, {150, 255}}},
        // A clear pixel lends none of its colour, only its want of alpha.
        {"clear beside opaque", row({{200, 255}, {0, 0}}), 1, {{200, 128}}},
        // Where all is clear, the colour is the plain mean, which filtering blends in at the edges.
        {"all clear", row({{40, 0}, {80, 0}}), 1, {{60, 0}}},
        {"no larger", row({{10, 255}, {20, 255}}), 3, {{10, 255}, {20, 255}}},
    };
    for (const Case& test : cases) {
        const Image shrunk = test.source.shrunk(test.width, 1);
        ASSERT_EQ(shrunk.width(), static_cast<int>(test.expected.size())) << test.what;
        ASSERT_EQ(shrunk.height(), 1) << test.what;
        for (std::size_t x = 0; x < test.expected.size(); ++x) {
            const Color found = shrunk.at(static_cast<int>(x), 0);
            EXPECT_EQ(found.r, test.expected[x].first) << test.what << " at " << x;
            EXPECT_EQ(found.b, test.expected[x].first) << test.what << " at " << x;
            EXPECT_EQ(found.a, test.expected[x].second) << test.what << " at " << x;
        }
    }
}

/// Writes a grey PNG that says it has that many pixels a metre, or says nothing where that is 0.
void writePng(const std::string& path, png_uint_32 pixelsPerMetre, int unit = PNG_RESOLUTION_METER) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    ASSERT_TRUE(file);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file.get());
    png_set_IHDR(png, info, 4, 2, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (pixelsPerMetre > 0)
        png_set_pHYs(png, info, pixelsPerMetre, pixelsPerMetre, unit);
    png_write_info(png, info);
    std::vector<png_byte> pixels(4, 128);
    for (int y = 0; y < 2; ++y)
        png_write_row(png, pixels.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

TEST(ImageTest, AFileSaysHowManyPixelsItHasAPoint) {
    const TemporaryFolder folder;
    struct Case {
        png_uint_32 pixelsPerMetre;
        int unit;
        float expected;
    };
    // A point is 1/72 inch, 2834.6 pixels a metre at one pixel a point.
    for (const auto& [perMetre, unit, expected] :
         {Case{3543, PNG_RESOLUTION_METER, 1.25F}, Case{5669, PNG_RESOLUTION_METER, 2},
          Case{2835, PNG_RESOLUTION_METER, 1}, Case{0, PNG_RESOLUTION_METER, 1},
          Case{3543, PNG_RESOLUTION_UNKNOWN, 1}}) {
        const std::string path = folder / "dense.png";
        writePng(path, perMetre, unit);
        EXPECT_EQ(Image::pixelsPerPointOf(path), expected) << perMetre << " a metre, unit " << unit;
        EXPECT_TRUE(Image::load(path)) << perMetre;
    }
    EXPECT_EQ(Image::pixelsPerPointOf(folder / "missing.png"), 1);
}

TEST(ImageTest, AFileIsDecodedForDrawingWithNoMorePixelsAPointThanTheWindowShows) {
    struct Case {
        float filePixelsPerPoint;
        float shownPixelsPerPoint;
        Size decoded;
    };
    for (const auto& [file, shown, decoded] :
         {Case{1.25F, 1, {800, 400}}, Case{1.25F, 2, {1000, 500}}, Case{1, 0.5F, {500, 250}},
          Case{2, 0, {1000, 500}}, Case{1, 1, {1000, 500}}}) {
        Texture texture("picture.png", Size(1000, 500), file);
        texture.showAt(shown);
        EXPECT_EQ(texture.decodedSize(), decoded) << file << " shown at " << shown;
        EXPECT_EQ(texture.size(), Size(1000, 500));
    }
}

} // namespace
} // namespace quillomo
