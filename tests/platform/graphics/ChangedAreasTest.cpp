/*
 * Checks that a renderer which redraws only what changed leaves the same pixels as one that draws
 * each frame whole. The first tests hand changedAreas two lists of shapes and compare its areas
 * with some written by hand and with those of differingPixels, a slow model that looks at single
 * pixels. The others build one scene in two or three stages whose renderers are set differently,
 * change them alike, draw, and compare the surfaces. The stages of a test must get the same calls
 * in the same order, since most changes start from what the last one left.
 */
#include "platform/graphics/Renderer.h"
#include "platform/nodes/Clipping.h"
#include "platform/nodes/ColorLayer.h"
#include "platform/nodes/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/DriverLeaks.h"
#include "support/NoisePicture.h"
#include "support/SamePixels.h"
#include "support/TemporaryFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace quillomo {
namespace {

constexpr Size CANVAS{768, 1136};
/// Not a whole fraction of the canvas, so that pictures are drawn scaled.
constexpr int WIDTH = 461;
constexpr int HEIGHT = 682;
// Exactly half the canvas both ways, so that a unit is half a pixel and the canvas ends where the
// output does.
constexpr int HALF_WIDTH = 384;
constexpr int HALF_HEIGHT = 568;

// Gives a braced list its type, so that the expected areas can be written in place within a tuple.
std::vector<PixelArea> areas(std::initializer_list<PixelArea> rects) {
    return rects;
}

// For SDL's own tests of points and overlaps, which serve as a second opinion on the areas.
SDL_Rect toSdl(const PixelArea& area) {
    return {area.x, area.y, area.w, area.h};
}

TEST(ChangedAreasTest, HoldWhatChangedAndWhatIsDrawnInAnotherOrder) {
    constexpr PixelArea OUTPUT{0, 0, 256, 256};
    // The first number is the signature by which a shape is known again in the other frame, then
    // come its bounds and, where given, the part that it covers opaquely. A shape without a cover
    // hides nothing.
    const DrawnShape back{1, {0, 0, 256, 256}};
    const DrawnShape one{2, {10, 10, 10, 10}};
    const DrawnShape two{3, {100, 100, 10, 10}};
    const DrawnShape moved{4, {200, 10, 10, 10}};
    // Opaque over all but its rim, and shapes wholly and partly under it.
    const DrawnShape panel{8, {50, 50, 150, 150}, {52, 52, 146, 146}};
    const DrawnShape hidden{9, {60, 60, 10, 10}};
    // Its columns are 190 to 209. The panel's cover ends after 197, so the 12 columns from 198 on
    // stay in sight.
    const DrawnShape straddling{10, {190, 60, 20, 10}};
    // Its cover starts at column 198, right where the panel's ends, so that only the two together
    // hide the straddling shape.
    const DrawnShape beside{11, {195, 50, 60, 60}, {198, 52, 50, 50}};
    // Shapes that keep their order in both frames count as unchanged, and one that changes places
    // with them counts as drawn anew: with one and two swapped, only the area of two is expected.
    // Changes within one square of 32 pixels share one area: 2 to 5 and 20 to 23 become 2 to 23,
    // which is 22 wide. Areas end at the output, so 20 pixels from 250 on are cut to 6.
    const std::vector<
        std::tuple<const char*, std::vector<DrawnShape>, std::vector<DrawnShape>, std::vector<PixelArea>>>
        cases{
            {"the same", {back, one, two}, {back, one, two}, {}},
            {"moved", {back, one}, {back, moved}, areas({{10, 10, 10, 10}, {200, 10, 10, 10}})},
            {"gone", {back, one, two}, {back, two}, areas({{10, 10, 10, 10}})},
            {"new", {back, two}, {back, one, two}, areas({{10, 10, 10, 10}})},
            {"drawn twice", {back, one}, {back, one, one}, areas({{10, 10, 10, 10}})},
            {"reordered", {back, one, two}, {back, two, one}, areas({{100, 100, 10, 10}})},
            {"one to the back", {back, one, two}, {one, back, two}, areas({{10, 10, 10, 10}})},
            {"the back to the front", {back, one, two}, {one, two, back}, areas({{0, 0, 256, 256}})},
            {"past the edge", {back}, {back, {5, {250, 250, 20, 20}}}, areas({{250, 250, 6, 6}})},
            {"two in one square",
             {back},
             {back, {6, {2, 2, 4, 4}}, {7, {20, 20, 4, 4}}},
             areas({{2, 2, 22, 22}})},
            {"new under a cover", {back, panel}, {back, hidden, panel}, {}},
            {"gone under a cover", {back, hidden, panel}, {back, panel}, {}},
            {"new partly under a cover",
             {back, panel},
             {back, straddling, panel},
             areas({{198, 60, 12, 10}})},
            {"new under covers side by side", {back, panel, beside}, {back, straddling, panel, beside}, {}},
            {"new over a cover", {back, panel}, {back, panel, hidden}, areas({{60, 60, 10, 10}})},
            {"gone from over a cover", {back, panel, hidden}, {back, panel}, areas({{60, 60, 10, 10}})},
            {"under a cover that is new", {back}, {back, hidden, panel}, areas({{50, 50, 150, 150}})},
            {"under a cover brought to the front",
             {back, panel, one, moved},
             {back, one, moved, hidden, panel},
             areas({{50, 50, 150, 150}})},
        };
    for (const auto& [what, before, after, expected] : cases) {
        SCOPED_TRACE(what);
        const std::vector<PixelArea> found = changedAreas(before, after, OUTPUT);
        // A difference in number must stop the test, as the loop below reads both lists by one
        // index.
        ASSERT_EQ(found.size(), expected.size());
        for (std::size_t index = 0; index < found.size(); ++index) {
            EXPECT_EQ(found[index], expected[index])
                << found[index].x << " " << found[index].y << " " << found[index].w << " " << found[index].h;
        }
    }
}

TEST(ChangedAreasTest, AreFewAndApartAndHoldEveryChange) {
    // The larger number is well above the 64 areas allowed below, so that areas have to be joined.
    for (const int shapes : {40, 200}) {
        SCOPED_TRACE(shapes);
        // With x below 490, y below 690 and a size of 6, each shape lies wholly inside the output
        // of 500 by 700. So each of its pixels has to be found again.
        std::vector<DrawnShape> scattered;
        for (int step = 0; step < shapes; ++step)
            scattered.push_back({static_cast<std::uint64_t>(step), {step * 37 % 490, step * 53 % 690, 6, 6}});
        std::vector<SDL_Rect> found;
        // With nothing in the frame before, each shape is new.
        for (const PixelArea& area : changedAreas({}, scattered, {0, 0, 500, 700}))
            found.push_back(toSdl(area));
        EXPECT_LE(found.size(), 64U);
        for (const DrawnShape& shape : scattered) {
            for (int y = shape.bounds.y; y < shape.bounds.y + shape.bounds.h; ++y) {
                for (int x = shape.bounds.x; x < shape.bounds.x + shape.bounds.w; ++x) {
                    const SDL_Point pixel{x, y};
                    EXPECT_TRUE(std::ranges::any_of(
                        found, [&](const SDL_Rect& area) { return SDL_PointInRect(&pixel, &area); }))
                        << x << " " << y;
                }
            }
        }
        // Each pair is tested once. Areas may not overlap, even where they were joined to keep
        // them few.
        for (std::size_t one = 0; one < found.size(); ++one) {
            for (std::size_t two = one + 1; two < found.size(); ++two)
                EXPECT_FALSE(SDL_HasIntersection(&found[one], &found[two]));
        }
    }
}

/// Where two frames differ, told pixel by pixel: in the shapes of one frame alone, but where a shape of both
/// frames covers them after it; then, in each square of 32 pixels that holds any, round those that differ
/// there; the squares that hold some in a run along a row, and runs of the same columns one under the other
/// joined.
std::vector<PixelArea> differingPixels(const std::vector<DrawnShape>& before,
                                       const std::vector<DrawnShape>& after, const std::vector<bool>& inBoth,
                                       PixelArea output, bool narrowed) {
    // One flag for each pixel of the output, row by row, counted from the output's own corner,
    // which need not be (0, 0).
    std::vector<bool> differs(static_cast<std::size_t>(output.w * output.h));
    for (const std::vector<DrawnShape>* frame : {&before, &after}) {
        // From the last shape to the first, the pixels that a shape of both covers after it.
        std::vector<bool> covered(differs.size());
        // Going backwards, `covered` holds at each shape just what is drawn after it. Going
        // forwards, a cover would wrongly hide what lies over it.
        for (auto shape = frame->rbegin(); shape != frame->rend(); ++shape) {
            // The signature serves as an index into inBoth, so the caller has to number its shapes
            // from 0.
            const bool both = inBoth[shape->signature];
            // A shape of both frames matters only for what it hides, one of a single frame for all
            // that it draws. An empty cover leaves the loops below without a pixel.
            const PixelArea& drawn = both ? shape->cover : shape->bounds;
            for (int y = std::max(drawn.y, output.y); y < std::min(drawn.y + drawn.h, output.y + output.h);
                 ++y) {
                for (int x = std::max(drawn.x, output.x);
                     x < std::min(drawn.x + drawn.w, output.x + output.w); ++x) {
                    const auto pixel = static_cast<std::size_t>((y - output.y) * output.w + x - output.x);
                    // The cover of a shape that only one frame has is not marked, as what lies
                    // under it may look different in the other frame.
                    if (both)
                        covered[pixel] = true;
                    else if (!covered[pixel])
                        differs[pixel] = true;
                }
            }
        }
    }
    // Rounded up, so that a last square that is cut off counts too: 150 pixels make 5 columns, the
    // fifth 22 pixels wide.
    const int columns = (output.w + 31) / 32;
    const int rows = (output.h + 31) / 32;
    // Each square's pixels that differ, as the first and past the last column and row.
    std::vector<std::optional<std::array<int, 4>>> squares(static_cast<std::size_t>(columns * rows));
    for (int y = 0; y < output.h; ++y) {
        for (int x = 0; x < output.w; ++x) {
            if (!differs[static_cast<std::size_t>(y * output.w + x)])
                continue;
            auto& square = squares[static_cast<std::size_t>(y / 32 * columns + x / 32)];
            // From here on the corners are in the coordinates of the output's area, with its
            // offset added, and the right and lower ends are one past the last pixel.
            const std::array<int, 4> pixel{output.x + x, output.y + y, output.x + x + 1, output.y + y + 1};
            square = square ? std::array{std::min((*square)[0], pixel[0]), std::min((*square)[1], pixel[1]),
                                         std::max((*square)[2], pixel[2]), std::max((*square)[3], pixel[3])}
                            : pixel;
        }
    }
    // Runs of squares, first and past the last column and row.
    std::vector<std::array<int, 4>> runs;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!squares[static_cast<std::size_t>(row * columns + column)])
                continue;
            const int first = column;
            // Stops at the first empty square or past the row's end. The step of the outer loop
            // then skips that square, which is known to hold nothing.
            while (column < columns && squares[static_cast<std::size_t>(row * columns + column)])
                ++column;
            // Only a run that ends just above this row and has the very same columns is made
            // longer. A run of columns 1 to 3 under one of 1 to 4 starts an area of its own.
            const auto above = std::ranges::find_if(runs, [&](const std::array<int, 4>& run) {
                return run[0] == first && run[2] == column && run[3] == row;
            });
            if (above != runs.end())
                (*above)[3] = row + 1;
            else
                runs.push_back({first, row, column, row + 1});
        }
    }
    std::vector<PixelArea> found;
    // The areas stay in the order in which their runs began, by row and then by column. The test
    // compares whole lists, so this order counts as well.
    for (const auto& [left, top, right, bottom] : runs) {
        // Without narrowing, an area is made of whole squares, cut off only where the output ends.
        std::array<int, 4> held{output.x + left * 32, output.y + top * 32,
                                std::min(output.x + right * 32, output.x + output.w),
                                std::min(output.y + bottom * 32, output.y + output.h)};
        if (narrowed) {
            // Narrowed, it is the smallest rectangle round the differing pixels of all its
            // squares. Every square in a run holds some, so neither the squares nor `round` are
            // empty when they are read.
            std::optional<std::array<int, 4>> round;
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const auto& square = squares[static_cast<std::size_t>(row * columns + column)];
                    round = round ? std::array{std::min((*round)[0], (*square)[0]),
                                               std::min((*round)[1], (*square)[1]),
                                               std::max((*round)[2], (*square)[2]),
                                               std::max((*round)[3], (*square)[3])}
                                  : *square;
                }
            }
            held = *round;
        }
        found.push_back({held[0], held[1], held[2] - held[0], held[3] - held[1]});
    }
    return found;
}

