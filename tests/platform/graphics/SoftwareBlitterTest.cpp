/*
 * Holds SoftwareBlitter to the pixels that SDL's own software renderer gives. Two surfaces start
 * from the same noise, the same random shapes are drawn into one by SDL and into the other by the
 * blitter, and the surfaces must stay equal. Shapes that kindOf leaves to SDL are drawn into
 * neither. SDL queues its drawing, so its renderer is flushed before the surfaces are compared.
 * The generators have fixed seeds, and a call added or taken out changes the shapes that follow.
 */
#include "platform/graphics/SoftwareBlitter.h"

#include "support/SamePixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

namespace quillomo {
namespace {

constexpr int WIDTH = 301;
constexpr int HEIGHT = 247;
constexpr int TEXTURE_WIDTH = 37;
constexpr int TEXTURE_HEIGHT = 23;

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// All formats used here take 32 bits a pixel, RGB888 too, whose fourth byte is unused; copying 4 *
// WIDTH bytes a row rests on that. The pointer is null if SDL fails, so callers check it.
SurfacePointer surfaceOf(Uint32 format) {
    return {SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, format), SDL_FreeSurface};
}

/// Shapes of every kind that SDL draws as triangles: turned, stretched, flipped, tinted, faded, coloured
/// corner by corner, over the edges, tiny and large.
std::vector<Vertex> randomShapes(std::mt19937& random, int count) {
    std::uniform_real_distribution<float> unit(0, 1);
    // Four corners a shape, one shape after the other, so that shape n starts at 4 * n. The number
    // of the shape, by its remainders, settles what kind it becomes.
    std::vector<Vertex> corners;
    for (int shape = 0; shape < count; ++shape) {
        // Every seventh shape has sides of 60 to 650 pixels, which may exceed the output; the
        // others have sides of 0.3 to about 79, so that some are smaller than a pixel.
        const float size = shape % 7 == 0 ? 200 + 300 * unit(random) : 1 + 60 * unit(random);
        const float width = size * (0.3F + unit(random));
        const float height = size * (0.3F + unit(random));
        // Centres lie up to 60 pixels outside the output on each side, x from -60 to 361, so that
        // shapes are cut by its edges or miss it.
        const Vec2 centre{-60 + (WIDTH + 120) * unit(random), -60 + (HEIGHT + 120) * unit(random)};
        // Some upright, in any of four ways round, which SDL takes for rectangles or not.
        const float angle = shape % 3 == 1 ? std::numbers::pi_v<float> / 2 * static_cast<float>(random() % 4)
                                           : 2 * std::numbers::pi_v<float> * unit(random);
        // Half of the width along the angle, and below it half of the height at a right angle to
        // that; a corner is the centre plus or minus each.
        const Vec2 across{std::cos(angle) * width / 2, std::sin(angle) * width / 2};
        const Vec2 down{-std::sin(angle) * height / 2, std::cos(angle) * height / 2};
        const auto byte = [&] { return static_cast<std::uint8_t>(random() % 256); };
        const auto channel = [&] { return random() % 3 == 0 ? std::uint8_t{255} : byte(); };
        // The parts of a braced list are evaluated from left to right, so the random numbers are
        // drawn in a fixed order. In a plain call's arguments that order would be left to the
        // compiler.
        Color color{channel(), channel(), channel(), random() % 2 == 0 ? std::uint8_t{255} : byte()};
        // A part of the texture, flipped now and then.
        float left = unit(random) / 2;
        // Right lies between left and the texture's edge: with left at 0.4 and a random 0.5 it is
        // 0.4 + 0.6 * 0.5 = 0.7. The coordinates so stay between 0 and 1.
        float right = left + (1 - left) * unit(random);
        if (random() % 4 == 0)
            std::swap(left, right);
        const float top = unit(random) / 2;
        // One in five reaches the last row of the texture, where filtering has no further row to
        // blend with.
        const float bottom = random() % 5 == 0 ? 1 : top + (1 - top) * unit(random);
        // At angle zero this runs from the bottom left against the clock, while the sources run
        // from the top left with it, so the texture stands upside down. The upright shapes below
        // replace these places with ones that match the sources.
        std::array<Vec2, 4> places{centre - across + down, centre + across + down, centre + across - down,
                                   centre - across - down};
        if (shape % 4 == 2) { // Upright, from the top left round, as pictures are drawn.
            // Inside the output, where SDL scales them straight into it, or now and then past its edges,
            // where it scales them whole first.
            const float wide = std::min(width, 150.F);
            // Capped at 150, less than either side of the output, so that the ranges for the top
            // left corner below do not turn negative.
            const float high = std::min(height, 150.F);
            const float over = shape % 3 == 1 ? 0.5F : 0;
            // With a width of 100, the left edge lies from 0 to 201 when nothing hangs over, and
            // from -50 to 251 when up to half may.
            const Vec2 topLeft{(WIDTH - wide * (1 - 2 * over)) * unit(random) - wide * over,
                               (HEIGHT - high * (1 - 2 * over)) * unit(random) - high * over};
            places = {topLeft, topLeft + Vec2{wide, 0}, topLeft + Vec2{wide, high}, topLeft + Vec2{0, high}};
        }
        std::array<Vec2, 4> sources{Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom},
                                    Vec2{left, bottom}};
        // These numbers also have a remainder of 2 by 4, so they went through the branch above;
        // its places and the sources are replaced here.
        if (shape % 8 == 6) { // Not scaled: as many pixels as texels, over the edges too.
            const int columns = 1 + static_cast<int>(random() % TEXTURE_WIDTH);
            const int rows = 1 + static_cast<int>(random() % TEXTURE_HEIGHT);
            // The part starts where it still fits: with all 37 columns taken the remainder is by
            // 1, so it starts at 0.
            const int column = static_cast<int>(random() % (TEXTURE_WIDTH - columns + 1));
            const int row = static_cast<int>(random() % (TEXTURE_HEIGHT - rows + 1));
            const Vec2 topLeft{-20 + (WIDTH + 20) * unit(random), -20 + (HEIGHT + 20) * unit(random)};
            const auto wide = static_cast<float>(columns);
            const auto high = static_cast<float>(rows);
            places = {topLeft, topLeft + Vec2{wide, 0}, topLeft + Vec2{wide, high}, topLeft + Vec2{0, high}};
            // Ten columns from the fifth on give 5/37 to 15/37, shown ten pixels wide: one texel a
            // pixel. The top left corner may still fall between pixels.
            const float left = static_cast<float>(column) / TEXTURE_WIDTH;
            const float right = static_cast<float>(column + columns) / TEXTURE_WIDTH;
            const float top = static_cast<float>(row) / TEXTURE_HEIGHT;
            const float bottom = static_cast<float>(row + rows) / TEXTURE_HEIGHT;
            sources = {Vec2{left, top}, Vec2{right, top}, Vec2{right, bottom}, Vec2{left, bottom}};
        }
        // Numbers 6, 18, 30 and so on, which leaves the other upright shapes with their random
        // tint.
        if (shape % 3 == 0 && (shape % 4 == 2 || shape % 8 == 6))
            color = {255, 255, 255}; // Neither tinted nor faded.
        for (int corner = 0; corner < 4; ++corner) {
            // Upright shapes keep one colour, since corners of different colours would make
            // triangles of them, as the first test below shows.
            if (shape % 5 == 0 && shape % 4 != 2 && shape % 8 != 6)
                color = {byte(), byte(), byte(), byte()};
            corners.push_back({places[corner], color, sources[corner]});
        }
    }
    return corners;
}

