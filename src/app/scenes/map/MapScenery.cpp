/*
 * Fills the background layers and moves each by its own share of the scroll. The layers are
 * created first, with their pieces waiting in lists, and addNextPieces() then takes at most one
 * piece per layer in a call. The older map repeats that to the end inside the constructor, the
 * newer one once per step until nothing is left. follow() needs just the node and the ratio, so it
 * works while pieces are still being added.
 */
#include "app/scenes/map/MapScenery.h"

#include "app/ui/myTool.h"
#include "config.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillomo {

namespace {

constexpr float SCREEN_HEIGHT = config::CONFIG_SCREEN_HEIGHT;
constexpr float OLDER_SKY_BAND = 1280;
constexpr Color SKY_BLUE = Color::hex(0x62c4f8);
constexpr Color SKY_GREEN = Color::hex(0xd4f8d8);
constexpr Vec2 BIRD_PLACE{-250, 650};
/// On a narrow screen the bird keeps this far from the left edge, clear of the column of buttons.
constexpr float BIRD_MIN_FROM_LEFT = 134;

/// The light of summer, autumn and winter, by height in the layer of floating things.
constexpr std::array<std::pair<float, Color>, 9> SEASON_LIGHT{{
    {1500, Color::hex(0x38b0f8).withAlpha(0)},
    {2500, Color::hex(0x30b4f4).withAlpha(220)},
    {3400, Color::hex(0x90e8f0).withAlpha(220)},
    {4000, Color::hex(0xfff4c0).withAlpha(235)},
    {4800, Color::hex(0xffbc74).withAlpha(240)},
    {5500, Color::hex(0xffa8ac).withAlpha(240)},
    {6200, Color::hex(0xb4a0f4).withAlpha(235)},
    {7300, Color::hex(0x6878e0).withAlpha(235)},
    {8800, Color::hex(0x3838a0).withAlpha(240)},
}};

struct Parallax {
    float sky;
    float clouds;
    float mountains;
    float floating;
    float front;
};

/// On the newer map every layer reaches its top together with the levels.
Parallax parallaxOf(MapKind kind, float scrollRange) {
    if (kind == MapKind::Older) {
        constexpr float UNIT = OLDER_SKY_BAND / 13000;
        return {UNIT, 3.5F * UNIT, 3 * UNIT, 6.5F * UNIT, 6.5F * UNIT};
    }
    // While the levels cover scrollRange, a layer has to move by its height less one screen. The
    // clouds, taken as 4600 high, move by 4600 - SCREEN_HEIGHT, which brings height 4600 to the
    // top of the screen. scrollRange must not be zero.
    const auto ratio = [scrollRange](float height) { return (height - SCREEN_HEIGHT) / scrollRange; };
    return {ratio(2 * SCREEN_HEIGHT), ratio(4600), ratio(4400), ratio(8500), ratio(5000)};
}

} // namespace

MapScenery::MapScenery(Services& services, MapKind kind, float scrollRange) : services_(services) {
    // With the node on the centre line, x counts from mid-screen in the layers, as the piece lists
    // expect.
    setSize(screenSize(services)).setX(size().width / 2);
    const Parallax parallax = parallaxOf(kind, scrollRange);
    addSky(addLayer(parallax.sky), kind == MapKind::Older ? OLDER_SKY_BAND : SCREEN_HEIGHT);
    addSeasonLight(addLayer(parallax.floating));
    addLayer(parallax.clouds, cloudPieces());
    addLayer(parallax.mountains, mountainPieces(kind));
    addLayer(parallax.floating, floatingPieces(kind));
    addFloor(addLayer(parallax.front));

    if (kind == MapKind::Older) {
        while (addNextPieces()) {
        }
        return;
    }
    // The longest list has 26 floating pieces, so the 27th step adds nothing and stops the task.
    building_ = everyStep([this] {
        if (!addNextPieces())
            building_.stop();
    });
}

void MapScenery::follow(float scrollPosition) {
    for (const Layer& layer : layers_)
        layer.node->setY(scrollPosition * layer.ratio);
}

Node& MapScenery::addLayer(float ratio, SceneryList pieces) {
    layers_.push_back({&add(), ratio, std::move(pieces)});
    return *layers_.back().node;
}

void MapScenery::addSky(Node& layer, float bandHeight) {
    const Size band{size().width, bandHeight};
    layer.add<GradientLayer>(SKY_BLUE, SKY_GREEN, band).setAnchor(anchors::BOTTOM);
    // Both bands are blue where they meet, so no edge shows. On the newer map they are two screens
    // high together, the height that parallaxOf() reckons with.
    layer.add<GradientLayer>(SKY_GREEN, SKY_BLUE, band).setAnchor(anchors::BOTTOM).setY(bandHeight);
}

void MapScenery::addSeasonLight(Node& layer) {
    // Nine stops give eight bands, and neighbours share a stop, so the colours run on without a
    // break. The first band spans 1500 to 2500 and goes from alpha 0 at its foot to 220 at its
    // top.
    for (std::size_t upper = 1; upper < SEASON_LIGHT.size(); ++upper) {
        const auto& [foot, footColor] = SEASON_LIGHT[upper - 1];
        const auto& [top, topColor] = SEASON_LIGHT[upper];
        layer.add<GradientLayer>(topColor, footColor, Size(size().width, top - foot))
            .setAnchor(anchors::BOTTOM)
            .setY(foot);
    }
}

void MapScenery::addFloor(Node& layer) {
    Sprite& floor = creSprite(services_, layer, "main_di_bg.png");
    floor.setAnchor(anchors::BOTTOM).setScale(size().width / floor.size().width);
    // At a width of 720 the limit is 134 - 360 = -226, so the bird moves in from -250. From a
    // width of 768 upward it stays at -250.
    const Vec2 bird{std::max(BIRD_PLACE.x, BIRD_MIN_FROM_LEFT - size().width / 2), BIRD_PLACE.y};
    creSprite(services_, layer, "main_qian_bird.png", bird);
}

bool MapScenery::addNextPieces() {
    bool added = false;
    for (Layer& layer : layers_) {
        if (layer.built == layer.pieces.size())
            continue;
        const SceneryPiece& piece = layer.pieces[layer.built++];
        Sprite& sprite = creSprite(services_, *layer.node, piece.picture, piece.at);
        sprite.setFlipped(piece.mirrored);
        sprite.setScale(piece.scale);
        added = true;
    }
    return added;
}

} // namespace quillomo
