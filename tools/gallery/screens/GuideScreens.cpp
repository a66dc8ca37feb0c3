/*
 * Registers a screen for each listed tutorial guide, captured shortly after the guide has come up.
 * Guides that appear in play open their level directly, using the level number that the guide
 * table gives for the id. The others let the follower skip ahead and play on until the guide is
 * reached. Both ways run with the tutorial option on, which the options set at registration,
 * before the harness is built.
 */
#include "app/modules/GuideLayer.h"
#include "gallery/Gallery.h"
#include "support/GuideFollower.h"

#include <string>

namespace quillomo {
namespace {

// The name becomes the part of the screen's name after "guide-". The id both decides where to go
// and tells the follower when to stop.
struct Shot {
    const char* name;
    int id;
};

// The names are chosen for the command line and need not follow the constants: "hammer" stands for
// ADSORPTION and "same-color" for SAME_COLOR_BOMB.
constexpr Shot IN_PLAY[]{
    {"shift", guideId::SHIFT},
    {"turn", guideId::TURN},
    {"drop", guideId::DROP},
    {"first-match", guideId::FIRST_MATCH},
    {"first-target", guideId::FIRST_TARGET},
    {"bomb-panel", guideId::BOMB_PANEL},
    {"make-bomb", guideId::MAKE_BOMB},
    {"fire-bomb", guideId::FIRE_BOMB},
    {"target-score", guideId::TARGET_SCORE},
    {"bird", guideId::BIRD},
    {"range-bomb", guideId::RANGE_BOMB},
    {"range-bomb-cell", guideId::RANGE_BOMB_CELL},
    {"ice", guideId::ICE},
    {"hummingbird", guideId::HUMMINGBIRD},
    {"wood", guideId::WOOD},
    {"same-color", guideId::SAME_COLOR_BOMB},
    {"same-color-cell", guideId::SAME_COLOR_BOMB_CELL},
    {"stone", guideId::STONE},
    {"hammer", guideId::ADSORPTION},
    {"fuzzball", guideId::FUZZBALL},
    {"rainbow", guideId::RAINBOW},
    {"rainbow-cell", guideId::RAINBOW_CELL},
    {"reward-box", guideId::REWARD_BOX},
    {"diamond", guideId::DIAMOND},
};

/// These are reached from the map, some by winning their level.
constexpr Shot AROUND_PLAY[]{
    {"first-level", guideId::FIRST_LEVEL},       {"start-button", guideId::START_BUTTON},
    {"step-boost", guideId::STEP_BOOST},         {"pet-gift", guideId::PET_GIFT},
    {"pet-return", guideId::PET_RETURN},         {"pets-button", guideId::PETS_BUTTON},
    {"pet-fight", guideId::PET_FIGHT},           {"pet-grow", guideId::PET_GROW},
    {"pet-level-up", guideId::PET_LEVEL_UP},     {"pet-skill", guideId::PET_SKILL},
    {"extreme-key", guideId::EXTREME_KEY},       {"extreme-return", guideId::EXTREME_RETURN},
    {"extreme-button", guideId::EXTREME_BUTTON},
};

} // namespace

void addGuideScreens(Gallery& gallery) {
    for (const Shot& shot : IN_PLAY) {
        gallery.add(std::string("guide-") + shot.name, {.tutorial = true}, [id = shot.id](AppHarness& app) {
            // An entry in IN_PLAY needs a level in the guide table. If there is none, value()
            // throws, and this screen fails without stopping the others.
            const int level = app.services().guide.getTableCheckPoint(id).value();
            // Progress is set before the level is opened, so that the level starts with it in
            // place.
            app.reachLevel(level);
            PlayDriver(app).open({.level = level});
            GuideFollower(app).playUntilGuide(id);
            // FIRST_TARGET is given 2 seconds before the capture, the other guides 0.4.
            app.wait(id == guideId::FIRST_TARGET ? 2 : 0.4);
        });
    }
    for (const Shot& shot : AROUND_PLAY) {
        // The name is joined at registration and the id is copied into the staging, so nothing
        // refers back to the loop's variable when the screen is finally drawn.
        gallery.add(std::string("guide-") + shot.name, {.tutorial = true}, [id = shot.id](AppHarness& app) {
            GuideFollower player(app);
            // The skip comes first and uses the same follower; playUntilGuide then continues from
            // where it left off.
            player.skipToLevelOf(id);
            player.playUntilGuide(id);
            app.wait(0.6);
        });
    }
}

} // namespace quillomo