TEST(SoftwareBlitterTest, TellRectanglesFromTriangles) {
    const Color white{255, 255, 255};
    // The texture coordinates all stay zero, so that the cases differ in nothing but places and
    // colours.
    const auto quad = [](std::array<Vec2, 4> places, std::array<Color, 4> colors) {
        std::vector<Vertex> corners;
        for (int corner = 0; corner < 4; ++corner)
            corners.push_back({places[corner], colors[corner], {0, 0}});
        return corners;
    };
    const std::array<Color, 4> plain{white, white, white, white};
    // From the top left round, as pictures are drawn.
    EXPECT_FALSE(
        SoftwareBlitter::drawnAsTriangles(quad({{{10, 5}, {40, 5}, {40, 30}, {10, 30}}}, plain).data()));
    // One corner a pixel lower is enough: the bottom edge runs from 31 to 30 and is no longer
    // level.
    EXPECT_TRUE(
        SoftwareBlitter::drawnAsTriangles(quad({{{10, 5}, {40, 5}, {40, 31}, {10, 30}}}, plain).data()));
    // The places are those of the rectangle again; a single corner of another colour makes the
    // difference.
    EXPECT_TRUE(SoftwareBlitter::drawnAsTriangles(
        quad({{{10, 5}, {40, 5}, {40, 30}, {10, 30}}}, {white, white, white, Color{255, 0, 0}}).data()));
}

