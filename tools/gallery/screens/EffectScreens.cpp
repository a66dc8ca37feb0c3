/*
 * Registers screens that show effects as film strips, and one that shows a shattered sprite with
 * lightning. The numbered pages divide the effect table by id: when such a page is staged, it
 * collects the names of the rows in its range and passes them on to be shown as strips. Two
 * further screens give their names directly instead of reading them from the table.
 */
#include "app/data/EffectTables.h"
#include "app/modules/TableLoader.h"
#include "app/ui/effects/SpecialEffect.h"
#include "filmstrip/FilmStrip.h"
#include "gallery/Gallery.h"
#include "platform/animation/LightningBolt.h"
#include "platform/animation/ShatterSprite.h"
#include "platform/nodes/ColorLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace quillomo {
namespace {

constexpr int FRAMES = 7;
/// A page of film strips shows the rows from its id up to that of the next page.
constexpr std::array PAGE_IDS{0,    1018, 1026, 1032, 1039, 1041, 2000, 2003, 2008,
                              2014, 2019, 3000, 3011, 4000, 4007, 5000, 9999};

// Adds the rows in the order of the names. A strip that fits the screen at scale 1 stays as it is.
void showStrips(AppHarness& app, const std::vector<std::string>& names) {
    const Size screen = app.scene().size();
    const auto addStrip = [&](float scale) -> FilmStrip& {
        auto& strip = app.scene().add<FilmStrip>(
            app.services().resources, app.services().effects.loader().library(), screen.width, FRAMES);
        strip.setScale(scale).setY(screen.height);
        for (const std::string& name : names)
            strip.addRows(name);
        return strip;
    };
    // Free particles would not shrink with a finished strip, so one that is too tall is built anew.
    if (FilmStrip& strip = addStrip(1); strip.height() > screen.height) {
        strip.removeFromParent();
        addStrip(screen.height / strip.height());
    }
}

// The range is half open: with 0 and 1018, a row with id 1018 is left out and belongs to the next
// page. Several rows may share a name, which is listed once, at the place where it first turns up.
// A range without rows gives an empty list.
std::vector<std::string> namesOfRows(AppHarness& app, int firstId, int endId) {
    std::vector<std::string> names;
    for (const auto& [id, row] : app.services().tables.get<EffectTables>().effect) {
        if (id >= firstId && id < endId && std::ranges::find(names, row.name) == names.end())
            names.push_back(row.name);
    }
    return names;
}

void showShatterAndBolts(AppHarness& app) {
    Node& scene = app.scene();
    const Size screen = scene.size();
    scene.add<GradientLayer>(Color::hex(0x7fa4c4), Color::hex(0x4d7a66), screen);
    scene.add<ShatterSprite>(app.services().resources, "battle/ShilaimuBoss_big.png", 10, 4)
        .setPosition(screen.at(0.5F, 0.7F));
    // Consecutive points are joined, so these four make three bolts, each beginning where the one
    // before it ended.
    const std::array chain{screen.at(0.2F, 0.35F), screen.at(0.8F, 0.32F), screen.at(0.73F, 0.29F),
                           screen.at(0.3F, 0.1F)};
    for (std::size_t i = 1; i < chain.size(); ++i)
        scene.add<LightningBolt>(chain.at(i - 1), chain.at(i), 1);
    // Takes a step once everything has been added, so the capture does not come straight after the
    // nodes are made.
    app.step();
}

} // namespace

void addEffectScreens(Gallery& gallery) {
    // Starts at 1 because a page needs the id before its own as its lower bound. The 17 ids make
    // 16 pages, effects-01 to effects-16, and the last id serves only as an end: a row with id
    // 9999 would not be shown.
    for (std::size_t page = 1; page < PAGE_IDS.size(); ++page) {
        // The names are looked up inside the staging because the table belongs to the services of
        // the app, which is not there yet at registration. The page number is copied, as the loop
        // variable will be gone by then.
        gallery.add(fmt::format("effects-{:02}", page), [page](AppHarness& app) {
            showStrips(app, namesOfRows(app, PAGE_IDS.at(page - 1), PAGE_IDS.at(page)));
        });
    }
    gallery.add("effects-pets", [](AppHarness& app) { showStrips(app, {"petSkeleton"}); });
    gallery.add("effects-trails", [](AppHarness& app) {
        showStrips(app, {"test1.plist", "WinRewardTime.plist", "rollBgEffect_1.plist"});
    });
    gallery.add("effects-shatter", showShatterAndBolts);
}

} // namespace quillomo
