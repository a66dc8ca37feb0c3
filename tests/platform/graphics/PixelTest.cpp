#include "platform/graphics/Texture.h"
#include "platform/nodes/Clipping.h"
#include "platform/nodes/ColorLayer.h"
#include "platform/nodes/SoftLayer.h"
#include "platform/text/Label.h"
#include "platform/widgets/ProgressIndicator.h"
#include "platform/window/Window.h"
#include "support/BareStage.h"
#include "support/DriverLeaks.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace quillomo {
namespace {

constexpr Color RED{255, 0, 0};
constexpr Color BLUE{0, 0, 255};
constexpr Size CANVAS{768, 1136};
/// The window shows the canvas at half size, between black bars.
constexpr int BAR = 20;

/// Throws from its drawing once it is armed, and then no more.
class FaultyNode : public Node {
public:
    void arm() { armed_ = true; }

protected:
    void draw(Renderer& /*renderer*/, const DrawState& /*state*/) const override {
        if (std::exchange(armed_, false))
            throw std::runtime_error("faulty drawing");
    }

private:
    mutable bool armed_ = false;
};

class PixelTest : public BareStage, public testing::WithParamInterface<WindowOptions::Drawing> {
protected:
    PixelTest() { scene->add<ColorLayer>(BLUE, Size(2000, 2000)).setPosition(-500, -500); }

    void expectColors(std::initializer_list<std::pair<Vec2, Color>> expected) {
        const Image frame = window.capture();
        for (const auto& [point, color] : expected) {
            const Color found =
                frame.at(BAR + static_cast<int>(point.x / 2), static_cast<int>(CANVAS.height - point.y) / 2);
            const int difference =
                std::abs(found.r - color.r) + std::abs(found.g - color.g) + std::abs(found.b - color.b);
            EXPECT_LE(difference, 6) << fmt::format("({}, {}) is {} {} {}", point.x, point.y, found.r,
                                                    found.g, found.b);
        }
    }

    Sprite& square(Node& parent, Vec2 position) {
        auto& sprite = parent.add<Sprite>(resources, red);
        sprite.setPosition(position);
        return sprite;
    }