TEST(ChangedAreasTest, HoldThePixelsOfShapesOfOneFrameAloneThatNoLaterCoverOfBothHides) {
    // The fixed seed makes each run try the same frames, so that a trial that failed can be
    // repeated by its number.
    std::mt19937 random(7);
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int trial = 0; trial < 300; ++trial) {
        SCOPED_TRACE(trial);
        // Not whole squares wide or high, and not always from the corner.
        const PixelArea output{trial % 3 == 0 ? between(-20, 20) : 0, trial % 3 == 0 ? between(-20, 20) : 0,
                               between(40, 150), between(40, 120)};
        const int shapes = between(1, 40);
        std::vector<bool> inBoth;
        std::vector<DrawnShape> before;
        std::vector<DrawnShape> after;
        for (int index = 0; index < shapes; ++index) {
            // One shape in ten may be up to 120 pixels wide or high, enough to lie over several
            // squares and hide many others.
            const int size = between(0, 9) == 0 ? 120 : 40;
            // Shapes may start 30 pixels before the output or right at its far end, so some are
            // cut off and some lie wholly outside.
            DrawnShape shape{static_cast<std::uint64_t>(index),
                             {output.x + between(-30, output.w), output.y + between(-30, output.h),
                              between(1, size), between(1, size)}};
            // Most shapes of both frames cover some of their pixels, many all.
            if (between(0, 3) != 0) {
                const PixelArea& bounds = shape.bounds;
                // Half of the time the inset is 0 and the cover is the whole shape. Otherwise it
                // is at most half the shorter side, so that the cover's width and height never
                // fall below 0.
                const int inset = between(0, 1) * between(0, std::min(bounds.w, bounds.h) / 2);
                shape.cover = {bounds.x + inset, bounds.y + between(0, 1) * inset, bounds.w - 2 * inset,
                               bounds.h - inset};
            }
            // 0 puts the shape only into the later frame, 1 only into the earlier one, and 2 to 5
            // into both. The cover was chosen before, so shapes of a single frame have covers too,
            // which must hide nothing.
            const int kind = between(0, 5);
            // Pushed for each shape, also those of one frame, to keep the index equal to the
            // signature. The shapes keep their order in both frames, so that no change of order
            // comes in, which differingPixels does not know.
            inBoth.push_back(kind >= 2);
            if (kind != 0)
                before.push_back(shape);
            if (kind != 1)
                after.push_back(shape);
        }
        for (const bool narrowed : {false, true}) {
            SCOPED_TRACE(narrowed);
            // The output has at most 5 by 4 squares, so 1000 areas are never reached and none are
            // joined to keep the number down.
            EXPECT_EQ(changedAreas(before, after, output, {.mostAreas = 1000, .narrowed = narrowed}),
                      differingPixels(before, after, inBoth, output, narrowed));
        }
    }
}

