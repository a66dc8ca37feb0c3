/*
 * Builds a level's button from its saved state: above 0 gives the passed picture and as many
 * stars, up to three. The floating and the pulse ring are endless actions that the owner adds
 * where they are wanted. The look and the stars can be changed separately afterwards.
 */
#include "app/scenes/map/LevelButton.h"

#include "app/modules/Services.h"
#include "app/rules/Dice.h"
#include "app/scenes/map/MapLayout.h"
#include "app/scenes/map/MapProfile.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <array>
#include <string>
#include <utility>

namespace quillomo {

namespace {

constexpr std::array<Vec2, 3> STAR_PLACES{{{-30, 30}, {0, 48}, {30, 30}}};
constexpr int STAR_DEPTH = 3;
// The moves add up to zero both ways, so each round ends where it began. Without that the endless
// loop would carry the button off its place.
constexpr std::array<Vec2, 5> FLOAT_MOVES{{{10, 15}, {-15, -15}, {10, 8}, {10, -13}, {-15, 5}}};
constexpr int SHORTEST_MOVE_TENTHS = 30;
constexpr int LONGEST_MOVE_TENTHS = 40;
constexpr Vec2 RING_OFFSET{-5, -1};
constexpr float RING_FAINTEST = 150;
constexpr float NUMBER_SCALE = 0.9F;
constexpr float LONG_NUMBER_SCALE = 0.7F;
constexpr int FIRST_LONG_NUMBER = 100;
/// A finger that has moved further is dragging the map.
constexpr float DRAG_TOLERANCE = 20;

const char* pictureOf(bool passed) {
    return passed ? "main_level_bt_bg.png" : "main_level_bt_bg_1.png";
}

} // namespace

LevelButton::LevelButton(Services& services, int level, int state)
    : Button(services.resources, pictureOf(state > 0)), services_(services), level_(level) {
    // Touches aren't swallowed, so the map can also be dragged by a finger that lands on a button.
    makePushButton(services, *this, {.swallow = false});
    setDragTolerance(DRAG_TOLERANCE);
    setPosition(LevelBt(level, screenSize(services).width));
    // Three digits need the smaller scale: 99 is drawn at 0.9 and 100 at 0.7.
    creBitmapLabel(services, *this, std::to_string(level), "section_num1.fnt")
        .setScale(level < FIRST_LONG_NUMBER ? NUMBER_SCALE : LONG_NUMBER_SCALE);

    for (const Vec2 place : STAR_PLACES) {
        // `std::cmp_greater_equal` keeps a negative state from turning into a huge unsigned
        // number, which would give all three stars. A state of 2 stops after the second place.
        if (std::cmp_greater_equal(stars_.size(), state))
            break;
        const std::string picture = "main_star_" + std::to_string(stars_.size() + 1) + ".png";
        stars_.push_back(&creSprite(services, *this, picture, place, STAR_DEPTH));
    }
}

void LevelButton::startFloating() {
    const float sign = services_.dice.myRandomRange(1, 2) == 2 ? 1 : -1;
    std::vector<Action> moves;
    for (const Vec2 move : FLOAT_MOVES) {
        // Drawn once for each move, from 3.0 to 4.0 seconds, and then repeated in every round.
        // With the random sign this keeps neighbouring buttons from moving alike.
        const int tenths = services_.dice.myRandomRange(SHORTEST_MOVE_TENTHS, LONGEST_MOVE_TENTHS);
        moves.push_back(act::moveBy(tenths / 10.0, move * sign));
    }
    runAction(act::forever(act::sequence(std::move(moves))));
}

Sprite& LevelButton::addPulseRing(const MapProfile& profile) {
    Sprite& ring = creSprite(services_, *this, "main_level_bt_bg_bg.png", RING_OFFSET);
    // The ring grows and fades for a second, then snaps back in 0.1. On the newer map its scale
    // runs between 0.95 and 1.05.
    ring.runAction(act::forever(
        act::sequence({act::parallel({act::scaleTo(1, profile.ringLargest), act::fadeTo(1, RING_FAINTEST)}),
                       act::parallel({act::scaleTo(0.1, profile.ringSmallest), act::fadeIn(0.1)})})));
    return ring;
}

void LevelButton::setPassedLook(bool passed) {
    face().setPicture(pictureOf(passed));
}

void LevelButton::hideStars() {
    // Scaling to 0 leaves the sprites in place, so the pointers from `stars()` stay usable for
    // showing them again.
    for (Sprite* star : stars_)
        star->setScale(0);
}

} // namespace quillomo
