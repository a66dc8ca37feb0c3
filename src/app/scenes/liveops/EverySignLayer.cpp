/*
 * Shows the sign-in popup in one of two views, settled before the popup is built: the chests of
 * the week, or a package once all the sign-in days are claimed. Each step followDate() compares
 * the popup with the calendar and offers the claim button when a claim is open. claim() books the
 * day first, then shows its rewards, flying from the chest in one view and closing the popup in
 * the other.
 */
#include "app/scenes/liveops/EverySignLayer.h"

#include "app/data/GiftTables.h"
#include "app/modules/Services.h"
#include "app/modules/WhileAlive.h"
#include "app/scenes/liveops/SignChests.h"
#include "app/ui/UIUtils.h"
#include "native/PlatformBridge.h"

#include <utility>

namespace quillomo {
namespace {

constexpr Size CHEST_VIEW_SIZE{611, 840};
constexpr Size GIFT_VIEW_SIZE{611, 660};
/// From the screen's upper right corner to the map's sign-in button.
constexpr Vec2 HUB_SPOT_INSET{60, 180};

constexpr float CHESTS_DROP = 90;
constexpr float PACKAGE_DROP = 236;
constexpr float GIFTS_DROP = 450;
constexpr float BUTTON_Y = 98;
constexpr Vec2 CAPTION_AT{0, 5};

/// Applies a due reset first, since that decides the view.
bool opensOnGift(Services& services) {
    const DailySignIn signIn(services);
    signIn.resetAfterGap();
    return signIn.getSignData().day >= GiftTables::SIGN_DAYS;
}

} // namespace

// The frame size depends on the view, so the answer is needed before the base is built. Delegating
// asks once and gives the same answer to the frame and to the body.
EverySignLayer::EverySignLayer(Services& services) : EverySignLayer(services, opensOnGift(services)) {}

EverySignLayer::EverySignLayer(Services& services, bool showsGift)
    : Popup(services, {.size = showsGift ? GIFT_VIEW_SIZE : CHEST_VIEW_SIZE,
                       .title = "sign_title_text.png",
                       .origin = screenSize(services).at(1, 1) - HUB_SPOT_INSET}),
      signIn_(services) {
    if (showsGift)
        createPackage();
    else
        createChest();
    // Polling keeps the popup right when the date changes while it is open.
    everyStep([this] { followDate(); });
}

void EverySignLayer::createChest() {
    chests_ = &frame().add<SignChests>(services());
    chests_->setPosition(frame().belowTop(CHESTS_DROP));
    seal_ = &creSprite(services(), frame(), "sign_seal.png", frame().aboveBottom(BUTTON_Y)).setVisible(false);
    addClaimButton("sign_btn2.png");
}

void EverySignLayer::createPackage() {
    creSprite(services(), frame(), "sign_package.png", frame().belowTop(PACKAGE_DROP));
    addRewardRow(services(), frame(), signIn_.rowOf(GiftTables::SIGN_DAYS).rewards,
                 frame().belowTop(GIFTS_DROP));
    addClaimButton("sign_btn.png");
    creLabel(services(), *claimButton_, "马上领取", CAPTION_AT, outlinedText(36, colors::GREEN_LINE));
}

void EverySignLayer::addClaimButton(const std::string& picture) {
    claimButton_ =
        &creButton(services(), frame(), picture, frame().aboveBottom(BUTTON_Y), [this] { claim(); });
    claimButton_->setVisible(false);
}

void EverySignLayer::followDate() {
    // A button on offer stays until it is used. Once a claim has hidden it, the next step asks
    // again and, in the chest view, puts the seal in its place.
    if (claimButton_->isVisible())
        return;
    const bool open = signIn_.isOpenToday();
    claimButton_->setVisible(open);
    if (seal_ != nullptr)
        seal_->setVisible(!open);
}

void EverySignLayer::claim() {
    // Nothing is booked without a network, and the button stays for another try.
    if (!services().platformBridge.isNetworkAvailable()) {
        showTxt(services(), "网络异常");
        return;
    }
    // The returned day, not one read earlier, picks both the chest to stamp and the row of
    // rewards.
    const int day = signIn_.claim();
    claimButton_->setVisible(false);
    RewardShowOptions flight{.analytics = RewardAnalytics{}};
    if (chests_ != nullptr) {
        chests_->stamp(day);
        flight.from = chests_->placeOf(day);
    } else {
        flight.fn = whileAlive(*this, [this] { removeFromParent(); });
    }
    showReward(services(), signIn_.rowOf(day).rewards, std::move(flight));
}

} // namespace quillomo