/// A scene drawn by SDL's software renderer into memory that it keeps from frame to frame, in the format of
/// the renderer's still pictures, as a window's are.
struct Stage {
    // The two switches are what the tests compare: whether only changes are redrawn, and whether
    // pictures that reach past the edge are scaled once and kept. The format matters only when the
    // pixels are compared with those of a window.
    explicit Stage(const std::string& root, bool redrawsOnlyChanges, bool scalesAhead = true,
                   int width = WIDTH, int height = HEIGHT, Uint32 format = SDL_PIXELFORMAT_RGBA32)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), SDL_FreeSurface),
          renderer({width, height}, false) {
        director.resources().setRoot(root);
        director.pushScene(scene);
        director.step();
        renderer.setBackend(
            std::shared_ptr<SDL_Renderer>(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer));
        renderer.setRedrawsOnlyChanges(redrawsOnlyChanges);
        renderer.setScalesAhead(scalesAhead);
    }

    // Renders the scene without a step of the director, so that nothing moves between frames but
    // what a test moves itself.
    void draw() {
        renderer.beginFrame(CANVAS);
        scene->render(renderer, {});
        renderer.endFrame();
    }

    // The name must be in the scene, as the result is used without a check.
    [[nodiscard]] Node& named(const std::string& name) const { return *scene->childByName(name); }

    Director director;
    std::shared_ptr<Scene> scene = std::make_shared<Scene>(director);
    // SDL's renderer writes straight into this memory, so that the tests can compare frames
    // without reading them back.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    Renderer renderer;
};

