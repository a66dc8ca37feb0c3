#include "platform/graphics/Image.h"
#include "platform/graphics/Renderer.h"
#include "platform/nodes/Clipping.h"
#include "platform/nodes/ColorLayer.h"
#include "platform/nodes/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/window/Window.h"
#include "support/DriverLeaks.h"
#include "support/NoisePicture.h"
#include "support/TemporaryFolder.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillomo {
namespace {

constexpr Size CANVAS{768, 1136};
/// Half the canvas, so that a point is half a pixel and the middles of rows lie at odd points.
constexpr int WIDTH = 384;
constexpr int HEIGHT = 568;

/// How many pixels differ.
int differingPixels(const Image& one, const Image& two) {
    if (one.width() != two.width() || one.height() != two.height())
        return one.width() * one.height();
    int differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const Color a = one.at(x, y);
            const Color b = two.at(x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b ? 1 : 0;
        }
    }
    return differing;
}

/// Through OpenGL or SDL's software renderer into an offscreen window, or by SDL's software renderer into
/// memory.
enum class Backend { OpenGl, Software, SoftwareWindow };

/// A scene drawn through OpenGL into an offscreen window, by SDL's software renderer into one, where the
/// renderer draws itself the shapes that SDL draws slowly, or by SDL's software renderer into memory that it
/// keeps from frame to frame.
class Stage {
public:
    Stage(const std::string& root, Backend backend) {
        director.resources().setRoot(root);
        director.pushScene(scene);
        director.step();
        if (backend == Backend::Software) {
            renderer.setBackend(std::shared_ptr<SDL_Renderer>(SDL_CreateSoftwareRenderer(surface_.get()),
                                                              SDL_DestroyRenderer));
            return;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Shaded as the game's window has it: Mesa's linear shading gives a scaled picture cut at an area's
        // edge other pixels than whole.
        preferGeneralSoftwareShading();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return;
        // The renderer outlives the textures that the scene uploaded, the window the renderer and the video
        // the window.
        const std::shared_ptr<void> video(nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
        const bool bySoftware = backend == Backend::SoftwareWindow;
        const std::shared_ptr<SDL_Window> window(
            SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT,
                             SDL_WINDOW_HIDDEN | (bySoftware ? 0 : SDL_WINDOW_OPENGL)),
            [video](SDL_Window* old) {
                if (old)
                    SDL_DestroyWindow(old);
            });
        SDL_Renderer* const made =
            window ? SDL_CreateRenderer(window.get(), -1, bySoftware ? SDL_RENDERER_SOFTWARE : 0) : nullptr;
        if (!made)
            return;
        std::shared_ptr<SDL_Renderer> kept(made, [window](SDL_Renderer* old) { SDL_DestroyRenderer(old); });
        if (bySoftware) {
            renderer.setBackend(std::move(kept));
            drawsInWindow_ = true;
            return;
        }
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(made, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
            return;
        renderer.setBackend(std::move(kept));
        renderer.setOutputKept(true); // An offscreen window holds its pixels from one frame to the next.
        drawsThroughOpenGl_ = true;
        drawsInWindow_ = true;
    }

    [[nodiscard]] bool drawsThroughOpenGl() const { return drawsThroughOpenGl_; }
    /// Whether it draws into a window, if it was to.
    [[nodiscard]] bool drawsInWindow() const { return drawsInWindow_; }

    Image draw() {
        renderer.beginFrame(CANVAS);
        scene->render(renderer, {});
        renderer.endFrame();
        return renderer.readFrame();
    }

    DriverLeaks driverLeaks;
    Director director;
    std::shared_ptr<Scene> scene = std::make_shared<Scene>(director);
    Renderer renderer{{WIDTH, HEIGHT}, false};

private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{
        SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    bool drawsThroughOpenGl_ = false;
    bool drawsInWindow_ = false;
};

/// Sparks "spark.png" named "`name` 0" and on: upright, scaled, turned, tinted and added.
void addSparks(Stage& stage, int count, const std::string& name) {
    for (int spark = 0; spark < count; ++spark) {
        auto& sprite = stage.scene->add<Sprite>(stage.director.resources(), "spark.png");
        sprite.setName(fmt::format("{} {}", name, spark));
        sprite.setScale(1 + 0.37F * static_cast<float>(spark % 4));
        if (spark % 3 == 1)
            sprite.setRotation(static_cast<float>(13 * spark));
        if (spark % 4 == 2)
            sprite.setColor(Color{90, 255, 200}).setOpacity(170);
        if (spark % 5 == 3)
            sprite.setBlend(Blend::Additive);
    }
}

/// Moves the sparks named "spark 0" and on across the window, each at its pace, as in that frame, and turns
/// them on if asked.
void moveSparks(Stage& stage, int count, int frame, bool turning) {
    for (int spark = 0; spark < count; ++spark) {
        Node& sprite = *stage.scene->childByName(fmt::format("spark {}", spark));
        const auto step = static_cast<float>(frame * (spark + 3));
        sprite.setPosition(60.3F + 53.1F * static_cast<float>(spark) + 7.7F * step,
                           90.7F + 83.9F * static_cast<float>(spark) + 5.3F * step);
        if (turning)
            sprite.setRotation(sprite.rotation() + 3.1F * static_cast<float>(spark % 3));
    }
}

/// Whether both draw through OpenGL; if so, the first draws each frame whole from now on, to be compared with
/// the second.
bool drawsWholeBeside(Stage& whole, const Stage& areas) {
    if (!whole.drawsThroughOpenGl() || !areas.drawsThroughOpenGl())
        return false;
    whole.renderer.setRedrawsOnlyChanges(false);
    return true;
}

/// Draws a frame of each, which must look the same, and says whether the second was drawn again in more than
/// one area.
bool drawnAlikeInAreas(Stage& whole, Stage& areas) {
    const Image drawnWhole = whole.draw();
    const Image drawnAgain = areas.draw();
    EXPECT_EQ(differingPixels(drawnWhole, drawnAgain), 0);
    const auto redrawn = areas.renderer.redrawnAreas();
    return redrawn && redrawn->size() > 1;
}

/// Under what stands still: a backdrop, a panel and a bar whose level edges run through the middles of rows
/// of pixels, a turned square and a faint picture scaled by a fraction; over it, a sparkle that changes in
/// every frame.
void build(Stage& stage) {
    Resources& resources = stage.director.resources();
    Scene& scene = *stage.scene;
    scene.add<ColorLayer>(Color{20, 60, 200}, CANVAS);
    scene.add<Sprite>(resources, "panel.png").setPosition(300, 301).setName("panel");
    scene.add<ColorLayer>(Color{250, 200, 30}, Size{500, 7}).setPosition(51, 603);
    scene.add<Sprite>(resources, "panel.png").setRotation(33).setScale(0.37F).setPosition(600, 811);
    scene.add<Sprite>(resources, "faint.png").setScale(1.73F, 2.29F).setPosition(211.3F, 907.9F);
    auto& sparkle = scene.add<ColorLayer>(Color{255, 255, 255}, Size{50, 50});
    sparkle.setPosition(320, 321).setName("sparkle");
    sparkle.setOpacity(100);
}

TEST(StillPictureTest, ACopiedStillPictureHoldsThePixelsThatDrawingItsContentGives) {
    TemporaryFolder folder;
    ASSERT_TRUE(Image(200, 120, {200, 40, 90}).savePng(folder / "panel.png"));
    ASSERT_TRUE(Image(61, 37, Color{0, 255, 0}.withAlpha(140)).savePng(folder / "faint.png"));
    struct Case {
        Backend backend;
        /// On SDL's software renderer, whose pictures are otherwise drawn into: filled from the output as
        /// through OpenGL, in frames drawn only where they changed.
        bool readsBack;
        bool redrawsOnlyChanges;
    };
    // Those through OpenGL last, as they are skipped where nothing draws through it.
    for (const Case& drawn : {Case{Backend::Software, true, true}, Case{Backend::Software, true, false},
                              Case{Backend::OpenGl, false, false}, Case{Backend::OpenGl, false, true}}) {
        SCOPED_TRACE(fmt::format("{}, {}", drawn.backend == Backend::OpenGl ? "OpenGL" : "software",
                                 drawn.redrawsOnlyChanges ? "redrawn where changed" : "drawn whole"));
        Stage kept(folder.path(), drawn.backend);
        Stage plain(folder.path(), drawn.backend);
        if (drawn.backend == Backend::OpenGl && !kept.drawsThroughOpenGl())
            GTEST_SKIP() << "nothing here draws through OpenGL";
        for (Stage* stage : {&kept, &plain}) {
            stage->renderer.setRedrawsOnlyChanges(drawn.redrawsOnlyChanges);
            stage->renderer.setReadsStillsBack(drawn.readsBack);
            build(*stage);
        }
        plain.renderer.setKeepsStillPictures(false);

        // The still part is drawn, then filled from the output, then copied; after the panel moves, the
        // same again, until it moves once more.
        std::vector<int> copied;
        for (int frame = 1; frame <= 11; ++frame) {
            SCOPED_TRACE(fmt::format("frame {}", frame));
            for (Stage* stage : {&kept, &plain}) {
                stage->scene->childByName("sparkle")->setOpacity(static_cast<float>(100 + 10 * frame));
                if (frame == 6 || frame == 11)
                    stage->scene->childByName("panel")->setPosition(300, frame == 6 ? 305 : 311);
            }
            const Image withStills = kept.draw();
            const Image without = plain.draw();
            EXPECT_EQ(differingPixels(withStills, without), 0);
            if (kept.renderer.drawCalls() < plain.renderer.drawCalls())
                copied.push_back(frame);
            // A copy stands for the shapes of the still part, so that a frame after it, copied or not, is
            // drawn again only round the sparkle and the panel.
            if (const auto redrawn = kept.renderer.redrawnAreas()) {
                int pixels = 0;
                for (const PixelArea& area : *redrawn)
                    pixels += area.w * area.h;
                EXPECT_LT(pixels, WIDTH * HEIGHT / 8);
            }
        }
        // A part stands still from the second frame, is filled in the third and copied from the fourth; the
        // same after the panel moved.
        EXPECT_EQ(copied, (std::vector{4, 5, 9, 10}));
    }
}

// Through OpenGL the shapes of a frame drawn in areas are cut to them, where that keeps their pixels, and
// each batch is sent once; others are drawn clipped to each area. Either way the frame is the one drawn
// whole.
TEST(StillPictureTest, AFrameDrawnInAreasThroughOpenGlLooksAsIfDrawnWhole) {
    TemporaryFolder folder;
    ASSERT_TRUE(noise(113, 97).savePng(folder / "noise.png"));
    ASSERT_TRUE(noise(17, 13).savePng(folder / "spark.png"));
    Stage whole(folder.path(), Backend::OpenGl);
    Stage areas(folder.path(), Backend::OpenGl);
    if (!drawsWholeBeside(whole, areas))
        GTEST_SKIP() << "nothing here draws through OpenGL";
    // What stands still under what moves, over the edges of the areas that these change: a backdrop scaled
    // by a fraction, a turned picture, one tinted and faded, one added, and one flipped.
    for (Stage* stage : {&whole, &areas}) {
        Resources& resources = stage->director.resources();
        Scene& scene = *stage->scene;
        scene.add<Sprite>(resources, "noise.png").setScale(6.9F, 11.8F).setPosition(384.3F, 568.6F);
        scene.add<Sprite>(resources, "noise.png").setRotation(27).setScale(1.3F).setPosition(250.2F, 700.7F);
        scene.add<Sprite>(resources, "noise.png")
            .setColor(Color{255, 120, 40})
            .setOpacity(150)
            .setScale(2.37F, 1.21F)
            .setPosition(500.6F, 300.3F);
        auto& added = scene.add<Sprite>(resources, "noise.png");
        added.setScale(1.7F).setPosition(420, 900);
        added.setBlend(Blend::Additive);
        auto& flipped = scene.add<Sprite>(resources, "noise.png");
        flipped.setPosition(150.5F, 250.5F);
        flipped.setFlipped(true);
        // Sparks that move over all of them, upright, scaled, turning, tinted and added.
        addSparks(*stage, 12, "spark");
    }
    int drawnInAreas = 0;
    for (int frame = 0; frame < 16; ++frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        for (Stage* stage : {&whole, &areas})
            moveSparks(*stage, 12, frame, true);
        drawnInAreas += drawnAlikeInAreas(whole, areas) ? 1 : 0;
    }
    // All but the first frames and those that fill still pictures.
    EXPECT_GE(drawnInAreas, 10);
}

// Through OpenGL, a frame drawn in areas whose first pictures cover them and that has many shapes to cut
// after those hands them on to the rasteriser part of the way, and is still the frame drawn whole.
TEST(StillPictureTest, AFrameHandedOnPartOfTheWayLooksAsIfDrawnWhole) {
    TemporaryFolder folder;
    ASSERT_TRUE(noise(113, 97).savePng(folder / "noise.png"));
    ASSERT_TRUE(noise(17, 13).savePng(folder / "spark.png"));
    ASSERT_TRUE(noise(9, 11).savePng(folder / "dot.png"));
    Stage whole(folder.path(), Backend::OpenGl);
    Stage areas(folder.path(), Backend::OpenGl);
    if (!drawsWholeBeside(whole, areas))
        GTEST_SKIP() << "nothing here draws through OpenGL";
    constexpr int COLUMNS = 20;
    constexpr int DOTS = 300;
    // A backdrop that stands still, sparks that move over it, a faint picture over all of the window, and a
    // grid of dots over that, every third one drifting by a fraction of a pixel, some turned or added.
    for (Stage* stage : {&whole, &areas}) {
        Resources& resources = stage->director.resources();
        Scene& scene = *stage->scene;
        scene.add<Sprite>(resources, "noise.png").setScale(6.9F, 11.8F).setPosition(384.3F, 568.6F);
        addSparks(*stage, 12, "spark");
        scene.add<Sprite>(resources, "noise.png")
            .setScale(7.1F, 12.3F)
            .setOpacity(90)
            .setPosition(384.1F, 567.9F);
        for (int dot = 0; dot < DOTS; ++dot) {
            auto& sprite = scene.add<Sprite>(resources, "dot.png");
            sprite.setName(fmt::format("dot {}", dot));
            const int row = dot / COLUMNS;
            sprite.setPosition(30.3F + 36.1F * static_cast<float>(dot % COLUMNS),
                               40.7F + 71.9F * static_cast<float>(row));
            if (dot % 7 == 2)
                sprite.setRotation(static_cast<float>(11 * dot));
            if (dot % 11 == 5)
                sprite.setBlend(Blend::Additive);
        }
    }
    int drawnInAreas = 0;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(fmt::format("frame {}", frame));
        for (Stage* stage : {&whole, &areas}) {
            moveSparks(*stage, 12, frame, false);
            for (int dot = frame % 3; dot < DOTS; dot += 3) {
                Node& sprite = *stage->scene->childByName(fmt::format("dot {}", dot));
                sprite.setPosition(sprite.position() + Vec2{1.3F, -0.7F});
            }
        }
        drawnInAreas += drawnAlikeInAreas(whole, areas) ? 1 : 0;
    }
    EXPECT_GE(drawnInAreas, 8);
    // Each but the first, which follows none drawn in pieces.
    EXPECT_GE(areas.renderer.handsOnPartWay(), drawnInAreas - 1) << drawnInAreas << " drawn in areas";
    EXPECT_EQ(whole.renderer.handsOnPartWay(), 0);
}

// Through OpenGL, where llvmpipe samples pictures nearest, a picture whose texture coordinates at the middles
// of pixels fall on the edges between its texture's pixels, or near them, and that is cut at an area's edge
// still gives the pixels of the picture drawn whole.
TEST(StillPictureTest, APictureCutToTheAreasTakesTheTexturesPixelsOfThePictureDrawnWhole) {
    TemporaryFolder folder;
    ASSERT_TRUE(noise(17, 13).savePng(folder / "spark.png"));
    ASSERT_TRUE(noise(80, 56).savePng(folder / "noise.png"));
    ASSERT_TRUE(noise(30, 200).savePng(folder / "tall.png"));
    struct Case {
        std::string_view name;
        std::string_view picture;
        Vec2 scale;
        /// Where the first of the copies, in a grid over the window, stands; a point is half a pixel.
        Vec2 first;
        /// Stretched to this size, nine-sliced with corners of 3 points, if not empty.
        Size sliced;
    };
    const Case cases[] = {
        {"one texture's pixel to a pixel, their edges at the middles of pixels",
         "noise.png",
         {2, 2},
         {71, 93},
         {}},
        {"shrunk by two, whose every pixel's middle lies on an edge", "noise.png", {1, 1}, {70, 92}, {}},
        {"shrunk by two, a tall one", "tall.png", {1, 1}, {120, 400}, {}},
        {"nine-sliced, stretched", "tall.png", {1, 1}, {150, 560}, {160, 1100}},
        {"scaled by fractions", "noise.png", {2.6F, 3.3F}, {101.3F, 151.7F}, {}},
    };
    for (const Case& drawn : cases) {
        SCOPED_TRACE(drawn.name);
        // Drawn whole, and in areas.
        Stage stages[]{{folder.path(), Backend::OpenGl}, {folder.path(), Backend::OpenGl}};
        Stage& whole = stages[0];
        Stage& areas = stages[1];
        if (!drawsWholeBeside(whole, areas))
            GTEST_SKIP() << "nothing here draws through OpenGL";
        for (Stage& stage : stages) {
            for (int copy = 0; copy < 12; ++copy) {
                auto& sprite =
                    stage.scene->add<Sprite>(stage.director.resources(), std::string(drawn.picture));
                if (!drawn.sliced.isEmpty())
                    sprite.setNineSlice(drawn.sliced, {3, 3});
                sprite.setScale(drawn.scale.x, drawn.scale.y);
                sprite.setPosition(drawn.first + Vec2{static_cast<float>(copy % 3) * 250,
                                                      static_cast<float>(copy / 3) * 280});
            }
            addSparks(stage, 12, "spark");
        }
        int drawnInAreas = 0;
        for (int frame = 0; frame < 12; ++frame) {
            SCOPED_TRACE(fmt::format("frame {}", frame));
            for (Stage* stage : {&whole, &areas})
                moveSparks(*stage, 12, frame, frame % 2 == 1);
            drawnInAreas += drawnAlikeInAreas(whole, areas) ? 1 : 0;
        }
        EXPECT_GE(drawnInAreas, 8);
    }
}

/// Noise, opaque but for a clear ring this many pixels wide round it or, if none, its clear corners.
Image opaqueNoise(int width, int height, int clearRing) {
    Image picture = noise(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inRing =
                x < clearRing || y < clearRing || x >= width - clearRing || y >= height - clearRing;
            const bool inCorner = clearRing == 0 && (x < 2 || x >= width - 2) && (y < 2 || y >= height - 2);
            picture.at(x, y).a = inRing || inCorner ? 0 : 255;
        }
    }
    return picture;
}

// What an opaque picture hides in both frames is not drawn again: sparkles under a panel, wholly or in part,
// and under one whose filtered edges let some of them show, with sparkles over it and some brought over the
// panel and back, and the panel to the front and back; and under scaled pictures opaque only in part, within
// a clear rim or past clear bands along two sides. Whatever is drawn again, the frame is the one drawn whole.
TEST(StillPictureTest, WhatAnOpaquePictureHidesInBothFramesNeedNotBeDrawnAgain) {
    TemporaryFolder folder;
    ASSERT_TRUE(opaqueNoise(12, 12, 0).savePng(folder / "panel.png"));
    ASSERT_TRUE(opaqueNoise(10, 10, 1).savePng(folder / "framed.png"));
    ASSERT_TRUE(opaqueNoise(40, 30, 3).savePng(folder / "rimmed.png"));
    Image banded = opaqueNoise(36, 28, 0);
    for (int y = 0; y < banded.height(); ++y) {
        for (int x = 0; x < banded.width(); ++x)
            banded.at(x, y).a = x < 5 || y < 3 ? static_cast<std::uint8_t>(x * 9 % 200) : 255;
    }
    ASSERT_TRUE(banded.savePng(folder / "banded.png"));
    ASSERT_TRUE(noise(17, 13).savePng(folder / "spark.png"));
    ASSERT_TRUE(noise(113, 97).savePng(folder / "noise.png"));
    constexpr int UNDER = 10;
    constexpr int OVER = 3;
    constexpr int EDGES = 12;
    // Two of the window's pixels to each of theirs, and a quarter of one off: through OpenGL, pictures are
    // sampled nearest, and the pieces of one cut where a pixel's middle falls on the edge of one of its own
    // may take the pixel on the other side.
    const Vec2 rimmedAt{660.5F, 300.5F};
    const Vec2 bandedAt{655.5F, 700.5F};
    const auto build = [&](Stage& stage) {
        Resources& resources = stage.director.resources();
        Scene& scene = *stage.scene;
        scene.add<ColorLayer>(Color{20, 60, 200}, CANVAS);
        scene.add<Sprite>(resources, "noise.png").setScale(6.9F, 11.8F).setPosition(384.3F, 568.6F);
        addSparks(stage, UNDER, "under");
        auto& panel = scene.add<Sprite>(resources, "panel.png");
        panel.setNineSlice({501.8F, 601.8F}, {4, 4});
        panel.setPosition(384.3F, 500.7F).setName("panel");
        // Its middle's pixels are opaque, but filtering mixes the clear ring into its edges.
        auto& framed = scene.add<Sprite>(resources, "framed.png");
        framed.setNineSlice({400, 240}, {1, 1});
        framed.setPosition(400.6F, 960.2F).setName("framed");
        addSparks(stage, EDGES, "edge");
        scene.add<Sprite>(resources, "rimmed.png").setScale(4).setPosition(rimmedAt);
        scene.add<Sprite>(resources, "banded.png").setScale(4).setPosition(bandedAt);
        for (int spark = 0; spark < OVER; ++spark)
            scene.add<Sprite>(resources, "spark.png").setScale(2.3F).setName(fmt::format("over {}", spark));
    };
    for (const Backend backend : {Backend::Software, Backend::OpenGl}) {
        SCOPED_TRACE(backend == Backend::OpenGl ? "OpenGL" : "software");
        Stage whole(folder.path(), backend);
        Stage areas(folder.path(), backend);
        if (backend == Backend::OpenGl && (!whole.drawsThroughOpenGl() || !areas.drawsThroughOpenGl()))
            GTEST_SKIP() << "nothing here draws through OpenGL";
        whole.renderer.setRedrawsOnlyChanges(false);
        build(whole);
        build(areas);
        for (int frame = 0; frame < 24; ++frame) {
            SCOPED_TRACE(fmt::format("frame {}", frame));
            for (Stage* stage : {&whole, &areas}) {
                const auto named = [&](const std::string& name) -> Node& {
                    return *stage->scene->childByName(name);
                };
                // Round paths, the first three wholly under the panel and the others along the panels' edges,
                // inside and out.
                for (int spark = 0; spark < UNDER + OVER; ++spark) {
                    const bool under = spark < UNDER;
                    Node& sprite =
                        named(fmt::format("{} {}", under ? "under" : "over", under ? spark : spark - UNDER));
                    const auto turn = static_cast<float>(frame) * 0.4F + static_cast<float>(spark);
                    const auto out = static_cast<float>(spark % 5) * 6 - 16;
                    const bool framed = spark % 2 == 0;
                    const Vec2 middle = spark < 3 ? Vec2{300.F + 80 * static_cast<float>(spark), 500}
                                        : framed  ? Vec2{400.6F, 960.2F}
                                                  : Vec2{384.3F, 500.7F};
                    const Vec2 reach = spark < 3 ? Vec2{60, 60}
                                       : framed  ? Vec2{200 + out, 120 + out}
                                                 : Vec2{250 + out, 300 + out};
                    sprite.setPosition(middle + Vec2{reach.x * std::cos(turn), reach.y * std::sin(turn)});
                }
                // Round the rims and bands of the pictures opaque in part, inside and out.
                for (int spark = 0; spark < EDGES; ++spark) {
                    const auto turn = static_cast<float>(frame) * 0.3F + static_cast<float>(spark);
                    const auto out = static_cast<float>(spark % 6) * 5 - 24;
                    const bool rimmed = spark % 2 == 0;
                    const Vec2 reach = rimmed ? Vec2{80 + out, 60 + out} : Vec2{72 + out, 56 + out};
                    named(fmt::format("edge {}", spark))
                        .setPosition((rimmed ? rimmedAt : bandedAt) +
                                     Vec2{reach.x * std::cos(turn), reach.y * std::sin(turn)});
                }
                // A sparkle over the panel and back, and the panel to the front and back.
                named("under 1").setDepth(frame >= 5 && frame < 9 ? 1 : 0);
                named("panel").setDepth(frame >= 12 && frame < 15 ? 1 : 0);
                named("framed").setDepth(frame >= 13 && frame < 17 ? -1 : 0);
            }
            const Image drawnWhole = whole.draw();
            const Image drawnAgain = areas.draw();
            EXPECT_EQ(differingPixels(drawnWhole, drawnAgain), 0);
        }
        // Sparkles that move only under the panel change nothing that shows.
        int drawnInAreas = 0;
        for (int frame = 0; frame < 6; ++frame) {
            for (Stage* stage : {&whole, &areas}) {
                for (int spark = 0; spark < 3; ++spark) {
                    Node& sprite = *stage->scene->childByName(fmt::format("under {}", spark));
                    sprite.setPosition(sprite.position() + Vec2{3, 2});
                }
            }
            const Image drawnWhole = whole.draw();
            const Image drawnAgain = areas.draw();
            EXPECT_EQ(differingPixels(drawnWhole, drawnAgain), 0);
            // Through OpenGL, frames that fill still pictures are drawn whole.
            if (const auto redrawn = areas.renderer.redrawnAreas()) {
                EXPECT_TRUE(redrawn->empty()) << redrawn->size() << " areas";
                ++drawnInAreas;
            }
        }
        EXPECT_GE(drawnInAreas, 3);
    }
}

// A picture of the output's size drawn one to one over all of it, opaque and untinted, as a loading screen's
// backdrop is, is its own still picture: none is filled from the output for it. Scaled, tinted or with
// another shape, the part is read back as before, and never into that picture. Either way the frames are
// those drawn without stills.
TEST(StillPictureTest, APictureOfTheOutputCopiedOneToOneIsItsOwnStillPicture) {
    const auto opaque = [](int width, int height) {
        Image picture = noise(width, height);
        std::for_each_n(picture.data(), width * height, [](Color& pixel) { pixel.a = 255; });
        return picture;
    };
    TemporaryFolder folder;
    ASSERT_TRUE(opaque(WIDTH, HEIGHT).savePng(folder / "backdrop.png"));
    ASSERT_TRUE(opaque(WIDTH - 1, HEIGHT).savePng(folder / "narrower.png"));
    ASSERT_TRUE(noise(17, 13).savePng(folder / "spark.png"));
    constexpr int FRAMES = 12;
    constexpr float LARGE_SPARK = 24;
    /// Where the large spark passes in its later frames.
    const Vec2 IN_THE_SPARKS_PATH{400, 300};
    struct Case {
        const char* name;
        const char* picture;
        Color color;
        /// The frames in which a panel lies over the backdrop.
        int panelFrom;
        int panelTo;
        bool readsBack;
        /// Large enough, the spark makes the frames copy more than a little of the still picture, which
        /// through OpenGL is then blitted, whether it is the backdrop's own or was read back.
        float sparkScale = 2.7F;
        /// Where the panel's corner lies.
        Vec2 panelAt{51, 603};
    };
    constexpr Color TINT{255, 250, 255};
    const std::vector<Case> cases{
        {"one to one", "backdrop.png", WHITE, 0, 0, false},
        {"one to one, under a large spark", "backdrop.png", WHITE, 0, 0, false, LARGE_SPARK},
        {"scaled", "narrower.png", WHITE, 0, 0, true},
        {"scaled, under a large spark", "narrower.png", WHITE, 0, 0, true, LARGE_SPARK},
        {"tinted", "backdrop.png", TINT, 0, 0, true},
        {"under a panel", "backdrop.png", WHITE, 1, FRAMES, true},
        {"under a panel for a while", "backdrop.png", WHITE, 4, 7, true},
        {"scaled, under a large spark, then a panel", "narrower.png", WHITE, 6, FRAMES, true, LARGE_SPARK,
         IN_THE_SPARKS_PATH}};
    // Those through OpenGL last, as they are skipped where nothing draws through it.
    for (const Backend backend : {Backend::Software, Backend::OpenGl}) {
        for (const Case& drawn : cases) {
            SCOPED_TRACE(
                fmt::format("{}, {}", backend == Backend::OpenGl ? "OpenGL" : "software", drawn.name));
            Stage kept(folder.path(), backend);
            Stage plain(folder.path(), backend);
            if (backend == Backend::OpenGl && !kept.drawsThroughOpenGl())
                GTEST_SKIP() << "nothing here draws through OpenGL";
            plain.renderer.setKeepsStillPictures(false);
            for (Stage* stage : {&kept, &plain}) {
                stage->renderer.setReadsStillsBack(true);
                Resources& resources = stage->director.resources();
                auto& backdrop = stage->scene->add<Sprite>(resources, drawn.picture);
                // A point is half a pixel.
                backdrop.setScale(CANVAS.width / backdrop.size().width,
                                  CANVAS.height / backdrop.size().height);
                backdrop.setPosition(CANVAS.width / 2, CANVAS.height / 2).setColor(drawn.color);
                stage->scene->add<ColorLayer>(Color{250, 200, 30}, Size{300, 100})
                    .setPosition(drawn.panelAt)
                    .setName("panel");
                stage->scene->add<Sprite>(resources, "spark.png").setScale(drawn.sparkScale).setName("spark");
            }
            for (int frame = 1; frame <= FRAMES; ++frame) {
                SCOPED_TRACE(fmt::format("frame {}", frame));
                for (Stage* stage : {&kept, &plain}) {
                    stage->scene->childByName("panel")->setVisible(frame >= drawn.panelFrom &&
                                                                   frame <= drawn.panelTo);
                    stage->scene->childByName("spark")->setPosition(
                        100.3F + 51.7F * static_cast<float>(frame),
                        700.6F - 43.1F * static_cast<float>(frame));
                }
                const Image withStills = kept.draw();
                EXPECT_EQ(differingPixels(withStills, plain.draw()), 0);
            }
            EXPECT_EQ(kept.renderer.stillsReadBack() > 0, drawn.readsBack);
            // Only a large spark moving over it makes the frames copy enough of it to blit it.
            EXPECT_EQ(kept.renderer.stillsBlitted() > 0,
                      backend == Backend::OpenGl && drawn.sparkScale == LARGE_SPARK);
        }
    }
}

/// A disc, clear round it and faint at its rim.
Image disc(int diameter) {
    Image picture(diameter, diameter);
    const float middle = static_cast<float>(diameter) / 2;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const float away =
                std::hypot(static_cast<float>(x) + 0.5F - middle, static_cast<float>(y) + 0.5F - middle);
            picture.at(x, y) = Color{255, 255, 255}.withAlpha(
                static_cast<std::uint8_t>(std::clamp((middle - 2 - away) * 64 + 128, 0.F, 255.F)));
        }
    }
    return picture;
}

