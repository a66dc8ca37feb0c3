/*
 * Shows one figure made of two sources: an eased copy of the target set from outside, and the
 * number the loading manager reports. Each step recomputes the sum, and once it reaches the
 * threshold the bar leaves its parent and calls back. The tip is drawn once, during construction,
 * from a new generator, so for a given list the clock alone decides which one appears.
 */
#include "app/scenes/title/TitleLoadingBar.h"

#include "app/data/CoreTables.h"
#include "app/modules/LoadingManager.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/scenes/title/LoadingTips.h"
#include "app/ui/myTool.h"
#include "base/WallClock.h"
#include "platform/widgets/ProgressIndicator.h"

namespace quillomo {

namespace {

/// The share of its gap that the shown value closes in each step.
constexpr double EASING = 0.015;
// Less than 100 because easing only nears its target: with a target of 100 and nothing added, the
// sum passes 99 after about 305 steps.
constexpr double FULL = 99;
constexpr Vec2 CAPTION_OFFSET{0, -420};
constexpr Vec2 TIP_OFFSET{0, -470};

} // namespace

TitleLoadingBar::TitleLoadingBar(Services& services, Vec2 at, Callback onFull)
    : services_(services), bar_(add<ProgressIndicator>(services.resources, "loading.png")),
      onFull_(std::move(onFull)) {
    creSprite(services, *this, "loading_bg.png", at, -1);
    bar_.setPosition(at);
    addTexts();
    everyStep([this] { advance(); });
}

void TitleLoadingBar::addTexts() {
    const Vec2 centre = screenCentre(services_);
    const std::string tip =
        LoadingTips().getRandomTipsString(services_.tables.get<CoreTables>().tipsList, services_.clock.now());
    creSprite(services_, *this, "loading_tip.png", centre + TIP_OFFSET, -2);
    creRichLabel(
        services_, *this, tip, centre + TIP_OFFSET,
        {.size = 24, .outline = 2, .lineColor = colors::GREEN_LINE, .maxWidth = screenSize(services_).width});
    creRichLabel(services_, *this, "加载中", centre + CAPTION_OFFSET,
                 {.size = 26, .outline = 2, .lineColor = colors::GREEN_LINE});
}

void TitleLoadingBar::advance() {
    // A target below the shown value is ignored, so this part never runs backwards. Towards 100 it
    // goes 0, 1.5, 2.98 and so on.
    if (target_ > shown_)
        shown_ += (target_ - shown_) * EASING;
    const double percent = shown_ + services_.loading.getProNumber();
    bar_.setPercent(static_cast<float>(percent));
    if (percent >= FULL) {
        removeFromParent();
        onFull_();
    }
}

} // namespace quillomo