/// A scene drawn by SDL's software renderer into an offscreen window, as the game's is, where the renderer
/// draws itself the shapes that SDL draws slowly.
struct WindowStage {
    // On a failure it returns early and leaves `surface` null, which a test has to check before it
    // draws.
    explicit WindowStage(const std::string& root) {
        director.resources().setRoot(root);
        director.pushScene(scene);
        director.step();
        // The hint has to be set before the video starts, which is when SDL picks its driver. This
        // one needs no display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return;
        // The renderer outlives the textures that the scene uploaded, the window the renderer and the video
        // the window.
        const std::shared_ptr<void> video(nullptr, [](void*) { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
        // Each deleter holds on to what has to outlive its object: the renderer's holds the
        // window, and the window's holds the video. So they go in the right order, whoever lets go
        // last.
        const std::shared_ptr<SDL_Window> window(SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_HIDDEN),
                                                 [video](SDL_Window* old) {
                                                     // A shared_ptr calls its deleter even for the null
                                                     // pointer that a failed SDL_CreateWindow gives.
                                                     if (old)
                                                         SDL_DestroyWindow(old);
                                                 });
        SDL_Renderer* const made =
            window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!made)
            return;
        renderer.setBackend(
            std::shared_ptr<SDL_Renderer>(made, [window](SDL_Renderer* old) { SDL_DestroyRenderer(old); }));
        backend = made;
        // The software renderer of a window draws into the window's surface. It belongs to the
        // window and must not be freed here.
        surface = SDL_GetWindowSurface(window.get());
    }

    void draw() {
        renderer.beginFrame(CANVAS);
        scene->render(renderer, {});
        renderer.endFrame();
        SDL_RenderFlush(backend); // What SDL was sent last, as presenting does.
    }

    [[nodiscard]] Node& named(const std::string& name) const { return *scene->childByName(name); }

    // The first member is destroyed last, after the scene and the renderer have let go of what SDL
    // made for them.
    DriverLeaks driverLeaks;
    Director director;
    std::shared_ptr<Scene> scene = std::make_shared<Scene>(director);
    Renderer renderer{{WIDTH, HEIGHT}, false};
    // Kept only for flushing in draw. It is owned by the pointer handed to `renderer`.
    SDL_Renderer* backend = nullptr;
    SDL_Surface* surface = nullptr;
};

/// The picture "noise.png" over a blue backdrop.
Sprite& addNoiseOverBlue(Stage& stage) {
    stage.scene->add<ColorLayer>(Color{0, 0, 255}, CANVAS);
    return stage.scene->add<Sprite>(stage.director.resources(), "noise.png");
}

TEST(ChangedAreasTest, AFrameDrawnOnlyWhereItChangedLooksAsIfDrawnWhole) {
    TemporaryFolder folder;
    ASSERT_TRUE(Image(100, 100, {255, 0, 0}).savePng(folder / "red.png"));
    ASSERT_TRUE(Image(60, 90, Color{0, 255, 0}.withAlpha(128)).savePng(folder / "faint.png"));
    // The one stage draws each frame whole and sets the measure for the other, which has the same
    // scene and gets the same changes.
    Stage whole(folder.path(), false);
    Stage changes(folder.path(), true);
    const auto build = [](Stage& stage) {
        Resources& resources = stage.director.resources();
        Scene& scene = *stage.scene;
        scene.add<ColorLayer>(Color{0, 0, 255}, CANVAS);
        scene.add<Sprite>(resources, "faint.png").setScale(3.37F, 2.91F).setPosition(83.3F, 171.9F);
        scene.add<Sprite>(resources, "red.png").setPosition(101.3F, 203.7F).setName("mover");
        scene.add<Sprite>(resources, "faint.png").setPosition(130, 230).setName("faint");
        scene.add<Sprite>(resources, "red.png")
            .setRotation(30)
            .setScale(1.7F)
            .setPosition(400, 600)
            .setName("turned");
        auto& clip = scene.add<StencilClip>(0.5F, false);
        clip.setName("clip").setVisible(false);
        clip.stencil().add<Sprite>(resources, "faint.png").setPosition(300, 900);
        clip.add<Sprite>(resources, "red.png").setPosition(310, 910);
    };
    build(whole);
    build(changes);

    // The changes add up: "hidden" hides the sprite that "appeared" has added, and the stencil
    // cases follow one another. The flag tells whether the frame has to be drawn in part; the
    // stencil and the backdrop, which fills the canvas, are free to cost a whole frame.
    const std::vector<std::tuple<const char*, std::function<void(Stage&)>, bool>> cases{
        {"nothing", [](Stage&) {}, true},
        {"moved by a fraction of a pixel", [](Stage& stage) { stage.named("mover").setX(101.9F); }, true},
        {"moved over another", [](Stage& stage) { stage.named("mover").setPosition(140, 250); }, true},
        {"faded", [](Stage& stage) { stage.named("faint").setOpacity(40); }, true},
        {"turned further", [](Stage& stage) { stage.named("turned").setRotation(47); }, true},
        {"brought to the front", [](Stage& stage) { stage.named("faint").setDepth(2); }, true},
        {"sent to the back", [](Stage& stage) { stage.named("faint").setDepth(-1); }, true},
        {"appeared",
         [](Stage& stage) {
             stage.scene->add<Sprite>(stage.director.resources(), "faint.png")
                 .setPosition(600, 80)
                 .setName("new");
         },
         true},
        {"vanished", [](Stage& stage) { stage.named("mover").removeFromParent(); }, true},
        {"hidden", [](Stage& stage) { stage.named("new").setVisible(false); }, true},
        {"clipped by a stencil", [](Stage& stage) { stage.named("clip").setVisible(true); }, false},
        {"the stencil moved", [](Stage& stage) { stage.named("clip").setPosition(-20, 30); }, false},
        {"the stencil hidden", [](Stage& stage) { stage.named("clip").setVisible(false); }, false},
        {"the backdrop tinted",
         [](Stage& stage) {
             stage.scene->children().front()->setColor({255, 255, 0});
         },
         false},
    };
    whole.draw();
    changes.draw();
    // The first frames must agree already, or the cases below would say nothing about their
    // changes.
    ASSERT_TRUE(samePixels(*whole.surface, *changes.surface));
    for (const auto& [what, change, inPart] : cases) {
        SCOPED_TRACE(what);
        change(whole);
        change(changes);
        // The frame of the change, and those after it, in which still pictures are drawn and copied.
        for (int frame = 1; frame <= 3; ++frame) {
            whole.draw();
            changes.draw();
            EXPECT_TRUE(samePixels(*whole.surface, *changes.surface)) << "frame " << frame;
            // Each change is drawn only where it lies, and then nothing is drawn.
            const std::optional<std::vector<PixelArea>> redrawn = changes.renderer.redrawnAreas();
            // No list of areas means that the frame was drawn whole, and it is counted with all
            // its pixels.
            const long long drawn =
                redrawn ? std::accumulate(redrawn->begin(), redrawn->end(), 0LL,
                                          [](long long sum, const PixelArea& area) {
                                              return sum + static_cast<long long>(area.w) * area.h;
                                          })
                        : WIDTH * HEIGHT;
            if (inPart) {
                // The frame of the change may draw less than a quarter of the output, 78600
                // pixels. The two after it must draw less than one pixel, which is none.
                EXPECT_LT(drawn, frame == 1 ? WIDTH * HEIGHT / 4 : 1) << "frame " << frame;
            }
        }
    }
}

