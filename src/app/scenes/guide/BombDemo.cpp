/*
 * Shows a small still field behind a window shape, with a bomb on one ball and a dark layer on top
 * that waits for a press. The press hides that layer, starts the blast effect at once, blinks the
 * balls the bomb would take after a short delay, and then brings the layer back so that the demo
 * can run again. The balls stay in balls_ throughout and merely fade, so nothing has to be rebuilt
 * between runs.
 */
#include "app/scenes/guide/BombDemo.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/PlayLayers.h"
#include "app/ui/Aim.h"
#include "app/ui/Layout.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <array>
#include <cmath>

namespace quillomo {
namespace {

constexpr const char* WINDOW = "guide_more_bg.png";
constexpr float WINDOW_THRESHOLD = 0.99F;
constexpr float FIELD_SCALE = 0.7F;
constexpr Vec2 FIELD_OFFSET{0, 10};
constexpr float BLAST_SCALE = 1.65F;
constexpr int RAY_SOUND = 2017;
constexpr double RAY_SOUND_DELAY = 0.3;
constexpr double CLEAR_DELAY = 0.2;
constexpr double CLEAR_SECONDS = 1.1;

constexpr ElementId Y = ElementId::YellowBall;
constexpr ElementId B = ElementId::BlueBall;
constexpr ElementId P = ElementId::PurpleBall;
constexpr ElementId R = ElementId::RedBall;

/// Each column from the floor up.
constexpr std::array<std::array<ElementId, 3>, 7> COLUMNS{
    {{P, R, P}, {Y, B, B}, {B, Y, R}, {Y, B, P}, {R, Y, B}, {R, B, P}, {Y, B, P}}};
constexpr Cell BOMB_CELL{4, 2};

ElementId colorAt(Cell cell) {
    // Cells count from 1 and the table from 0: the bomb's cell {4, 2} reads the second entry of
    // the fourth column, a blue ball.
    return COLUMNS.at(cell.nColumn - 1).at(cell.nHeight - 1);
}

Vec2 placeOf(Cell cell) {
    return cellPosition(cell) - cellPosition(BOMB_CELL);
}

Action blink(double outSeconds, double inSeconds) {
    return act::sequence({act::fadeOut(outSeconds), act::delay(0.5), act::fadeIn(inSeconds)});
}

} // namespace

// playLayer_ takes the size of background_, so background_ must stay declared before it;
// ballLayer_ is added between them, under the dark layer.
BombDemo::BombDemo(Services& services, BombType bomb)
    : StencilClip(WINDOW_THRESHOLD, false), services_(services), bomb_(bomb),
      background_(creSprite(services, *this, WINDOW)),
      ballLayer_(add().setScale(FIELD_SCALE).setPosition(FIELD_OFFSET)),
      playLayer_(add<ColorLayer>(Color{0, 0, 0, 110}, background_.size())) {
    creSprite(services, stencil(), WINDOW);
    addBalls();
    addPlayLayer();
}

void BombDemo::addBalls() {
    for (int column = 1; column <= std::ssize(COLUMNS); ++column) {
        for (int height = 1; height <= std::ssize(COLUMNS.front()); ++height) {
            const Cell cell{column, height};
            balls_[cell] = &createStillElement(services_, ballLayer_, colorAt(cell), placeOf(cell),
                                               cell == BOMB_CELL ? 1 : 0);
        }
    }
    createBombEffect(services_, *balls_.at(BOMB_CELL), bomb_);
}

void BombDemo::addPlayLayer() {
    const Vec2 centre = playLayer_.size().centre();
    creSprite(services_, playLayer_, "guide_playAi.png", centre);
    // Shifted by half its size, the layer is centred on the window like the balls.
    playLayer_.setPosition(-centre).setTouchHandler([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began)
            play();
        return true;
    });
}

void BombDemo::play() {
    playLayer_.setVisible(false);
    playBlast();
    after(CLEAR_DELAY, [this] { clearBalls(); });
    after(CLEAR_DELAY + CLEAR_SECONDS, [this] { playLayer_.setVisible(true); });
}

void BombDemo::playBlast() {
    const auto blast = [this](int id) -> Node& {
        return services_.effects.createSkeletonEffect(
            {.target = ballLayer_, .id = id, .z = 2, .autoRemove = true});
    };
    switch (bomb_) {
    case BombType::Range:
        blast(effectId::RANGE_BLAST).setScale(BLAST_SCALE);
        break;
    case BombType::Column:
        blast(effectId::COLUMN_BLAST).setScale(BLAST_SCALE);
        break;
    case BombType::Row:
        blast(effectId::ROW_BLAST).setRotation(180);
        blast(effectId::ROW_BLAST).setY(-20);
        break;
    case BombType::SameColor:
        services_.sound.play(RAY_SOUND, RAY_SOUND_DELAY);
        break;
    }
}

void BombDemo::clearBalls() {
    // addBalls() put this effect on the bomb's ball, so the pointer is not tested.
    bombEffectOf(*balls_.at(BOMB_CELL))->runAction(blink(0.1, 0.6));
    for (const auto& [cell, ball] : balls_) {
        if (!vanishes(cell))
            continue;
        ball->runAction(blink(0.2, 0.4));
        if (bomb_ == BombType::SameColor && cell != BOMB_CELL)
            sendRay(placeOf(cell));
    }
}

void BombDemo::sendRay(Vec2 to) {
    // The ray starts at the bomb, flies for 0.4 seconds, fades for 0.2 and removes itself, well
    // before the dark layer returns.
    creSprite(services_, ballLayer_, "tongseEffect.png", {}, 2)
        .setRotation(PointSwapRotate(to, {0, 0}))
        .runAction(act::sequence({act::moveTo(0.4, to), act::fadeOut(0.2), act::removeSelf()}));
}

bool BombDemo::vanishes(Cell cell) const {
    switch (bomb_) {
    case BombType::Range:
        return std::hypot(placeOf(cell).x, placeOf(cell).y) < 1.5F * Y_DIS;
    case BombType::Column:
        return cell.nColumn == BOMB_CELL.nColumn;
    case BombType::Row:
        return cell.nHeight == BOMB_CELL.nHeight;
    case BombType::SameColor:
        break;
    }
    // The bomb's own cell matches too; in this table six other blue balls go with it, and each
    // gets a ray.
    return colorAt(cell) == colorAt(BOMB_CELL);
}

} // namespace quillomo
