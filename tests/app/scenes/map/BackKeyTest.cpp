#include "app/modules/Navigation.h"
#include "app/scenes/map/LevelButton.h"
#include "app/scenes/map/LevelPath.h"
#include "app/scenes/map/MapFixture.h"
#include "app/scenes/store/StoreScene.h"
#include "app/ui/Popup.h"

#include <functional>
#include <string>
#include <vector>

namespace quillomo {
namespace {

/// The windows on screen, counted through the scenes that stand.
int windowsOnScreen(const AppHarness& app) {
    const std::function<int(const Node&)> count = [&count](const Node& node) {
        int found = dynamic_cast<const Popup*>(&node) != nullptr ? 1 : 0;
        for (const auto& child : node.children())
            found += count(*child);
        return found;
    };
    return count(app.scene()) + (app.find<StoreScene>() != nullptr ? 1 : 0);
}

/// "#12" is the button of level 12, "+top-up" and "+top-up at once" open the diamond top-up with and without
/// its motion (the pre-level window covers the map's diamond bar), anything else a picture or a text.
void take(MapApp& app, const std::string& step) {
    if (step.starts_with('#'))
        app.tap(*app.find<GameHallScene>()->path().button(std::stoi(step.substr(1))));
    else if (step.starts_with('+'))
        app.services().navigation.showDiamondTopUp(StockPlaces::Map, step == "+top-up");
    else if (step.ends_with(".png"))
        app.tapPicture(step);
    else
        app.tapText(step);
    app.wait(0.6);
}

struct Route {
    const char* save;
    /// Opens this level, and gives those before it two stars.
    int level;
    std::vector<std::string> steps;
    /// Windows left standing when the route has been taken.
    int windows;
};

const std::vector<Route> ROUTES{
    {R"({"StarReward": {"count": 4}})",
     20,
     {"main_starGift.png", "star_getStarBtn.png", "star_challengeBtn.png", "com_closeBtn.png"},
     1},
    {R"({"isFirstAp": 1, "Resource": {"ap": 2, "coin": 2700, "diamond": 60}})",
     13,
     {"#12", "ready_startBtn.png", "立即补充", "store_closeBtn.png"},
     1},
    {"", 13, {"#12", "+top-up", "com_closeBtn.png"}, 1},
    {"", 13, {"#12", "+top-up at once", "com_closeBtn.png"}, 1},
    {"", 3, {"main_7Day.png", "task_success.png"}, 2},
    {"", 13, {"#12", "ready_ruleDescBtn.png"}, 2},
    {"", 13, {"main_menu.png", "关于我们"}, 2},
};

TEST(MapBackKey, ClosesTheWindowsOneByOneAndQuitsOnlyFromTheBareMap) {
    for (const Route& route : ROUTES) {
        std::string way;
        for (const std::string& step : route.steps)
            way += step + " ";
        SCOPED_TRACE(way);
        MapApp app({.save = route.save});
        app.reachLevel(route.level, 2);
        app.openMap();
        for (const std::string& step : route.steps)
            take(app, step);
        if (windowsOnScreen(app) != route.windows) {
            ADD_FAILURE() << windowsOnScreen(app) << " windows on screen";
            continue;
        }

        for (int left = route.windows - 1; left >= 0; --left) {
            app.pressBack();
            app.wait(0.6);
            EXPECT_FALSE(app.director().isQuitRequested());
            EXPECT_EQ(windowsOnScreen(app), left);
        }
        app.pressBack();
        EXPECT_TRUE(app.director().isQuitRequested());
    }
}

} // namespace
} // namespace quillomo