// SDL's software renderer draws a shape from the whole pixels that its corners fall in, so one that moves by
// less than a pixel may come to the same pixels, and is then not drawn again.
TEST(ChangedAreasTest, ShapesThatMoveWithinTheirPixelsAreDrawnAgainOnlyOnceTheyLeaveThem) {
    TemporaryFolder folder;
    ASSERT_TRUE(noise(53, 41).savePng(folder / "noise.png"));
    // One way of drawing a sprite, and how far it moves in each frame.
    struct Moving {
        const char* what;
        std::function<void(Sprite&)> place;
        /// Each frame, by less than a pixel of the output.
        Vec2 step;
        float turn;
        /// Whether some frames come to the same pixels as the last, or its exact corners count.
        bool rests = true;
    };
    const std::vector<Moving> cases{
        {"upright", [](Sprite&) {}, {0.11F, -0.07F}, 0},
        {"scaled and tinted",
         [](Sprite& sprite) {
             sprite.setScale(1.37F, 2.21F);
             sprite.setColor({255, 120, 40});
             sprite.setOpacity(150);
         },
         {0.13F, 0.09F},
         0},
        {"added, past the edge",
         [](Sprite& sprite) {
             sprite.setScale(3.3F, 1.9F);
             sprite.setBlend(Blend::Additive);
             sprite.setPosition(-20, 300);
         },
         {0.17F, 0},
         0},
        {"turned", [](Sprite& sprite) { sprite.setRotation(21); }, {0.12F, 0}, 0},
        {"turning", [](Sprite& sprite) { sprite.setRotation(21); }, {0, 0}, 0.1F},
        // Drawn as two triangles, as a turned one is.
        {"flipped", [](Sprite& sprite) { sprite.setFlipped(true); }, {0.12F, 0.1F}, 0},
        // Copied backwards.
        {"flipped both ways", [](Sprite& sprite) { sprite.setFlipped(true, true); }, {0.12F, 0.1F}, 0, false},
    };
    for (const Moving& moving : cases) {
        SCOPED_TRACE(moving.what);
        Stage whole(folder.path(), false);
        Stage changes(folder.path(), true);
        // Both are drawn once at the start, so that the frames counted below are compared with one
        // that shows the sprite.
        for (Stage* stage : {&whole, &changes}) {
            auto& sprite = addNoiseOverBlue(*stage);
            sprite.setPosition(300.3F, 500.6F).setName("sprite");
            moving.place(sprite);
            stage->draw();
        }
        int restingFrames = 0;
        // Long enough to leave a pixel at least once: 0.11 units are 0.066 of a pixel, which makes
        // about 1.6 pixels in 24 frames.
        for (int frame = 1; frame <= 24; ++frame) {
            for (Stage* stage : {&whole, &changes}) {
                Node& sprite = stage->named("sprite");
                sprite.setPosition(sprite.position() + moving.step);
                sprite.setRotation(sprite.rotation() + moving.turn);
                stage->draw();
            }
            ASSERT_TRUE(samePixels(*whole.surface, *changes.surface)) << "frame " << frame;
            const std::optional<std::vector<PixelArea>> redrawn = changes.renderer.redrawnAreas();
            // There must be a list, even an empty one: a frame drawn whole would have none and
            // could not count as resting.
            ASSERT_TRUE(redrawn);
            restingFrames += redrawn->empty() ? 1 : 0;
        }
        if (moving.rests) {
            // Some frames must have drawn nothing, and yet not all of them, since the sprite does
            // leave its pixels on the way.
            EXPECT_GT(restingFrames, 0);
            EXPECT_LT(restingFrames, 24);
        } else {
            // Here each small move counts, so that every one of the 24 frames draws something.
            EXPECT_EQ(restingFrames, 0);
        }
    }
}

// SDL draws a picture flipped one way as two triangles, clipped to each area; only one that it copies scaled
// over the edge of the output does it scale whole for each, which may make one area round many cheaper.
TEST(ChangedAreasTest, APictureFlippedOverTheEdgeIsDrawnOnlyWhereItChanged) {
    TemporaryFolder folder;
    // Partly transparent, so that a pixel drawn twice in one frame would show a different colour.
    ASSERT_TRUE(Image(53, 41, Color{20, 200, 90}.withAlpha(200)).savePng(folder / "hedge.png"));
    ASSERT_TRUE(Image(8, 8, {255, 0, 0}).savePng(folder / "spark.png"));
    Stage whole(folder.path(), false);
    Stage changes(folder.path(), true);
    for (Stage* stage : {&whole, &changes}) {
        stage->scene->add<ColorLayer>(Color{0, 0, 255}, CANVAS);
        auto& hedge = stage->scene->add<Sprite>(stage->director.resources(), "hedge.png");
        // 53 pixels by 3.8 are 201 units, from -41 to 160, and so over the left edge. 41 by 28 are
        // 1148, more than the canvas is high, so both sparks lie over the hedge.
        hedge.setScale(3.8F, 28).setPosition(60, 568);
        hedge.setFlipped(true);
        stage->scene->add<Sprite>(stage->director.resources(), "spark.png")
            .setPosition(20, 40)
            .setName("top");
        stage->scene->add<Sprite>(stage->director.resources(), "spark.png")
            .setPosition(20, 1100)
            .setName("bottom");
        stage->draw();
        // A second frame without a change, so that what is done for pictures that stand still is
        // done before the sparks move.
        stage->draw();
    }
    for (Stage* stage : {&whole, &changes}) {
        stage->named("top").setX(50);
        stage->named("bottom").setX(50);
        stage->draw();
    }
    EXPECT_TRUE(samePixels(*whole.surface, *changes.surface));
    const std::optional<std::vector<PixelArea>> redrawn = changes.renderer.redrawnAreas();
    ASSERT_TRUE(redrawn);
    // One area for each spark, holding its old place and its new one, 18 pixels apart. A single
    // area round both would have run almost the whole height of the output.
    EXPECT_EQ(redrawn->size(), 2U);
}