// A frame with stencils, one that dims all but a hole and one that shows a picture only inside one, is drawn
// again only where it changed, whatever changes under them, in them or over them, and is the frame drawn
// whole: through OpenGL and through SDL's software renderer, into memory and into a window.
TEST(StillPictureTest, AFrameWithStencilsIsDrawnOnlyWhereItChangedAndLooksAsIfDrawnWhole) {
    TemporaryFolder folder;
    ASSERT_TRUE(noise(113, 97).savePng(folder / "noise.png"));
    ASSERT_TRUE(noise(17, 13).savePng(folder / "spark.png"));
    ASSERT_TRUE(disc(40).savePng(folder / "disc.png"));
    constexpr int SPARKS = 10;
    struct Parts {
        Node* hole;
        Node* underHole;
        Node* dimming;
        Node* overDimming;
        Node* shownInside;
    };
    const auto build = [](Stage& stage) {
        Resources& resources = stage.director.resources();
        Scene& scene = *stage.scene;
        scene.add<Sprite>(resources, "noise.png").setScale(6.9F, 11.8F).setPosition(384.3F, 568.6F);
        addSparks(stage, SPARKS, "spark");
        Parts parts{};
        parts.underHole =
            &scene.add<Sprite>(resources, "spark.png").setScale(2.3F).setPosition(401.3F, 603.7F);
        auto& dimmed = scene.add<StencilClip>(0.5F, true);
        parts.hole =
            &dimmed.stencil().add<Sprite>(resources, "disc.png").setScale(2.7F).setPosition(400.5F, 600.3F);
        parts.dimming = &dimmed.add<ColorLayer>(Color{0, 0, 0}, CANVAS).setOpacity(150);
        parts.overDimming =
            &scene.add<Sprite>(resources, "noise.png").setRotation(17).setPosition(500.2F, 900.7F);
        auto& shown = scene.add<StencilClip>(0.5F, false);
        shown.stencil()
            .add<Sprite>(resources, "disc.png")
            .setRotation(31)
            .setScale(1.9F, 1.3F)
            .setPosition(200.7F, 250.2F);
        parts.shownInside = &shown.add<Sprite>(resources, "noise.png").setPosition(210.4F, 240.9F);
        return parts;
    };
    struct Step {
        const char* what;
        std::function<void(const Parts&, int)> change;
        /// Whether the frame is drawn again in less than a quarter of the window.
        bool inPart;
    };
    const std::vector<Step> steps{
        {"sparks move", [](const Parts&, int) {}, true},
        {"what the hole shows moves",
         [](const Parts& parts, int frame) {
             parts.underHole->setPosition(395.1F + 3.7F * static_cast<float>(frame), 598.2F);
         },
         true},
        {"the hole moves and grows",
         [](const Parts& parts, int) { parts.hole->setScale(3.1F).setPosition(430.3F, 640.6F); }, true},
        {"what lies over the dimming moves",
         [](const Parts& parts, int) { parts.overDimming->setPosition(470.6F, 880.1F); }, true},
        {"what shows inside the other stencil moves",
         [](const Parts& parts, int) { parts.shownInside->setPosition(205.2F, 251.3F); }, true},
        {"the dimming fades", [](const Parts& parts, int) { parts.dimming->setOpacity(110); }, false},
        {"sparks move again", [](const Parts&, int) {}, true},
    };
    // Those through OpenGL last, as they are skipped where nothing draws through it.
    for (const Backend backend : {Backend::Software, Backend::SoftwareWindow, Backend::OpenGl}) {
        SCOPED_TRACE(backend == Backend::OpenGl           ? "OpenGL"
                     : backend == Backend::SoftwareWindow ? "software, in a window"
                                                          : "software");
        Stage whole(folder.path(), backend);
        Stage areas(folder.path(), backend);
        if (backend != Backend::Software && !(whole.drawsInWindow() && areas.drawsInWindow()))
            GTEST_SKIP() << "nothing here draws into such a window";
        if (backend == Backend::OpenGl && !drawsWholeBeside(whole, areas))
            GTEST_SKIP() << "nothing here draws through OpenGL";
        whole.renderer.setRedrawsOnlyChanges(false);
        const Parts wholeParts = build(whole);
        const Parts areasParts = build(areas);
        // The first frames are drawn whole, and the backdrop's still picture filled and then copied.
        int frame = 0;
        for (; frame < 4; ++frame) {
            for (Stage* stage : {&whole, &areas})
                moveSparks(*stage, SPARKS, frame, true);
            EXPECT_EQ(differingPixels(whole.draw(), areas.draw()), 0) << "frame " << frame;
        }
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            for (int again = 0; again < 2; ++again, ++frame) {
                moveSparks(whole, SPARKS, frame, true);
                moveSparks(areas, SPARKS, frame, true);
                step.change(wholeParts, frame);
                step.change(areasParts, frame);
                EXPECT_EQ(differingPixels(whole.draw(), areas.draw()), 0) << "frame " << frame;
                const auto redrawn = areas.renderer.redrawnAreas();
                ASSERT_TRUE(redrawn) << "frame " << frame << " was drawn whole";
                int pixels = 0;
                for (const PixelArea& area : *redrawn)
                    pixels += area.w * area.h;
                if (step.inPart) {
                    EXPECT_LT(pixels, WIDTH * HEIGHT / 4) << "frame " << frame;
                }
            }
        }
    }
}

} // namespace
} // namespace quillomo
