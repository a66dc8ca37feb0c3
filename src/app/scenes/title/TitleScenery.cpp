/*
 * Builds the title's backdrop once, in its constructor, and leaves all movement to repeating
 * actions and skeleton animations. The parts are added from the back to the front, so the order of
 * the calls there decides what covers what. Floaters and pets come from tables whose positions
 * count from the middle of the bottom edge, which keeps the group centred on a screen of any
 * width.
 */
#include "app/scenes/title/TitleScenery.h"

#include "app/modules/Services.h"
#include "app/ui/Layout.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

#include <array>

namespace quillomo {

namespace {

constexpr float LOGO_HEIGHT = 0.85F;
constexpr float LOGO_SHARE_OF_WIDTH = 0.94F;

/// A picture or an animation, placed from the middle of the screen's bottom edge.
struct Figure {
    const char* name;
    Vec2 at;
    float scale;
    float tilt = 0;
};

constexpr std::array<Figure, 12> FLOATERS{{
    {"title_red.png", {-246, 612}, 0.72F, -16},
    {"title_orange.png", {-160, 700}, 0.8F, -10},
    {"title_yellow.png", {-56, 748}, 0.88F, -4},
    {"title_green.png", {56, 748}, 0.88F, 4},
    {"title_blue.png", {160, 700}, 0.8F, 10},
    {"title_purple.png", {246, 612}, 0.72F, 16},
    {"title_bird.png", {-110, 600}, 0.66F, -12},
    {"title_bird.png", {122, 590}, 0.54F, 14},
    {"title_bubble.png", {-196, 806}, 0.44F},
    {"title_bubble.png", {214, 800}, 0.6F},
    {"title_bubble.png", {20, 640}, 0.36F},
    {"title_bubble.png", {272, 850}, 0.28F},
}};

/// From the back to the front.
constexpr std::array<Figure, 5> PETS{{
    {"pet_4", {-236, 400}, 0.68F},
    {"pet_5", {232, 400}, 0.68F},
    {"pet_2", {-136, 370}, 0.8F},
    {"pet_3", {140, 370}, 0.8F},
    {"pet_1", {0, 364}, 1.02F},
}};
// Measured inside the pet's own node, so it scales with the pet: 102 below the middle for `pet_1`,
// 68 for `pet_4`.
constexpr Vec2 PET_FEET{0, -100};

constexpr Vec2 BOB{0, 12};
constexpr double BOB_SECONDS = 1.3;
/// Sets neighbours out of step with each other.
constexpr double STAGGER = 0.11;

} // namespace

TitleScenery::TitleScenery(Services& services) : services_(services) {
    creBackground(services, *this, "gameStateBg.png");
    addFloaters();
    addPets();
    addLogo();
}

void TitleScenery::addFloaters() {
    double seconds = BOB_SECONDS;
    for (const auto& [picture, at, scale, tilt] : FLOATERS) {
        // The second move undoes the first, so a floater does not drift however often the pair
        // repeats.
        const Action bob = act::sequence({act::moveBy(seconds, BOB), act::moveBy(seconds, -BOB)});
        creSprite(services_, *this, picture, screenSize(services_).at(0.5F, 0) + at)
            .setScale(scale)
            .setRotation(tilt)
            .runAction(act::forever(bob.eased(Ease::SineInOut)));
        // The first floater takes 1.3 seconds each way and the twelfth 2.51, so they drift apart
        // although all start together.
        seconds += STAGGER;
    }
}

void TitleScenery::addPets() {
    double speed = 1;
    for (const Figure& pet : PETS) {
        // The spot carries position and scale for both shade and pet. The shade is added first so
        // that the pet stands on top of it.
        Node& spot = add().setPosition(screenSize(services_).at(0.5F, 0) + pet.at).setScale(pet.scale);
        creSprite(services_, spot, "title_shade.png", PET_FEET);
        services_.effects.quickSkeleton(spot, pet.name).setTimeScale(speed);
        // The pets play at 1, 0.945, 0.89, 0.835 and 0.78 of full speed, the front one slowest.
        speed -= STAGGER / 2;
    }
}

void TitleScenery::addLogo() {
    const Size screen = screenSize(services_);
    Sprite& logo = creSprite(services_, *this, "logo-Quillomo.png", screen.at(0.5F, LOGO_HEIGHT));
    // A logo that is already narrow enough keeps its size; it is not enlarged.
    shrinkToWidth(logo, screen.width * LOGO_SHARE_OF_WIDTH);
    // As a child of the logo the animation shrinks with it, so its place is given in the logo's
    // unscaled size.
    services_.effects.quickSkeleton(logo, "startScene", logo.size().centre());
}

} // namespace quillomo