// SDL scales a picture clipped to an area from where the area starts, so the area may show other pixels of it
// than the whole picture has there.
TEST(ChangedAreasTest, APictureScaledInsideTheWindowLooksTheSameWhereAnAreaCutsIt) {
    TemporaryFolder folder;
    // In noise, neighbouring pixels differ, so that a picture sampled even one pixel off shows up
    // in the comparison.
    ASSERT_TRUE(noise(113, 97).savePng(folder / "noise.png"));
    ASSERT_TRUE(Image(8, 8, {255, 0, 0}).savePng(folder / "spark.png"));
    struct Scaled {
        Vec2 scale;
        Color color;
        Blend blend;
    };
    for (const Scaled& scaled : {Scaled{{1.37F, 2.21F}, {255, 255, 255}, Blend::Normal},
                                 Scaled{{0.61F, 0.83F}, {255, 255, 255}, Blend::Normal},
                                 Scaled{{2.9F, 1.13F}, Color{255, 120, 40}.withAlpha(150), Blend::Normal},
                                 Scaled{{0.77F, 1.7F}, Color{200, 255, 90}, Blend::Additive}}) {
        const Vec2 scale = scaled.scale;
        SCOPED_TRACE(scale.x);
        Stage whole(folder.path(), false);
        Stage changes(folder.path(), true);
        for (Stage* stage : {&whole, &changes}) {
            auto& picture = addNoiseOverBlue(*stage);
            picture.setScale(scale.x, scale.y).setPosition(384.3F, 568.6F);
            // The alpha of the colour is handed over on its own, as the opacity.
            picture.setColor(scaled.color).setOpacity(scaled.color.a);
            picture.setBlend(scaled.blend);
            // The spark is small and lies over the picture, so the areas that its moves leave cut
            // the picture somewhere inside.
            stage->scene->add<Sprite>(stage->director.resources(), "spark.png")
                .setPosition(380, 560)
                .setName("spark");
            stage->draw();
        }
        for (int frame = 1; frame <= 6; ++frame) {
            for (Stage* stage : {&whole, &changes}) {
                // About 4 pixels to the side and 3 up or down in each frame, so that each one cuts
                // the picture at another place.
                stage->named("spark").setPosition(stage->named("spark").position() + Vec2{7, 5});
                stage->draw();
            }
            EXPECT_TRUE(samePixels(*whole.surface, *changes.surface)) << "frame " << frame;
        }
    }
}

TEST(ChangedAreasTest, PicturesScaledPastTheEdgeAheadLookAsIfScaledEachTime) {
    TemporaryFolder folder;
    ASSERT_TRUE(noise(113, 97).savePng(folder / "noise.png"));
    struct Placed {
        const char* what;
        Vec2 position;
        Vec2 scale;
        Color color;
        Blend blend;
    };
    // Each picture reaches over at least one edge. The one past every edge is 113 x 7.1 = 802
    // units wide and 97 x 11.9 = 1154 high, on a canvas of 768 by 1136.
    const std::vector<Placed> cases{
        {"past the left edge", {-20, 400}, {1.25F, 11.7F}, {255, 255, 255}, Blend::Normal},
        {"past the right edge, tinted",
         {760.3F, 300.6F},
         {2.13F, 1.9F},
         Color{255, 120, 40}.withAlpha(150),
         Blend::Normal},
        {"past the top, added", {383.7F, 1130.2F}, {7.7F, 1.25F}, {200, 255, 90}, Blend::Additive},
        {"past every edge", {384, 568}, {7.1F, 11.9F}, Color{255, 255, 255}.withAlpha(77), Blend::Normal},
        {"past the bottom, smaller", {200.4F, 10.8F}, {0.83F, 0.61F}, {255, 255, 255}, Blend::Normal},
    };
    for (const Placed& placed : cases) {
        SCOPED_TRACE(placed.what);
        // Three ways to the same pixels: scaled anew in each frame, scaled ahead but drawn whole,
        // and scaled ahead and drawn only where something changed. The first gives the measure for
        // the other two.
        Stage scaledEachTime(folder.path(), false, false);
        Stage whole(folder.path(), false);
        Stage changes(folder.path(), true);
        for (Stage* stage : {&scaledEachTime, &whole, &changes}) {
            stage->scene->add<ColorLayer>(Color{0, 0, 255}, CANVAS);
            auto& sprite = stage->scene->add<Sprite>(stage->director.resources(), "noise.png");
            sprite.setScale(placed.scale.x, placed.scale.y).setPosition(placed.position).setName("sprite");
            sprite.setColor(placed.color).setOpacity(placed.color.a);
            sprite.setBlend(placed.blend);
        }
        // Drawn again where it stands, and then moved by less than a pixel and by many.
        for (const Vec2 moved : {Vec2{0, 0}, Vec2{0, 0}, Vec2{0.4F, -0.3F}, Vec2{9, 7}}) {
            for (Stage* stage : {&scaledEachTime, &whole, &changes}) {
                Node& sprite = stage->named("sprite");
                sprite.setPosition(sprite.position() + moved);
                stage->draw();
            }
            EXPECT_TRUE(samePixels(*scaledEachTime.surface, *whole.surface));
            EXPECT_TRUE(samePixels(*scaledEachTime.surface, *changes.surface));
            // Shows that the stages really differ. If the first scaled ahead as well, the
            // comparisons above would prove nothing.
            EXPECT_EQ(scaledEachTime.renderer.picturesScaledAhead(), 0U);
            EXPECT_GE(whole.renderer.picturesScaledAhead(), 1U);
        }
    }
}