TEST(SoftwareBlitterTest, DrawTheShapesThatTheyTakeToThePixelsThatSdlGives) {
    std::mt19937 random(20260530);
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888}) {
        for (const int mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
            for (const unsigned threads : {1U, 3U}) {
                SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(format) << " mode " << mode << ", "
                                                << threads << " threads");
                SurfacePointer bySdl = surfaceOf(format);
                SurfacePointer byUs = surfaceOf(format);
                ASSERT_TRUE(bySdl && byUs);
                // Whatever lies below, alpha included.
                for (int row = 0; row < HEIGHT; ++row) {
                    // Rows are found by the pitch, which counts bytes and may be more than 4 *
                    // WIDTH.
                    auto* const pixels = reinterpret_cast<std::uint32_t*>(static_cast<char*>(bySdl->pixels) +
                                                                          row * bySdl->pitch);
                    for (int column = 0; column < WIDTH; ++column)
                        pixels[column] = static_cast<std::uint32_t>(random());
                    std::memcpy(static_cast<char*>(byUs->pixels) + row * byUs->pitch, pixels, 4 * WIDTH);
                }
                // This renderer draws straight into the pixels of bySdl. It is declared after the
                // surface and before the texture, so that it is destroyed between them.
                const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> backend(
                    SDL_CreateSoftwareRenderer(bySdl.get()), SDL_DestroyRenderer);
                ASSERT_TRUE(backend);
                std::vector<std::uint32_t> texels(TEXTURE_WIDTH * TEXTURE_HEIGHT);
                for (std::uint32_t& texel : texels) {
                    // On a little-endian machine the top byte of an RGBA32 texel is its alpha.
                    // About a quarter become clear but keep their colour, which filtering may
                    // still mix in, a quarter become opaque and half keep a random alpha.
                    texel = static_cast<std::uint32_t>(random());
                    if (random() % 4 == 0)
                        texel &= 0x00FFFFFF; // Clear.
                    else if (random() % 3 == 0)
                        texel |= 0xFF000000; // Opaque.
                }
                const std::shared_ptr<SDL_Texture> texture(
                    SDL_CreateTexture(backend.get(), SDL_PIXELFORMAT_RGBA32,
                                      // Whose pixels are lent, or copied.
                                      threads > 1 ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                      TEXTURE_WIDTH, TEXTURE_HEIGHT),
                    SDL_DestroyTexture);
                ASSERT_TRUE(texture);
                SDL_UpdateTexture(texture.get(), nullptr, texels.data(), 4 * TEXTURE_WIDTH);
                // SDL takes the blend mode of textured geometry from the texture, whereas the
                // blitter is handed it with each draw.
                SDL_SetTextureBlendMode(texture.get(), static_cast<SDL_BlendMode>(mode));
                SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

                SoftwareBlitter drawer(threads);
                const TexturePixels* const read = drawer.pixelsOf(backend.get(), texture, 0);
                ASSERT_NE(read, nullptr);
                ASSERT_EQ(read->width, TEXTURE_WIDTH);
                // Compared row by row because the stride, counted in texels and not in bytes, need
                // not equal the width.
                for (int row = 0; row < TEXTURE_HEIGHT; ++row) {
                    ASSERT_TRUE(std::equal(texels.begin() + row * TEXTURE_WIDTH,
                                           texels.begin() + (row + 1) * TEXTURE_WIDTH,
                                           read->data + static_cast<std::ptrdiff_t>(row) * read->stride));
                }

                // The surfaces are not filled anew between rounds, so each round blends over what
                // the earlier ones left.
                for (int round = 0; round < 12; ++round) {
                    std::vector<Vertex> corners = randomShapes(random, 60);
                    std::vector<Vertex> taken;
                    std::map<SoftwareBlitter::Kind, int> kinds;
                    for (std::size_t shape = 0; shape < corners.size() / 4; ++shape) {
                        // Sorted one by one, as kindOf looks at the four corners from the pointer
                        // on. Those that stay with SDL are left out of both drawings.
                        const SoftwareBlitter::Kind kind = SoftwareBlitter::kindOf(
                            corners.data() + 4 * shape, mode, TEXTURE_WIDTH, TEXTURE_HEIGHT, *byUs);
                        ++kinds[kind];
                        if (kind != SoftwareBlitter::Kind::Sdl)
                            taken.insert(taken.end(), corners.begin() + 4 * shape,
                                         corners.begin() + 4 * shape + 4);
                    }
                    const auto shapes = taken.size() / 4;
                    // Keeps the test from passing with next to nothing drawn. Of the 60 shapes, 15
                    // are built upright and 45 at an angle, so these bounds leave room for chance.
                    ASSERT_GT(kinds[SoftwareBlitter::Kind::Triangles], 20);
                    if (format != SDL_PIXELFORMAT_ABGR8888) {
                        ASSERT_GT(kinds[SoftwareBlitter::Kind::Upright], 5);
                    }
                    // May reach past the output: from 99 with a width of 269 it would end at 368,
                    // beyond 301. It starts inside, so what is left of it is not empty.
                    const SDL_Rect clip = round % 3 == 0 ? SDL_Rect{0, 0, WIDTH, HEIGHT}
                                                         : SDL_Rect{static_cast<int>(random() % 100),
                                                                    static_cast<int>(random() % 100),
                                                                    static_cast<int>(20 + random() % 250),
                                                                    static_cast<int>(20 + random() % 200)};
                    // Now and then SDL draws them in the whole output, and they are drawn again only in a
                    // part of it, where those scaled upright show as they do drawn whole.
                    const bool inPart = round % 3 == 2;
                    const SDL_Rect whole{0, 0, WIDTH, HEIGHT};
                    SDL_RenderSetClipRect(backend.get(), inPart ? &whole : &clip);
                    std::vector<int> order;
                    for (std::size_t shape = 0; shape < shapes; ++shape) {
                        // Two triangles that share the diagonal from the first corner to the
                        // third; shape 2 gives 8, 9, 10 and 8, 10, 11. The order matters, as SDL
                        // looks for rectangles in such pairs.
                        for (const int corner : {0, 1, 2, 0, 2, 3})
                            order.push_back(static_cast<int>(4 * shape) + corner);
                    }
                    // The cast needs Vertex to be laid out as SDL_Vertex is: place, colour,
                    // texture coordinates.
                    ASSERT_EQ(SDL_RenderGeometry(backend.get(), texture.get(),
                                                 reinterpret_cast<const SDL_Vertex*>(taken.data()),
                                                 static_cast<int>(taken.size()), order.data(),
                                                 static_cast<int>(order.size())),
                              0);
                    // Without this the shapes could still wait in SDL's queue, and bySdl would be
                    // compared without them.
                    SDL_RenderFlush(backend.get());
                    SDL_Rect shown{};
                    SDL_IntersectRect(&whole, &clip, &shown);
                    // The blitter gets the clip as that of the surface, already cut to the output,
                    // while SDL keeps its own in the renderer.
                    SDL_SetClipRect(byUs.get(), &shown);
                    // When only a part is drawn, the rectangle that SDL drew in is passed too,
                    // since shapes scaled upright can come out differently when cut by a smaller
                    // clip.
                    drawer.draw(*byUs, *read, taken.data(), shapes, mode, inPart ? &whole : nullptr);
                    if (inPart) {
                        // Outside the part, what SDL drew is taken over, so that the rounds go on alike.
                        for (int row = 0; row < HEIGHT; ++row) {
                            const auto* const from =
                                static_cast<const char*>(bySdl->pixels) + row * bySdl->pitch;
                            char* const to = static_cast<char*>(byUs->pixels) + row * byUs->pitch;
                            // Rows above and below the part are taken over whole. Within it
                            // nothing is copied, so those pixels are still put to the test.
                            if (row < shown.y || row >= shown.y + shown.h) {
                                std::memcpy(to, from, 4 * WIDTH);
                                continue;
                            }
                            std::memcpy(to, from, 4 * static_cast<std::size_t>(shown.x));
                            // With the part at 40 and 100 wide, columns 0 to 39 were copied above,
                            // and the 161 from 140 on are copied here.
                            const int right = shown.x + shown.w;
                            std::memcpy(to + 4 * right, from + 4 * right,
                                        4 * static_cast<std::size_t>(WIDTH - right));
                        }
                    }
                    // Compared after each round, so that a failure names the first round that
                    // differs rather than what later ones made of it.
                    ASSERT_TRUE(samePixels(*bySdl, *byUs)) << "round " << round;
                }
            }
        }
    }
}

