/*
 * Builds a back button and two currency counters above the screen's top edge and slides them into
 * view. A tap on the coins lays a touch blocker over the parent and opens the store; the next
 * `onEnter` takes the blocker away and brings the amounts up to date. The same `onEnter` enables
 * the back button that `goBack` disabled.
 */
#include "app/ui/TopStatusBar.h"

#include "app/data/ItemId.h"
#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "app/ui/CurrencyBar.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"
#include "platform/scene/Director.h"

#include <utility>

namespace quillomo {
namespace {

constexpr float NARROW_SCREEN = 640;
constexpr float BACK_ABOVE_TOP = 40;
constexpr float COUNTERS_ABOVE_TOP = 44;
constexpr int BLOCKER_DEPTH = 999;
constexpr double UNBLOCK_SECONDS = 0.05;

/// The places of the three along the top edge, and the scale of the counters.
struct BarLayout {
    float back;
    float coins;
    float diamonds;
    float scale;
};

// At a width of 640 the centre is 320, so the three stand at 100, 310 and 535. In the pet scene
// the back button keeps to 80 at every width, and the counters move left, here to 251 and 435.
BarLayout layoutFor(float width, bool isPetScene) {
    const float centre = width / 2;
    const bool isNarrow = width <= NARROW_SCREEN;
    const float scale = isNarrow ? 0.9F : 1;
    if (!isPetScene)
        return {centre - 220, centre - 10, centre + 215, scale};
    return isNarrow ? BarLayout{80, centre - 69, centre + 115, scale}
                    : BarLayout{80, centre - 75, centre + 130, scale};
}

} // namespace

// `services_` and `options_` must stay declared before the widgets, because `addCounter` reads
// both while the widgets are being set up.
TopStatusBar::TopStatusBar(Services& services, TopStatusOptions options)
    : services_(services), options_(std::move(options)),
      returnBtn_(creButton(services, *this, "com_returnBtn.png", {}, [this] { goBack(); })),
      coins_(addCounter(ItemId::COIN, [this] { openCoinStore(); })),
      diamonds_(addCounter(ItemId::DIAMOND,
                           [this] { services_.navigation.showDiamondTopUp(StockPlaces::Map, true); })) {
    layOut();
    // Down 115 and back up 10 makes 105, so the back button goes from 40 above the edge to 65
    // below it, and the counters to 61 below.
    runAction(act::sequence({act::moveBy(0.15, {0, -115}), act::moveBy(0.1, {0, 10})}));
}

// The counter sits in a blank button of its own size that takes the taps, which is why `layOut`
// moves and scales the counter's parent.
CurrencyBar& TopStatusBar::addCounter(int currency, Callback onTap) {
    auto counter = std::make_shared<CurrencyBar>(services_, currency);
    counter->setRollsDown(true);
    counter->setPosition(0, 0);
    Button& button =
        creButton(services_, *this, "com_blank.png", {}, std::move(onTap), {.size = counter->size()});
    button.setEnabled(options_.isTouch);
    return button.addChild(counter);
}

void TopStatusBar::layOut() {
    const Size screen = screenSize(services_);
    const BarLayout layout = layoutFor(screen.width, options_.isPetScene);
    returnBtn_.setPosition(layout.back, screen.height + BACK_ABOVE_TOP);
    coins_.parent()->setPosition(layout.coins, screen.height + COUNTERS_ABOVE_TOP).setScale(layout.scale);
    diamonds_.parent()
        ->setPosition(layout.diamonds, screen.height + COUNTERS_ABOVE_TOP)
        .setScale(layout.scale);
}

void TopStatusBar::onEnter() {
    returnBtn_.setEnabled(true);
    coins_.showSavedAmount();
    diamonds_.showSavedAmount();
    // The reference is copied, so a blocker laid during the wait is not the one removed.
    after(UNBLOCK_SECONDS, [blocker = blocker_] { blocker.remove(); });
}

void TopStatusBar::goBack() {
    // Comes before the action, so that a second tap cannot pop another scene.
    returnBtn_.setEnabled(false);
    if (options_.onBack)
        options_.onBack();
    else
        services_.director.popScene();
}

void TopStatusBar::openCoinStore() {
    blocker_ = creTouchLayer(services_, *parent(), 0, BLOCKER_DEPTH);
    services_.navigation.openStore(StoreTab::Coins);
}

} // namespace quillomo