/// Whether two surfaces of one size and format hold the same colours; bits of no channel are never shown.
bool sameColors(const SDL_Surface& one, const SDL_Surface& two) {
    // Both surfaces must have this format with four bytes to a pixel, and the same size, as only
    // `one` is asked for either.
    const SDL_PixelFormat& format = *one.format;
    // A format may leave a byte unused, with an alpha mask of 0. What that byte holds can differ
    // between two ways of drawing and must not count.
    const std::uint32_t shown = format.Rmask | format.Gmask | format.Bmask | format.Amask;
    for (int row = 0; row < one.h; ++row) {
        // Rows are found by the pitch, which counts bytes and may be more than the width needs. So
        // the pointer is moved as a char pointer and only then read as pixels.
        const auto* const first =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(one.pixels) + row * one.pitch);
        const auto* const second =
            reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(two.pixels) + row * two.pitch);
        for (int column = 0; column < one.w; ++column) {
            if (((first[column] ^ second[column]) & shown) != 0)
                return false;
        }
    }
    return true;
}

// In a window, the renderer draws turned, tinted, faded and added pictures itself, and those that reach past
// its edge from their texture, gathered until SDL draws something, as SDL draws each of them.
TEST(ChangedAreasTest, ShapesThatTheRendererDrawsItselfInAWindowLookAsSdlDrawsThem) {
    TemporaryFolder folder;
    ASSERT_TRUE(noise(113, 97).savePng(folder / "noise.png"));
    WindowStage window(folder.path());
    // The next line reads the format from this surface, so without a window the test has to stop
    // here.
    ASSERT_NE(window.surface, nullptr);
    // Draws into plain memory in the window's own pixel format, so that the two surfaces can be
    // compared number by number. It draws each frame whole.
    Stage bySdl(folder.path(), false, true, WIDTH, HEIGHT, window.surface->format->format);
    // The placed sprites are named by their index, 0 to 8, and the layer after them follows as
    // "sprite 9", so that the loop below can move it like the others.
    const auto build = [](Scene& scene, Resources& resources) {
        scene.add<ColorLayer>(Color{0, 0, 255}, CANVAS);
        struct Placed {
            Vec2 position;
            float scale;
            float rotation;
            Color color;
            Blend blend;
            bool flipped;
        };
        const std::vector<Placed> placed{
            {{-20, 400}, 1.25F, 0, {255, 255, 255}, Blend::Normal, false},
            {{760.3F, 300.6F}, 2.13F, 0, Color{255, 120, 40}.withAlpha(150), Blend::Normal, false},
            {{383.7F, 1130.2F}, 1.7F, 0, {200, 255, 90}, Blend::Additive, false},
            {{300.4F, 500.8F}, 1.9F, 0, {255, 255, 255}, Blend::Normal, false},
            {{200, 300}, 1.4F, 33, Color{255, 255, 255}.withAlpha(190), Blend::Normal, false},
            {{420, 700}, 2.6F, 71, {90, 200, 255}, Blend::Additive, false},
            {{350, 560}, 1.2F, 0, Color{255, 255, 255}.withAlpha(120), Blend::Normal, true},
            {{500, 250}, 0.8F, 152, Color{255, 60, 60}.withAlpha(220), Blend::Normal, false},
            {{700, 1000}, 3.1F, 12, Color{255, 255, 255}.withAlpha(90), Blend::Additive, false},
        };
        for (std::size_t index = 0; index < placed.size(); ++index) {
            const Placed& one = placed[index];
            auto& sprite = scene.add<Sprite>(resources, "noise.png");
            sprite.setScale(one.scale).setRotation(one.rotation).setPosition(one.position);
            sprite.setColor(one.color).setOpacity(one.color.a);
            sprite.setBlend(one.blend);
            sprite.setFlipped(one.flipped);
            sprite.setName("sprite " + std::to_string(index));
        }
        // A shape that SDL draws, over those that the renderer draws.
        scene.add<ColorLayer>(Color{255, 255, 0}.withAlpha(100), Size{200, 160})
            .setPosition(330, 620)
            .setName("sprite 9");
    };
    build(*window.scene, window.director.resources());
    build(*bySdl.scene, bySdl.director.resources());
    for (int frame = 0; frame < 8; ++frame) {
        for (Scene* scene : {window.scene.get(), bySdl.scene.get()}) {
            // Some move, turn and grow, and the others stand still, to be drawn again only in part.
            for (const int index : {0, 1, 4, 5, 8, 9}) {
                Node& sprite = *scene->childByName("sprite " + std::to_string(index));
                // The changes add up from frame to frame, so that a sprite that starts upright is
                // drawn at many angles and across different pixels.
                sprite.setPosition(sprite.position() + Vec2{7.3F, -4.6F}).setRotation(sprite.rotation() + 11);
                // Eight frames of this make about 1.37 times the size: sprite 8 grows from 3.1 to
                // 4.2.
                sprite.setScale(sprite.scale().x * 1.04F);
            }
        }
        window.draw();
        bySdl.draw();
        EXPECT_TRUE(sameColors(*bySdl.surface, *window.surface)) << "frame " << frame;
    }
}