    DriverLeaks driverLeaks;
    std::string red = picture("red.png", Image(100, 100, RED));
    Window window{
        director,
        {.size = {CANVAS.width / 2 + 2 * BAR, CANVAS.height / 2}, .offscreen = true, .drawing = GetParam()}};
};

TEST_P(PixelTest, BlendsTintsAndFilters) {
    square(*scene, {100, 100}).setOpacity(128);
    square(*scene, {300, 100}).setBlend(Blend::Additive);
    square(*scene, {500, 100}).setFilter(Filter::Grey);
    square(*scene, {700, 100}).setColor({128, 255, 255});
    square(scene->add().setOpacity(0), {100, 300});
    square(scene->add().setOpacity(0).setCascadeOpacity(true), {300, 300});
    expectColors({{{100, 100}, {128, 0, 127}},
                  {{300, 100}, {255, 0, 255}},
                  {{500, 100}, {51, 51, 51}},
                  {{700, 100}, {128, 0, 0}},
                  {{100, 300}, RED},
                  {{300, 300}, BLUE},
                  {{-10, 300}, BLACK}});
}

TEST_P(PixelTest, TurnsClockwiseAboutTheAnchorAndMirrors) {
    Image halves(100, 100, RED);
    halves.paste(Image(50, 100, WHITE), 50, 0);
    picture("halves.png", halves);
    scene->add<Sprite>(resources, "halves.png")
        .setAnchor(anchors::LEFT)
        .setRotation(90)
        .setPosition(200, 200);
    scene->add<Sprite>(resources, "halves.png").setScale(-1, 1).setPosition(500, 200);
    expectColors(
        {{{200, 180}, RED}, {{200, 120}, WHITE}, {{200, 220}, BLUE}, {{470, 200}, WHITE}, {{530, 200}, RED}});
}

TEST_P(PixelTest, ClipsToNestedRectangles) {
    Node& outer = scene->add<RectClip>(Rect(0, 0, 200, 200)).setPosition(100, 100);
    outer.add<RectClip>(Rect(100, 0, 400, 400)).add<ColorLayer>(RED, CANVAS);
    square(*scene, {600, 600});
    expectColors(
        {{{250, 250}, RED}, {{150, 250}, BLUE}, {{350, 250}, BLUE}, {{250, 350}, BLUE}, {{600, 600}, RED}});
}

TEST_P(PixelTest, DrawsWhatLiesUnderASceneCoverOnlyWhereItIsOpen) {
    scene->coverOutside(Rect(200, 0, 300, CANVAS.height), 10);
    square(scene->addAt(-1), {350, 300});
    square(scene->addAt(9), {100, 100});
    square(scene->addAt(9), {350, 100});
    square(scene->addAt(10), {600, 100});
    expectColors({{{100, 100}, BLACK},
                  {{350, 100}, RED},
                  {{600, 100}, RED},
                  {{100, 300}, BLACK},
                  {{350, 300}, BLUE},
                  {{600, 300}, BLACK}});
    scene->setPosition(0, 1); // As when it shakes: what lies outside shows.
    expectColors({{{100, 100}, RED}, {{600, 300}, BLUE}});
}

TEST_P(PixelTest, ClipsToWhereAStencilIsOpaqueEnough) {
    Image faintBelow(100, 100, WHITE);
    faintBelow.paste(Image(100, 50, WHITE.withAlpha(100)), 0, 50);
    picture("hole.png", faintBelow);
    for (const bool inverted : {false, true}) {
        auto& clip = scene->add<StencilClip>(0.5F, inverted);
        clip.stencil().add<Sprite>(resources, "hole.png").setScale(2).setPosition(300, 300);
        clip.add<ColorLayer>(RED, CANVAS);
        const Color outside = inverted ? RED : BLUE;
        expectColors({{{300, 350}, inverted ? BLUE : RED}, {{300, 250}, outside}, {{600, 350}, outside}});
        clip.removeFromParent();
    }
}

TEST_P(PixelTest, ShowsProgressAsABarAndAsASweep) {
    auto& bar = scene->add<ProgressIndicator>(resources, red);
    auto& sweep = scene->add<ProgressIndicator>(resources, red, ProgressIndicator::Fill::Clockwise);
    bar.setPosition(100, 100);
    bar.setPercent(30);
    sweep.setPosition(300, 100);
    sweep.setPercent(37.5F);
    expectColors({{{70, 100}, RED},
                  {{90, 100}, BLUE},
                  {{340, 140}, RED},
                  {{340, 80}, RED},
                  {{315, 60}, BLUE},
                  {{280, 130}, BLUE}});
}

TEST_P(PixelTest, DrawsOutlinedTextInItsBox) {
    useFont();
    scene->add<Label>(resources, "■", TextStyle{.size = 100, .outline = {RED, 16}}).setPosition(300, 300);
    expectColors({{{300, 300}, WHITE},
                  {{300, 348}, RED},
                  {{300, 252}, RED},
                  {{348, 300}, RED},
                  {{252, 300}, RED},
                  {{300, 370}, BLUE}});
}

TEST_P(PixelTest, NineSlicedPiecesMeetWithNothingBetweenThem) {
    // Corners of a third of 33 texels, 5.5 pixels, so that the edges between the pieces fall between pixels.
    Sprite& panel = scene->add<Sprite>(resources, picture("panel.png", Image(33, 33, RED)));
    panel.setAnchor(anchors::TOP_LEFT);
    // The left and top edges of the panel and its size, in pixels. In the first, the corners end at 106.25
    // and 206.25, a pixel past where SDL's software renderer draws them to.
    const std::array<std::array<float, 4>, 4> placements{{{100.75F, 200.75F, 100, 50},
                                                          {100.9F, 200.6F, 60.3F, 40.45F},
                                                          {150.25F, 300.5F, 100.5F, 80.2F},
                                                          {50.7F, 100.4F, 31.7F, 20.8F}}};
    for (const auto& [left, top, width, height] : placements) {
        SCOPED_TRACE(fmt::format("at {}, {} of {} x {}", left, top, width, height));
        // Half a pixel a point, the canvas from the bar on the left and from the bottom.
        panel.setPosition(2 * (left - BAR), 2 * (static_cast<float>(CANVAS.height) / 2 - top));
        panel.setNineSlice({2 * width, 2 * height});
        const Image frame = window.capture();
        int uncovered = 0;
        for (auto y = static_cast<int>(top) + 1; y + 1 < static_cast<int>(top + height); ++y) {
            for (auto x = static_cast<int>(left) + 1; x + 1 < static_cast<int>(left + width); ++x)
                uncovered += frame.at(x, y) == RED ? 0 : 1;
        }
        EXPECT_EQ(uncovered, 0);
    }
}

TEST_P(PixelTest, ALargeMirroredPictureOfAWideTextureTakesItsOwnPixels) {
    // Red rises from left to right across 4000 texels, loaded at the window's scale; shown 500 pixels wide
    // and 560 high, a texel's column times the area of the shape's triangles no longer fits in 31 bits.
    constexpr int TEXELS = 4000;
    Image ramp(TEXELS, 16);
    for (int y = 0; y < ramp.height(); ++y) {
        for (int x = 0; x < TEXELS; ++x)
            ramp.at(x, y) = Color{static_cast<std::uint8_t>(x * 255 / (TEXELS - 1)), 0, 0};
    }
    Sprite& mirrored = scene->add<Sprite>(resources, picture("ramp.png", ramp));
    mirrored.setPosition(static_cast<float>(CANVAS.width) / 2, static_cast<float>(CANVAS.height) / 2);
    mirrored.setScale(2 * 500.F / TEXELS, 2 * 560.F / 16);
    mirrored.setFlipped(true);
    const Image frame = window.capture();
    const float right = BAR + static_cast<float>(CANVAS.width) / 4 + 250;
    int wrong = 0;
    for (int x = BAR; x < BAR + CANVAS.width / 2; ++x) {
        const float along = (right - (static_cast<float>(x) + 0.5F)) / 500;
        const Color found = frame.at(x, frame.height() / 2);
        wrong +=
            std::abs(static_cast<float>(found.r) - along * 255) <= 3 && found.g == 0 && found.b == 0 ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_P(PixelTest, ALargeTurnedMirroredPictureOfAWideTextureShowsNoSeams) {
    constexpr int TEXELS = 16000;
    // Half opaque over the blue, so that a pixel drawn twice shows as well as one left out. Shown large and
    // turned, it is cut into pieces that SDL can sum, which must meet without a gap or an overlap.
    const std::string texture = picture("wide.png", Image(TEXELS, 16, {255, 0, 0, 128}));
    const float middleX = BAR + static_cast<float>(CANVAS.width) / 4;
    const float middleY = static_cast<float>(CANVAS.height) / 4;
    for (const auto& [wide, high, turn] :
         {std::array{700.F, 600.F, 30.F}, {900.F, 500.F, 7.F}, {640.F, 700.F, 62.F}, {1000.F, 900.F, 45.F}}) {
        SCOPED_TRACE(fmt::format("{} x {} turned {}", wide, high, turn));
        scene->removeAllChildren();
        Sprite& mirrored = scene->add<Sprite>(resources, texture);
        mirrored.setPosition(static_cast<float>(CANVAS.width) / 2, static_cast<float>(CANVAS.height) / 2);
        mirrored.setScale(2 * wide / static_cast<float>(TEXELS), 2 * high / 16);
        mirrored.setRotation(turn);
        mirrored.setFlipped(true);
        const Image frame = window.capture();
        const float cosine = std::cos(turn * std::numbers::pi_v<float> / 180);
        const float sine = std::sin(turn * std::numbers::pi_v<float> / 180);
        const Color once = frame.at(static_cast<int>(middleX), static_cast<int>(middleY));
        int wrong = 0;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = BAR; x < BAR + CANVAS.width / 2; ++x) {
                const float dx = static_cast<float>(x) + 0.5F - middleX;
                const float dy = static_cast<float>(y) + 0.5F - middleY;
                // Turned clockwise on the screen, whose y runs down.
                const float along = dx * cosine + dy * sine;
                const float across = dy * cosine - dx * sine;
                if (std::abs(along) > wide / 2 - 2 || std::abs(across) > high / 2 - 2)
                    continue;
                const Color found = frame.at(x, y);
                wrong +=
                    std::abs(found.r - once.r) <= 2 && found.g == once.g && std::abs(found.b - once.b) <= 2
                        ? 0
                        : 1;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_P(PixelTest, AMirroredPictureThatReachesFarPastTheWindowIsDrawn) {
    // Cut until SDL could sum each piece, it made pieces without end.
    Sprite& mirrored = scene->add<Sprite>(resources, picture("wide.png", Image(4000, 16, RED)));
    mirrored.setPosition(static_cast<float>(CANVAS.width) / 2, static_cast<float>(CANVAS.height) / 2);
    mirrored.setScale(1e6F);
    mirrored.setRotation(10);
    mirrored.setFlipped(true);
    EXPECT_NO_THROW(window.capture());
}

TEST_P(PixelTest, AColourFillsThePixelsWhoseMiddlesItHolds) {
    // Left and top edges and sizes in pixels, their fractions off the middles of pixels; the last ends a
    // hair short of a whole pixel, as a layer over the whole canvas may.
    const std::array<std::array<float, 4>, 3> placements{
        {{100.3F, 200.6F, 40.4F, 30.7F}, {60.9F, 100.2F, 20.2F, 10.45F}, {30, 20, 99.9999F, 49.9999F}}};
    for (const auto& [left, top, width, height] : placements) {
        SCOPED_TRACE(fmt::format("at {}, {} of {} x {}", left, top, width, height));
        scene->removeAllChildren();
        scene->add<ColorLayer>(RED, Size(2 * width, 2 * height))
            .setPosition(2 * (left - BAR), static_cast<float>(CANVAS.height) - 2 * (top + height));
        const Image frame = window.capture();
        int wrong = 0;
        for (auto y = static_cast<int>(top) - 2; y < static_cast<int>(top + height) + 2; ++y) {
            for (auto x = static_cast<int>(left) - 2; x < static_cast<int>(left + width) + 2; ++x) {
                const float middleX = static_cast<float>(x) + 0.5F;
                const float middleY = static_cast<float>(y) + 0.5F;
                const bool held =
                    middleX > left && middleX < left + width && middleY > top && middleY < top + height;
                wrong += (frame.at(x, y) == RED) == held ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_P(PixelTest, SpritesOfOneTextureAreOneDrawCall) {
    for (int i = 0; i < 50; ++i)
        square(*scene, {10 * i, 100}).setBlend(i < 25 ? Blend::Normal : Blend::Additive);
    window.present();
    // Premultiplied colours let one blend mode serve both; software backends have it not.
    EXPECT_EQ(window.drawCalls(), GetParam() == WindowOptions::Drawing::Software ? 3 : 2);
}

TEST_P(PixelTest, AShapeJoinsAnEarlierDrawCallOfItsTextureOnlyOverWhatItDoesNotCover) {
    const std::string white = picture("white.png", Image(100, 100, WHITE));
    // Squares of two textures, side by side in turn: one draw call each, besides the background's.
    for (int i = 0; i < 4; ++i)
        scene->add<Sprite>(resources, i % 2 == 0 ? red : white).setPosition(100 + 150 * i, 100);
    window.present();
    EXPECT_EQ(window.drawCalls(), 3);

    // A red square over a white one that lies over a red one has to wait for the white; the first two join
    // the draw calls above.
    scene->add<Sprite>(resources, red).setPosition(100, 400);
    scene->add<Sprite>(resources, white).setPosition(150, 400);
    scene->add<Sprite>(resources, red).setPosition(200, 400);
    expectColors({{{100, 100}, RED},
                  {{250, 100}, WHITE},
                  {{400, 100}, RED},
                  {{550, 100}, WHITE},
                  {{80, 400}, RED},
                  {{140, 400}, WHITE},
                  {{180, 400}, RED}});
    EXPECT_EQ(window.drawCalls(), 4);
}

TEST_P(PixelTest, SoftPicturesLookTheSameWhenTheFramesAreBusy) {
    for (int layer = 0; layer < 7; ++layer)
        scene->add<ColorLayer>(BLUE, CANVAS);
    auto& soft = scene->add<SoftLayer>();
    square(soft, {100, 100}).setOpacity(128);
    square(soft, {300, 100}).setBlend(Blend::Additive);
    square(soft, {500, 100}).setColor({128, 255, 255});
    square(*scene, {700, 100});
    window.present();
    const int calm = window.drawCalls();
    expectColors({{{100, 100}, {128, 0, 127}},
                  {{300, 100}, {255, 0, 255}},
                  {{500, 100}, {128, 0, 0}},
                  {{700, 100}, RED},
                  {{300, 300}, BLUE}});
    // That frame covered the window more than six times over, so the soft layer was drawn apart and laid
    // over, and the layers below it were handed on once the first two were drawn. In software, what stood
    // still since the last frame was drawn into its picture, which was copied.
    EXPECT_EQ(window.drawCalls(), calm + (GetParam() == WindowOptions::Drawing::Software ? 1 : 3));
}

TEST_P(PixelTest, BusyFramesShareSoftPicturesAmongStripsAndLayThemOverInTurn) {
    for (int layer = 0; layer < 7; ++layer)
        scene->add<ColorLayer>(BLUE, CANVAS);
    const std::string halfWhite = picture("half.png", Image(100, 100, WHITE.withAlpha(128)));
    auto& soft = scene->add<SoftLayer>();
    // Two piles of a red square under a half clear white one. The first frame is calm, the second is drawn
    // in one strip, and the third puts the second pile into the next strip.
    for (const float x : {100.F, 500.F}) {
        square(soft, {x, 100});
        soft.add<Sprite>(resources, halfWhite).setPosition(x, 100);
    }
    square(*scene, {560, 100});
    window.present();
    window.present();
    const int whole = window.drawCalls();
    const Color pink{255, 128, 128};
    expectColors({{{100, 100}, pink}, {{500, 100}, pink}, {{300, 100}, BLUE}, {{580, 100}, RED}});
    if (GetParam() == WindowOptions::Drawing::Accelerated) {
        EXPECT_GT(window.drawCalls(), whole);
    }
}

TEST_P(PixelTest, AFrameCutShortInsideASoftLayerLeavesTheNextOneWhole) {
    for (int layer = 0; layer < 7; ++layer)
        scene->add<ColorLayer>(BLUE, CANVAS);
    auto& soft = scene->add<SoftLayer>();
    auto& faulty = soft.add<FaultyNode>();
    square(soft, {100, 100});
    square(*scene, {700, 1000});
    window.present();
    faulty.arm();
    window.present();
    EXPECT_EQ(log.count("faulty drawing"), 1);
    log.clear();
    expectColors({{{100, 100}, RED}, {{700, 1000}, RED}, {{600, 1000}, BLUE}, {{-10, 1000}, BLACK}});
}

TEST_P(PixelTest, PicturesThatAFrameMeetsFirstAreAllInIt) {
    // A picture whose header is whole but whose pixels are cut off is found to be damaged only when decoded.
    const std::string cut = picture("cut.png", Image(100, 100, BLUE));
    std::filesystem::resize_file(folder / cut, 40);
    auto& below = scene->add<ColorLayer>(Color{0, 255, 0}, Size(100, 100));
    below.setPosition(350, 500);
    square(*scene, {100, 500});
    scene->add<Sprite>(resources, cut).setPosition(400, 550);
    // Half clear, so that the colours that were decoded apart are seen to be blended as they should.
    scene->add<Sprite>(resources, picture("white.png", Image(100, 100, WHITE.withAlpha(128))))
        .setPosition(700, 500);
    // More than are decoded at once.
    constexpr std::array GREYS{60, 120, 180};
    for (std::size_t grey = 0; grey < GREYS.size(); ++grey) {
        const auto level = static_cast<std::uint8_t>(GREYS.at(grey));
        scene
            ->add<Sprite>(resources,
                          picture(fmt::format("grey{}.png", grey), Image(100, 100, {level, level, level})))
            .setPosition(200 + 200 * static_cast<float>(grey), 800);
    }
    expectColors({{{100, 500}, RED},
                  {{375, 525}, {0, 255, 0}},
                  {{700, 500}, {128, 128, 255}},
                  {{-10, 500}, BLACK},
                  {{200, 800}, {60, 60, 60}},
                  {{400, 800}, {120, 120, 120}},
                  {{600, 800}, {180, 180, 180}}});
    EXPECT_EQ(window.drawCalls(), 3 + static_cast<int>(GREYS.size()));
    EXPECT_EQ(log.count("cut.png"), 1);
    log.clear();
}

TEST_P(PixelTest, WhatStoodStillIsCopiedAndLooksAsIfItWereDrawn) {
    auto& faint = scene->add<Sprite>(resources, picture("white.png", Image(100, 100, WHITE.withAlpha(128))));
    faint.setPosition(300, 300);
    square(*scene, {500, 500});
    Sprite& top = square(*scene, {100, 100});
    const std::vector<std::tuple<const char*, std::function<void()>, Vec2, Color>> cases{
        {"nothing", [] {}, {300, 300}, {128, 128, 255}},
        {"the top one moved", [&] { top.setPosition(150, 100); }, {190, 100}, RED},
        {"one below tinted",
         [&] {
             faint.setColor({0, 255, 0});
         },
         {300, 300},
         {0, 128, 128}},
        {"one below hidden", [&] { faint.setVisible(false); }, {300, 300}, BLUE},
        {"one put under them all",
         [&] {
             square(scene->addAt(-1), {700, 700});
         },
         {700, 700},
         BLUE},
        {"one put over them all",
         [&] {
             square(scene->addAt(1), {700, 300});
         },
         {700, 300},
         RED},
        {"one below removed", [&] { scene->children().front()->removeFromParent(); }, {700, 700}, BLUE},
    };
    for (const auto& [what, change, point, color] : cases) {
        SCOPED_TRACE(what);
        change();
        // Drawn whole, then with what stood still since the frame before, which the third draws into its
        // picture (through OpenGL, reads into it from the output) and the fourth copies alone.
        const Image drawn = window.capture();
        for (int frame = 2; frame <= 4; ++frame) {
            const Image next = window.capture();
            EXPECT_TRUE(std::equal(drawn.data(), drawn.data() + drawn.width() * drawn.height(), next.data()))
                << "frame " << frame;
        }
        EXPECT_EQ(window.drawCalls(), 1);
        expectColors({{point, color}});
    }
}

TEST_P(PixelTest, APictureDecodedAtTheWindowsScaleKeepsItsFramesInPlace) {
    // Four squares of 50 pixels, in a sheet; the window shows half a pixel a point.
    Image squares(100, 100, RED);
    squares.paste(Image(50, 50, BLUE), 50, 0);
    squares.paste(Image(50, 50, WHITE), 0, 50);
    folder.write("squares.plist", R"(<plist><dict><key>texture</key><string>squares.png</string>
        <key>frames</key><dict><key>blue.png</key><dict>
        <key>x</key><integer>50</integer><key>y</key><integer>0</integer>
        <key>width</key><integer>50</integer><key>height</key><integer>50</integer>
        </dict></dict></dict></plist>)");
    picture("squares.png", squares);
    scene->add<Sprite>(resources, "blue.png").setScale(4).setPosition(300, 300);
    scene->add<Sprite>(resources, "squares.png").setScale(2).setPosition(600, 600);
    expectColors({{{300, 300}, BLUE},
                  {{220, 220}, BLUE},
                  {{380, 380}, BLUE},
                  {{560, 640}, RED},
                  {{640, 640}, BLUE},
                  {{560, 560}, WHITE},
                  {{640, 560}, RED}});
    const std::shared_ptr<Texture> texture = resources.picture("squares.png").texture;
    EXPECT_EQ(texture->decodedSize(), Size(50, 50));
    // Whoever reads its pixels gets them all.
    EXPECT_EQ(texture->pixels().width(), 100);
    EXPECT_EQ(texture->pixels().at(75, 25).b, 255);
}

INSTANTIATE_TEST_SUITE_P(Renderers, PixelTest,
                         testing::Values(WindowOptions::Drawing::Accelerated,
                                         WindowOptions::Drawing::Software),
                         [](const auto& run) {
                             return run.param == WindowOptions::Drawing::Software ? "Software"
                                                                                  : "Accelerated";
                         });

} // namespace
} // namespace quillomo
