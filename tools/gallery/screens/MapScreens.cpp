/*
 * Registers screens of the map at various levels, at a closed gate and after a scroll. Each
 * staging writes the player's progress first and shows the map afterwards, so that the map is
 * built from that progress; taps and drags follow once the map has had time to build.
 */
#include "app/data/SaveViews.h"
#include "app/modules/Stamina.h"
#include "app/scenes/map/GameHallScene.h"
#include "app/scenes/map/GameMainScene.h"
#include "gallery/Gallery.h"

#include <string>

namespace quillomo {

namespace {

constexpr double BUILDING_SECONDS = 0.8;

// The hall map is the default; only "map-older" names another scene type.
template <typename Map = GameHallScene>
void showMapAt(AppHarness& app, int level, int stars = 3, const MapEntryParams& entry = {}) {
    app.reachLevel(level, stars);
    app.show<Map>(entry);
    app.wait(BUILDING_SECONDS);
}

// Drags on the map that is already up, so its callers show one first.
void climb(AppHarness& app) {
    app.drag({160, 900}, {160, 200}, 6);
    app.wait(3);
}

void showClosedGate(AppHarness& app) {
    app.reachLevel(30, 1);
    // Set after reachLevel, so that this value for section 30 is the one that stands when the map
    // is shown.
    SectionSave(app.dao()).set(30, 2);
    app.show<GameHallScene>();
    app.wait(BUILDING_SECONDS);
}

} // namespace

void addMapScreens(Gallery& gallery) {
    gallery.add("map-start", [](AppHarness& app) { showMapAt(app, 1); });
    gallery.add("map-unlock", [](AppHarness& app) {
        app.services().stamina.addMoreNum(-12);
        showMapAt(app, 12, 2, {.returnLv = 11, .showNext = true});
    });
    gallery.add("map-gate", showClosedGate);
    gallery.add("map-gate-bubble", [](AppHarness& app) {
        showClosedGate(app);
        // The order counts: the wait after the first tap lets the second picture appear before it
        // is tapped.
        for (const char* picture : {"unlock.png", "star_confirmBtn.png"}) {
            app.tapPicture(picture);
            app.wait(1.2);
        }
    });
    gallery.add("map-gate-clouds", [](AppHarness& app) {
        showClosedGate(app);
        climb(app);
    });
    gallery.add("map-summer", [](AppHarness& app) { showMapAt(app, 44); });
    gallery.add("map-autumn", [](AppHarness& app) { showMapAt(app, 74); });
    gallery.add("map-winter", [](AppHarness& app) {
        // The end lies half a day after the harness's own clock, so it is still ahead when the map
        // is shown.
        InfiniteSave(app.dao()).setEnd(localDateTime(app.clock.now() + SECONDS_PER_DAY / 2));
        showMapAt(app, 104);
    });
    gallery.add("map-top", [](AppHarness& app) {
        showMapAt(app, 120);
        climb(app);
    });
    gallery.add("map-older", [](AppHarness& app) { showMapAt<GameMainScene>(app, 18); });
}

} // namespace quillomo