TEST(ChangedAreasTest, APictureScaledAheadIsKeptWhileDrawnNowAndThenAndOneThatGrowsEachFrameIsNot) {
    TemporaryFolder folder;
    ASSERT_TRUE(Image(40, 30, Color{200, 80, 20}.withAlpha(160)).savePng(folder / "spark.png"));
    // Both stages draw only changes. They differ in scaling ahead alone, so that a kept picture
    // that is out of date would show as a difference.
    Stage scaledEachTime(folder.path(), true, false);
    Stage changes(folder.path(), true);
    for (Stage* stage : {&scaledEachTime, &changes}) {
        stage->scene->add<ColorLayer>(Color{0, 0, 255}, CANVAS);
        stage->scene->add<Sprite>(stage->director.resources(), "spark.png")
            .setScale(1.25F, 11.7F)
            .setPosition({-10, 400})
            .setName("hedge");
        stage->scene->add<Sprite>(stage->director.resources(), "spark.png")
            .setPosition({760.3F, 300.6F})
            .setName("spark");
    }
    // Both must be drawn the same number of times, because how long a scaled picture is kept
    // depends on the frames that pass.
    const auto drawBoth = [&] {
        scaledEachTime.draw();
        changes.draw();
        EXPECT_TRUE(samePixels(*scaledEachTime.surface, *changes.surface));
    };
    // The hedge, the spark of this frame and that of the last.
    for (int frame = 0; frame < 12; ++frame) {
        // A new size in each frame, from 1.5 to 4.25, so that no scaled picture of the spark can
        // be used a second time. It always reaches over the right edge: at 1.5 it is 60 units wide
        // and ends at 790.
        for (Stage* stage : {&scaledEachTime, &changes})
            stage->named("spark").setScale(1.5F + 0.25F * static_cast<float>(frame));
        drawBoth();
        EXPECT_LE(changes.renderer.picturesScaledAhead(), 3U) << "frame " << frame;
    }
    // Once the spark is gone, the hedge alone is kept, also while it is hidden for a moment.
    for (Stage* stage : {&scaledEachTime, &changes})
        stage->named("spark").setVisible(false);
    // Two frames are drawn, as the first may still keep the spark of the frame before it.
    drawBoth();
    drawBoth();
    EXPECT_EQ(changes.renderer.picturesScaledAhead(), 1U);
    for (Stage* stage : {&scaledEachTime, &changes})
        stage->named("hedge").setVisible(false);
    // Five frames without the hedge are not yet enough for its scaled picture to be dropped.
    for (int frame = 0; frame < 5; ++frame)
        drawBoth();
    EXPECT_EQ(changes.renderer.picturesScaledAhead(), 1U);
    for (Stage* stage : {&scaledEachTime, &changes})
        stage->named("hedge").setVisible(true);
    drawBoth();
    EXPECT_EQ(changes.renderer.picturesScaledAhead(), 1U);
}

// A frame drawn whole whose first picture covers the whole output opaquely leaves the clearing out. Whatever
// the last frame left, it looks as a frame drawn onto black does. Half the canvas fills the output to its
// last pixel.
TEST(ChangedAreasTest, AFrameDrawnWholeLooksAsIfDrawnOntoBlackWhateverTheLastOneLeft) {
    TemporaryFolder folder;
    ASSERT_TRUE(Image(64, 64, {200, 120, 40}).savePng(folder / "opaque.png"));
    // One clear pixel inside an otherwise opaque picture: size and position alone cannot tell that
    // the output is not fully covered.
    Image holed(64, 64, {200, 120, 40});
    holed.at(40, 30) = {0, 0, 0, 0};
    ASSERT_TRUE(holed.savePng(folder / "holed.png"));
    ASSERT_TRUE(Image(30, 30, Color{0, 255, 0}.withAlpha(100)).savePng(folder / "faint.png"));

    // 64 by 13 are 832 units, more than the canvas's 768, and 64 by 18 are 1152, more than its
    // 1136. At 11.9 the width is only 762 and leaves a strip open at either side. Turned by 3, the
    // picture of 1280 by 1152 misses two corners of the canvas: they lie 587 from its middle line,
    // and it reaches only 576.
    const std::vector<std::tuple<const char*, std::string, float, float, Color>> cases{
        {"an opaque picture over all of it", "opaque.png", 13, 0, WHITE},
        {"one that leaves a pixel open", "holed.png", 13, 0, WHITE},
        {"one that is faded", "opaque.png", 13, 0, WHITE.withAlpha(250)},
        {"one that falls short of an edge", "opaque.png", 11.9F, 0, WHITE},
        {"one that is turned", "opaque.png", 20, 3, WHITE},
    };
    for (const auto& [what, picture, scale, rotation, color] : cases) {
        SCOPED_TRACE(what);
        const auto build = [&, picture = picture, scale = scale, rotation = rotation,
                            color = color](Stage& stage) {
            stage.scene->add<Sprite>(stage.director.resources(), picture)
                .setScale(scale, 18)
                .setRotation(rotation)
                .setColor(color)
                .setOpacity(color.a)
                .setPosition(CANVAS.width / 2, CANVAS.height / 2);
            stage.scene->add<Sprite>(stage.director.resources(), "faint.png").setPosition(200, 300);
        };
        // This stage has drawn nothing before, so nothing of an older frame can show through.
        Stage fresh(folder.path(), false, true, HALF_WIDTH, HALF_HEIGHT);
        build(fresh);
        fresh.draw();

        Stage reused(folder.path(), false, true, HALF_WIDTH, HALF_HEIGHT);
        // Magenta over all of the output: wherever the next frame neither clears nor covers it, it
        // is plain to see.
        auto& before = reused.scene->add<ColorLayer>(Color{255, 0, 255}, CANVAS);
        reused.draw();
        // Gone before the second frame is built, so that only the pixels it left are still there.
        before.removeFromParent();
        build(reused);
        reused.draw();
        // Only the first case is covered fully and opaquely. In the others, a clearing left out
        // would let magenta through, at one pixel, at the edges or faintly everywhere.
        EXPECT_TRUE(samePixels(*reused.surface, *fresh.surface));
    }
}

} // namespace
} // namespace quillomo
