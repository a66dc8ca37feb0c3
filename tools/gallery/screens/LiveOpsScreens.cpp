#include "gallery/Gallery.h"
#include "app/modules/Navigation.h"
#include "app/scenes/map/GameHallScene.h"

namespace quillomo {
namespace {

void openSignIn(AppHarness& app) {
    app.services().navigation.showSignIn(app.show<GameHallScene>());
    app.wait(1);
}

void openWelfare(AppHarness& app) {
    app.show<GameHallScene>();
    app.services().navigation.showWelfare();
    app.wait(1);
}

} // namespace

void addLiveOpsScreens(Gallery& gallery) {
    gallery.add("liveops-sign-chests", {.save = R"({"Sign": {"day": 2, "time": "20260609"}})"}, openSignIn);
    gallery.add("liveops-sign-tip", {.save = R"({"Sign": {"day": 4, "time": "20260610"}})"}, [](AppHarness& app) {
        openSignIn(app);
        app.tapPicture("sign_date7.png");
    });
    gallery.add("liveops-sign-gift", {.save = R"({"Sign": {"day": 8, "time": "20260609"}})"}, openSignIn);
    gallery.add("liveops-welfare", {.settings = {.platform = PlatformName::Android}}, openWelfare);
    gallery.add("liveops-welfare-ios", {.settings = {.platform = PlatformName::Ios}}, openWelfare);
}

} // namespace quillomo
