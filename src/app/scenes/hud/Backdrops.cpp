/*
 * Builds the moving scenery behind the field out of looping pictures, glows and particles. Both
 * entry points add one node to the scene at a shared depth and hang their lasting parts on it, so
 * removing that node stops them. The rolling version also counts steps to launch stars, which
 * belong to the scene and remove themselves.
 */
#include "app/scenes/hud/Backdrops.h"

#include "app/modules/Services.h"
#include "app/rules/Dice.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

namespace quillomo {
namespace {

using namespace act;

constexpr int BACKDROP_DEPTH = 6;
constexpr float PLAY_COLUMN_WIDTH = 640;
constexpr float SPARKLE_MARGIN = 96;
constexpr float ROLL_PER_FRAME = 5;
constexpr float ROLL_OVERLAP = 10;
constexpr int FRAMES_BETWEEN_STARS = 75;

/// The side glows. A wide screen is masked beside the play column, so they stand at that column's edges.
void openEffect(Services& services, Node& parent) {
    // The feet stand 320 to each side of the centre: on a screen 1136 wide, at 248 and 888.
    for (const float side : {-1.0F, 1.0F}) {
        const Vec2 foot(screenCentre(services).x + side * PLAY_COLUMN_WIDTH / 2, 0);
        Node& glow = services.effects.createSkeletonEffect(
            {.target = parent, .id = effectId::SIDE_GLOW, .position = foot});
        // The right glow gets a negative x scale, which mirrors the left one.
        glow.setScale(-side * glow.scale().x, glow.scale().y);
    }
}

// Two copies start one period apart and take turns. With a period of 1000, a copy at -1000 jumps
// to 1000 while the other moves from 0 to -5. They are then 1005 apart, and the overlap of 10
// hides the extra 5.
void addRollingPicture(Services& services, Node& parent, float place) {
    Node& picture = creSprite(services, parent, "rollgameBG.png").setAnchor(anchors::BOTTOM_LEFT);
    const float period = picture.size().height - ROLL_OVERLAP;
    picture.setY(place * period).everyStep([&picture, period] {
        const float y = picture.position().y;
        picture.setY(y <= -period ? period : y - ROLL_PER_FRAME);
    });
}

// The particles and the picture share a start and a flight, so they rise together. On a screen 960
// high they climb 1440 in 5 seconds, from -100 to 1340, and are removed there. As children of the
// scene, stars in flight outlast the backdrop.
void launchStar(Services& services, Node& scene) {
    const Size screen = screenSize(services);
    const Vec2 from(services.dice.myRandomRange(100, static_cast<int>(screen.width) - 200), -100);
    const Action flight =
        sequence({parallel({rotateBy(3.5, 360), moveBy(5, screen.at(0, 1.5F))}), removeSelf()});
    services.effects.quickParticle(scene, "rollBgEffect_1.plist", from, BACKDROP_DEPTH).runAction(flight);
    creSprite(services, scene, "rollBgEffect.png", from, BACKDROP_DEPTH).setScale(2).runAction(flight);
}

} // namespace

void addRewardBackdrop(Services& services, Node& scene) {
    Node& backdrop = scene.addAt(BACKDROP_DEPTH);
    openEffect(services, backdrop);
    const Size screen = screenSize(services);
    for (const float x : {SPARKLE_MARGIN, screen.width - SPARKLE_MARGIN})
        services.effects.createParticle(
            {.target = backdrop, .id = effectId::SIDE_SPARKLES, .position = {x, screen.height / 2}});
}

Node& addRollingBackground(Services& services, Node& scene) {
    Node& backdrop = scene.addAt(BACKDROP_DEPTH);
    addRollingPicture(services, backdrop, 0);
    addRollingPicture(services, backdrop, 1);
    openEffect(services, backdrop);
    // The counter lives in the closure. It starts at 0, so the first star flies on the first step
    // and the next one 75 steps later.
    backdrop.everyStep([&services, &scene, frame = 0]() mutable {
        if (frame++ % FRAMES_BETWEEN_STARS == 0)
            launchStar(services, scene);
    });
    return backdrop;
}

} // namespace quillomo
