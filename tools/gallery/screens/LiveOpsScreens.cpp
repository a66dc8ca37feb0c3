/*
 * Registers screens of the sign-in, the welfare window and the activity center. What they show is
 * steered from outside the interface: by a save, a platform, a canned online reply or a moved
 * clock, all set before the window opens. The stagings then go through the game's navigation and,
 * where needed, select an activity or tap a picture.
 */
#include "app/modules/Navigation.h"
#include "app/scenes/map/GameHallScene.h"
#include "gallery/Gallery.h"
#include "support/ActivityTaps.h"

#include <string>

namespace quillomo {
namespace {

// The "~no" after the JSON lies inside the raw string and is part of the reply.
constexpr const char* DOUBLE_BONUS_ON = R"({"data": [{"name": "activityCenter", "value":
    {"1006": {"endTime": 4102444800, "startText": "6月1日", "endText": "6月30日"}}}]}~no)";

// The hall scene is shown first because showSignIn takes it as its argument.
void openSignIn(AppHarness& app) {
    app.services().navigation.showSignIn(app.show<GameHallScene>());
    app.wait(1);
}

void openWelfare(AppHarness& app) {
    app.show<GameHallScene>();
    app.services().navigation.showWelfare();
    app.wait(1);
}

// Shows no scene of its own, but gives the app 2 seconds before opening the center on whatever is
// up by then. It also serves directly as the staging of "liveops-activity-double".
void openCenter(AppHarness& app) {
    app.wait(2);
    app.services().navigation.openActivityCenter();
    app.wait(1);
}

void addActivities(Gallery& gallery) {
    const HarnessOptions options{
        .save = R"({"highestScore": 23450, "recharge": 12, "CompleteActivity_6": true})"};
    // The first text goes into the screen's name, the second is the title by which the activity is
    // selected in the center. The title is copied into the staging because the loop's pair does
    // not outlive the loop.
    for (const auto& [name, title] : {std::pair{"extreme", "极限挑战"},
                                      {"notice", "游戏公告"},
                                      {"days", "七日好礼"},
                                      {"plan", "理财计划"},
                                      {"packs", "特惠礼包"},
                                      {"recharge", "累计充值"},
                                      {"code", "兑换码"}}) {
        gallery.add(std::string("liveops-activity-") + name, options, [title = title](AppHarness& app) {
            // Moved before the center opens, so that the center already works with the later time.
            app.clock.advance(SECONDS_PER_DAY);
            openCenter(app);
            selectActivity(app, title);
        });
    }
    // Has a save of its own and leaves the clock alone, unlike the plan screen from the loop
    // above.
    gallery.add("liveops-activity-plan-days", {.save = R"({"Resource": {"diamond": 9000}})"},
                [](AppHarness& app) {
                    openCenter(app);
                    selectActivity(app, "理财计划");
                    app.tap(*app.findNamed("item_63")->childByName("button"));
                });
    gallery.add("liveops-activity-double", {.native = {.onLineReply = DOUBLE_BONUS_ON}}, openCenter);
}

} // namespace

void addLiveOpsScreens(Gallery& gallery) {
    addActivities(gallery);
    // The three sign-in saves differ in day and date; only the tip needs a tap after the window
    // has opened.
    gallery.add("liveops-sign-chests", {.save = R"({"Sign": {"day": 2, "time": "20260609"}})"}, openSignIn);
    gallery.add("liveops-sign-tip", {.save = R"({"Sign": {"day": 4, "time": "20260610"}})"},
                [](AppHarness& app) {
                    openSignIn(app);
                    app.tapPicture("sign_date7.png");
                });
    gallery.add("liveops-sign-gift", {.save = R"({"Sign": {"day": 8, "time": "20260609"}})"}, openSignIn);
    // One staging under two platforms, so differences between these pictures come from the
    // platform setting.
    gallery.add("liveops-welfare", {.settings = {.platform = PlatformName::Android}}, openWelfare);
    gallery.add("liveops-welfare-ios", {.settings = {.platform = PlatformName::Ios}}, openWelfare);
}

} // namespace quillomo
