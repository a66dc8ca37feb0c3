/*
 * Registers pictures of the shared interface pieces: labels, buttons, messages, rewards, waiting,
 * sharing and the shortage dialogs. overLandscape wraps a function that takes the services into a
 * staging, which lays down a background, calls the function and waits. No level or map is needed,
 * so each piece is seen by itself.
 */
#include "app/data/ItemId.h"
#include "app/ui/Badge.h"
#include "app/ui/UIUtils.h"
#include "app/ui/dialogs/EasyTemplate.h"
#include "app/ui/dialogs/ShortageDialog.h"
#include "gallery/Gallery.h"

#include <tuple>
#include <utility>

namespace quillomo {

namespace {

/// Shows something over the title's landscape, and draws it a moment later.
Gallery::Staging overLandscape(std::function<void(Services&)> show, double seconds = 0.5) {
    return [show = std::move(show), seconds](AppHarness& app) {
        // The background goes in first so that whatever is shown lies above it.
        creBackground(app.services(), app.scene(), "gameStateBg.png");
        show(app.services());
        app.wait(seconds);
    };
}

// One popup collects the pieces side by side. They are placed from the frame's edges, with
// distances from the top or the bottom and an optional sideways shift, so a change of the popup's
// size moves the bottom row but keeps the upper rows at their distance from the top.
void showPieces(Services& services) {
    Panel& frame = showDialog<Popup>(services, PopupOptions{.size = {611, 742}, .title = "每日奖励"}).frame();
    creLabel(services, frame, "完成今天的任务，就能领取下面这些奖励。每天都不一样哦！", frame.belowTop(120),
             inkText(26, 480));
    // The inset and the reward row share the position 250 below the top; the inset is added first
    // and so serves as the row's ground.
    frame.addInset({530, 150}, frame.belowTop(250));
    addRewardRow(services, frame,
                 {{ItemId::DIAMOND, 50}, {ItemId::COIN, 12000}, {ItemId::RAINBOW, 3}, {102, 0}},
                 frame.belowTop(250));
    addIconText(services, frame, ItemId::COIN, "1200", frame.belowTop(380, -150));
    creRichLabel(services, frame, "第12关 Score 3450", frame.belowTop(380, 100), {.size = 30});
    creTextButton(services, frame, "前往", frame.belowTop(480, -170), {}, ButtonColor::Blue,
                  {.size = Size{140, 60}});
    creTextButton(services, frame, "500金币刷新任务", frame.belowTop(480, 90), {}, ButtonColor::Grey);
    creTextButton(services, frame, "取消", frame.aboveBottom(110, -130), {}, ButtonColor::Orange);
    creTextButton(services, frame, "领取", frame.aboveBottom(110, 130), {})
        .add<Badge>(services, Vec2(84, 32))
        .setCount(3);
}

void showMessages(Services& services) {
    showTxt(services, "没有悬空的泡泡");
    showDesc(services, runningScene(services), "消除一片范围内的所有泡泡和障碍，关键时刻可以帮上大忙");
}

void showRewards(Services& services) {
    showReward(services, {{ItemId::DIAMOND, 50}, {ItemId::COIN, 500}, {ItemId::RANGE_BOMB, 2}},
               {.bars = {ItemId::DIAMOND, ItemId::COIN, ItemId::STAMINA}});
}

void addShortages(Gallery& gallery) {
    // Registers one dialog per kind. The gallery is captured by reference because this helper is
    // used only within the function, while the inner staging runs later and so copies the kind. A
    // call without a platform gets the value-initialised PlatformName; "time" is the only one that
    // names Android.
    const auto add = [&gallery](const std::string& name, ShortageKind kind, PlatformName platform = {}) {
        gallery.add(
            "toolkit-shortage-" + name, {.save = R"({"isFirstAp": 1})", .settings = {.platform = platform}},
            overLandscape([kind](Services& services) { showTipsSupplement(services, {.type = kind}); }, 2.5));
    };
    add("diamonds", ShortageKind::Diamonds);
    add("coins", ShortageKind::Coins);
    add("stamina", ShortageKind::Stamina);
    add("steps", ShortageKind::Steps);
    add("time", ShortageKind::Time, PlatformName::Android);
    add("revive", ShortageKind::Revive);
}

} // namespace

void addToolkitScreens(Gallery& gallery) {
    gallery.add("toolkit-pieces", overLandscape(showPieces));
    gallery.add("toolkit-messages", overLandscape(showMessages));
    // The longer wait overrides the default of half a second.
    gallery.add("toolkit-reward", overLandscape(showRewards, 0.75));
    gallery.add("toolkit-waiting", overLandscape([](Services& services) {
                    // The result of showLoading is dropped on purpose; std::ignore says so to the
                    // compiler.
                    std::ignore = showLoading(services, "同步服务器时间...");
                }));
    gallery.add("toolkit-share", overLandscape([](Services& services) {
                    showEasyTemplate(services, "分享有礼", EasyContent::ShareForDiamonds, "confirm_btn.png",
                                     [](Node&) {});
                }));
    addShortages(gallery);
}

} // namespace quillomo
