/*
 * Registers the pictures of the store, the star rewards and the settings menu. Nearly all go
 * through fromMap, which turns an Opening and an optional list of taps into a staging: map first,
 * then the opening, then the taps in order. Entries that need another platform or a prepared save
 * pass HarnessOptions before the staging.
 */
#include "app/data/ItemId.h"
#include "app/modules/Navigation.h"
#include "app/scenes/map/GameHallScene.h"
#include "app/scenes/settings/MenuLayer.h"
#include "gallery/Gallery.h"

#include <utility>

namespace quillomo {

namespace {

constexpr double SETTLING_SECONDS = 0.6;

using Opening = std::function<void(Navigation&, Node& map)>;

/// Opens something over the map of a player with 38 stars, and then taps the pictures or texts.
Gallery::Staging fromMap(Opening open, std::vector<std::string> taps = {}) {
    // The staging runs long after fromMap has returned, so it owns both the opening and the taps.
    return [open = std::move(open), taps = std::move(taps)](AppHarness& app) {
        // Reaching level 20 leaves 19 levels behind, and two stars for each make the 38.
        app.reachLevel(20, 2);
        app.show<GameHallScene>();
        app.wait(SETTLING_SECONDS);
        open(app.services().navigation, app.scene());
        app.wait(SETTLING_SECONDS);
        for (const std::string& target : taps) {
            // The ending decides how a target is found: "confirm_tips.png" is looked up as a
            // picture, "兑换码" as a text on the screen. The wait after each tap lets a following tap
            // find what this one opened.
            if (target.ends_with(".png"))
                app.tapPicture(target);
            else
                app.tapText(target);
            app.wait(SETTLING_SECONDS);
        }
    };
}

// Adapts a tab to the shape of an Opening; the map is not needed, as the store opens without a
// parent node.
Opening store(StoreTab tab) {
    return [tab](Navigation& navigation, Node& /*map*/) { navigation.openStore(tab); };
}

void offerItem(Navigation& navigation, Node& /*map*/) {
    navigation.buyProp(ItemId::RAINBOW, {}, {});
}

void showStarRewards(Navigation& navigation, Node& map) {
    navigation.showStarRewards(map, {});
}

} // namespace

void addStoreScreens(Gallery& gallery) {
    const HarnessOptions android{.settings = {.platform = PlatformName::Android}};
    gallery.add("store-packages", fromMap(store(StoreTab::Packages)));
    gallery.add("store-coins", fromMap(store(StoreTab::Coins)));
    gallery.add("store-stamina", fromMap(store(StoreTab::Stamina)));
    gallery.add("store-items", fromMap(store(StoreTab::Items)));
    gallery.add("store-top-up", fromMap(store(StoreTab::Packages), {"我的钻石"}));
    gallery.add("store-confirm", fromMap(store(StoreTab::Packages), {"store_package_name2.png"}));
    gallery.add("store-item-for-money", android, fromMap(offerItem, {"confirm_tips.png"}));
    // A pointer to a member function fits Opening as well: std::function calls it on the
    // Navigation and passes the map as its argument. The method must therefore accept the map node
    // alone.
    gallery.add("store-novice-pack", fromMap(&Navigation::showNovicePack));
    gallery.add("store-novice-android", android, fromMap(&Navigation::showNovicePack));

    // The same star rewards are shown from an empty start in "stars-reached" and with this saved
    // count in the two entries after it.
    const HarnessOptions claimed{.save = R"({"StarReward": {"count": 4}})"};
    gallery.add("stars-reached", fromMap(showStarRewards));
    gallery.add("stars-short", claimed, fromMap(showStarRewards));
    gallery.add("stars-levels", claimed, fromMap(showStarRewards, {"star_getStarBtn.png"}));

    const HarnessOptions named{.save = R"({"GameName": "泡泡#3", "highestScore": 128450,
                                           "MenuOff": {"musicOff": false}})"};
    gallery.add("settings-menu", named, fromMap(&Navigation::showMenu));
    // This one does without fromMap, since it shows a dialog class directly and not through a
    // Navigation method.
    gallery.add("settings-record", named, [](AppHarness& app) {
        app.reachLevel(20);
        showDialog<MenuLayer2>(app.services());
        app.wait(SETTLING_SECONDS);
    });
    gallery.add("settings-android", android, fromMap(&Navigation::showMenu));
    gallery.add("settings-share", fromMap(&Navigation::showMenu, {"分享奖励"}));
    gallery.add("settings-redeem", fromMap(&Navigation::showMenu, {"兑换码"}));
    gallery.add("settings-about", fromMap(&Navigation::showMenu, {"关于我们"}));
}

} // namespace quillomo