TEST(SoftwareBlitterTest, DrawShapesHeldBackInTheOrderSent) {
    // Runs of shapes of two textures, in either mode, each in a clip of its own, gathered and then drawn
    // together in bands, as a frame drawn at its end draws them.
    std::mt19937 random(20261230);
    constexpr Uint32 FORMAT = SDL_PIXELFORMAT_ARGB8888;
    SurfacePointer bySdl = surfaceOf(FORMAT);
    SurfacePointer byUs = surfaceOf(FORMAT);
    ASSERT_TRUE(bySdl && byUs);
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> backend(
        SDL_CreateSoftwareRenderer(bySdl.get()), SDL_DestroyRenderer);
    ASSERT_TRUE(backend);
    std::vector<std::shared_ptr<SDL_Texture>> textures;
    // One texture of each access, so that runs held back together mix both ways of getting at the
    // pixels.
    for (const int access : {SDL_TEXTUREACCESS_STREAMING, SDL_TEXTUREACCESS_STATIC}) {
        std::vector<std::uint32_t> texels(TEXTURE_WIDTH * TEXTURE_HEIGHT);
        for (std::uint32_t& texel : texels)
            texel = static_cast<std::uint32_t>(random()) | (random() % 2 == 0 ? 0xFF000000 : 0);
        textures.emplace_back(
            SDL_CreateTexture(backend.get(), SDL_PIXELFORMAT_RGBA32, access, TEXTURE_WIDTH, TEXTURE_HEIGHT),
            SDL_DestroyTexture);
        ASSERT_TRUE(textures.back());
        SDL_UpdateTexture(textures.back().get(), nullptr, texels.data(), 4 * TEXTURE_WIDTH);
        SDL_SetTextureScaleMode(textures.back().get(), SDL_ScaleModeLinear);
    }
    SoftwareBlitter drawer(4);
    for (int round = 0; round < 10; ++round) {
        // Each round starts from fresh noise on both surfaces, so that it does not depend on the
        // one before.
        for (int row = 0; row < HEIGHT; ++row) {
            auto* const pixels =
                reinterpret_cast<std::uint32_t*>(static_cast<char*>(bySdl->pixels) + row * bySdl->pitch);
            for (int column = 0; column < WIDTH; ++column)
                pixels[column] = static_cast<std::uint32_t>(random());
            std::memcpy(static_cast<char*>(byUs->pixels) + row * byUs->pitch, pixels, 4 * WIDTH);
        }
        // From here on draw gathers its shapes, while SDL finishes each run in turn.
        drawer.holdBack(true);
        for (int run = 0; run < 6; ++run) {
            const std::shared_ptr<SDL_Texture>& texture = textures[random() % 2];
            const int mode = random() % 2 == 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
            std::vector<Vertex> corners = randomShapes(random, 12);
            // These corners are gone at the end of the run, before the shapes held back are drawn,
            // so draw must not count on them after it returns.
            std::vector<Vertex> taken;
            for (std::size_t shape = 0; shape < corners.size() / 4; ++shape) {
                if (SoftwareBlitter::kindOf(corners.data() + 4 * shape, mode, TEXTURE_WIDTH, TEXTURE_HEIGHT,
                                            *byUs) != SoftwareBlitter::Kind::Sdl)
                    taken.insert(taken.end(), corners.begin() + 4 * shape, corners.begin() + 4 * shape + 4);
            }
            // Now and then all of a run in a strip of a few rows, so that the bands, cut to share the work,
            // are cut unevenly.
            const bool strip = round % 2 == 1 && run % 3 == 0;
            // A strip is 1 to 4 rows high, in runs 0 and 3 of the odd rounds; other clips are 40
            // to 239 rows high before the output cuts them.
            const SDL_Rect clip{static_cast<int>(random() % 150), static_cast<int>(random() % 120),
                                static_cast<int>(40 + random() % 250),
                                static_cast<int>(strip ? 1 + random() % 4 : 40 + random() % 200)};
            SDL_RenderSetClipRect(backend.get(), &clip);
            // Runs in either mode share the two textures, so the mode is set again for each run.
            SDL_SetTextureBlendMode(texture.get(), static_cast<SDL_BlendMode>(mode));
            std::vector<int> order;
            for (std::size_t shape = 0; shape < taken.size() / 4; ++shape) {
                for (const int corner : {0, 1, 2, 0, 2, 3})
                    order.push_back(static_cast<int>(4 * shape) + corner);
            }
            ASSERT_EQ(SDL_RenderGeometry(
                          backend.get(), texture.get(), reinterpret_cast<const SDL_Vertex*>(taken.data()),
                          static_cast<int>(taken.size()), order.data(), static_cast<int>(order.size())),
                      0);
            SDL_RenderFlush(backend.get());
            const TexturePixels* const read = drawer.pixelsOf(backend.get(), texture, 0);
            ASSERT_NE(read, nullptr);
            SDL_Rect shown{};
            const SDL_Rect whole{0, 0, WIDTH, HEIGHT};
            SDL_IntersectRect(&whole, &clip, &shown);
            // The next run replaces this clip before anything is drawn, so each run held back has
            // to keep its own.
            SDL_SetClipRect(byUs.get(), &shown);
            drawer.draw(*byUs, *read, taken.data(), taken.size() / 4, mode);
        }
        // Draws all that was gathered, and has to come before the comparison. Blending one shape
        // over another depends on which comes first, so bands that mixed up the order would show
        // in the pixels.
        drawer.holdBack(false);
        ASSERT_TRUE(samePixels(*bySdl, *byUs)) << "round " << round;
    }
}

} // namespace
} // namespace quillomo
