/*
 * Passes the game's requests to the platform bridge and turns the bridge's callbacks, each a name
 * with a text payload, into calls of stored receivers. `init` registers `route`, through which the
 * replies come, so it must run before any request whose answer matters. Purchases and restores are
 * answered by the same callback: while `buyCallBack_` is set a reply belongs to the purchase,
 * otherwise to the restore receiver. Analytics go straight to the bridge, except that payments
 * also update a total in the save.
 */
#include "app/modules/Sdk.h"

#include "app/data/SaveViews.h"
#include "app/modules/KTPlayManage.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/modules/WhileAlive.h"
#include "base/CallIfSet.h"
#include "base/JsonValues.h"
#include "base/Log.h"
#include "native/PlatformBridge.h"
#include "platform/io/Mailbox.h"
#include "platform/scene/Director.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillomo {
namespace {

constexpr double FEEDBACK_SYNC_SECONDS = 300;
constexpr std::string_view UNREAD_FEEDBACK = "umengMessage";
/// The running total of real money paid.
constexpr std::string_view RECHARGE = "recharge";

constexpr std::array<std::pair<std::string_view, int>, 7> PAY_SOURCES{{{"MM", 5},
                                                                       {"Unicom", 6},
                                                                       {"Unicom3", 6},
                                                                       {"Telecom", 7},
                                                                       {"Telecom3", 7},
                                                                       {"AndGame", 9},
                                                                       {"AppStore", 1}}};
constexpr int OTHER_PAY_SOURCE = 10;

/// A payload that does not decode reads as a failure. `Success` is the form in which the reply says yes.
template <typename Reply, typename Success>
Reply decodeReply(const std::string& payload, Success yes) {
    const auto record = decodeJson(payload).value_or(nullptr);
    // An empty optional never equals `yes`, so a reply without a usable `isSuccess` counts as a
    // failure, and one without a usable id gets 0.
    return {.id = jsonField<int>(record, "id").value_or(0),
            .isSuccess = jsonField<Success>(record, "isSuccess") == yes};
}

} // namespace

void Sdk::init() {
    PlatformBridge& bridge = services_.platformBridge;
    // The handler holds `this`, so this object has to stay in place for as long as the bridge may
    // call back.
    bridge.onNativeFunc(
        [this](const std::string& name, const std::string& payload) { route(name, payload); });

    // Feedback is fetched once at the start and then every 300 seconds, on phones only.
    if (isPhone()) {
        bridge.syncFeedback();
        services_.director.every(FEEDBACK_SYNC_SECONDS, [&bridge] { bridge.syncFeedback(); });
    }
}

void Sdk::route(const std::string& name, const std::string& payload) {
    logDebug("native callback {}: {}", name, payload);
    if (name == NativeCallback::FEEDBACK) {
        services_.dao.save(UNREAD_FEEDBACK, true);
        callIfSet(umengFuncCallBack_);
    } else if (name == NativeCallback::SHARED) {
        // A share says yes with the number 1, a purchase with the boolean `true`; hence the
        // different second arguments.
        callIfSet(onShareFinished_, decodeReply<ShareReply>(payload, 1));
    } else if (name == NativeCallback::FOCUS_LOST) {
        callIfSet(appExit_);
    } else if (name == NativeCallback::PAID) {
        takePurchase(decodeReply<PurchaseReply>(payload, true));
    } else if (name == NativeCallback::OTHER_MUSIC) {
        // The payload is compared as plain text: anything but "true" turns both volumes back to 1.
        silence(payload == "true");
    } else if (name == NativeCallback::CLOSING) {
        remindOfStamina();
    } else if (name == NativeCallback::REDEEMED) {
        // The text "null" stands for a refused code. The receiver gets the payload either way.
        callIfSet(exchangeFunction_, payload != "null", payload);
    } else if (name == NativeCallback::REVIEW) {
        isReview_ = payload;
    }
}

void Sdk::buy(int productId, PurchaseReceiver receiver) {
    // Only one purchase can be pending, since a reply is not matched to a receiver by its product
    // id. The refusal goes through the mailbox so that the caller is not called back from inside
    // its own `buy`, and the pending receiver is left untouched.
    if (buyCallBack_) {
        services_.mailbox.post([productId, receiver = std::move(receiver)] {
            callIfSet(receiver, PurchaseReply{.id = productId, .isSuccess = false});
        });
        return;
    }
    // Stored before the bridge is called, so that the reply finds it. Even an empty receiver fills
    // the optional and so marks a purchase as pending.
    buyCallBack_ = std::move(receiver);
    // Ends an earlier restore: a product that is still reported once this purchase is answered
    // reaches no receiver.
    onRestoreBuy_ = nullptr;
    services_.platformBridge.buy(productId);
}

void Sdk::restoreBuy(PurchaseReceiver receiver) {
    // Storing a restore receiver now would gain nothing, as the next reply goes to the pending
    // purchase.
    if (buyCallBack_)
        return;
    onRestoreBuy_ = std::move(receiver);
    services_.platformBridge.restoreBuy();
}

void Sdk::takePurchase(const PurchaseReply& reply) {
    // Covers the whole receiver, so all that it saves while handling this reply belongs to one
    // transaction.
    const SaveTransaction together(services_.dao);
    // The exchange clears the pending mark before the receiver runs, which lets the receiver start
    // another purchase. `value_or` copies the restore receiver, so that one stays set for the next
    // restored product.
    callIfSet(std::exchange(buyCallBack_, std::nullopt).value_or(onRestoreBuy_), reply);
}

void Sdk::share(ShareOptions options) {
    // A reply does not clear this receiver; the next share replaces it, also with an empty one.
    onShareFinished_ = std::move(options.onFinished);
    services_.platformBridge.share(options.content, options.imgContent, options.shareId);
}

void Sdk::submitScore(int score, std::function<void(bool)> receiver) {
    if (receiver)
        services_.community.onScoreFunction(std::move(receiver));
    services_.communityBridge.submitSocre(LEADERBOARD_ID, score);
}

void Sdk::onAppExit(const Node& owner, Callback receiver) {
    appExit_ = whileAlive(owner, std::move(receiver));
}

void Sdk::onUMengCallBack(const Node& owner, Callback receiver) {
    umengFuncCallBack_ = whileAlive(owner, std::move(receiver));
}

bool Sdk::isNewUMMessage() const {
    return services_.dao.RGET(UNREAD_FEEDBACK, false);
}

bool Sdk::isPhone() const {
    const PlatformName platform = services_.settings.platform;
    return platform == PlatformName::Android || platform == PlatformName::Ios;
}

void Sdk::readUMMessage() {
    services_.dao.save(UNREAD_FEEDBACK, false);
}

void Sdk::pay(AnalyticsKind kind, const AnalyticsData& data) {
    PlatformBridge& bridge = services_.platformBridge;
    switch (kind) {
    case AnalyticsKind::Pay:
        bridge.umengPay(data.cash, data.source.value_or(getPayChannel()), data.item, data.amount, data.price);
        // A stored total of 12 and a payment of 5 give 17; with nothing stored the sum starts from
        // 0. The other kinds leave the save alone.
        services_.dao.save(RECHARGE, services_.dao.RGET(RECHARGE, 0.0) + data.cash);
        break;
    case AnalyticsKind::Buy:
        bridge.umengBuy(data.item, data.amount, data.price);
        break;
    case AnalyticsKind::Use:
        bridge.umengUse(data.item, data.amount, data.price);
        break;
    case AnalyticsKind::BonusCoin:
        // A reward without a source is sent with 0, whereas a payment falls back on the pay
        // channel.
        bridge.umengBonusCoin(data.coin, data.source.value_or(0));
        break;
    case AnalyticsKind::BonusGoods:
        bridge.umengBonusGoods(data.item, data.amount, data.price, data.source.value_or(0));
        break;
    }
}

void Sdk::level(LevelEvent kind, int level) {
    switch (kind) {
    case LevelEvent::Start:
        services_.platformBridge.umengStartLevel(level);
        break;
    case LevelEvent::Finish:
        services_.platformBridge.umengFinishLevel(level);
        break;
    case LevelEvent::Fail:
        services_.platformBridge.umengfailLevel(level);
        break;
    }
}

void Sdk::event(const std::string& eventId, const std::string& label) {
    if (!eventId.empty())
        services_.platformBridge.umengEvent(eventId, label);
}

// Names must match exactly: "Unicom3" gives 6, and a channel that is not in the table gives 10.
int Sdk::getPayChannel() const {
    const std::string channel = services_.platformBridge.getPayChannel();
    for (const auto& [name, source] : PAY_SOURCES) {
        if (name == channel)
            return source;
    }
    return OTHER_PAY_SOURCE;
}

void Sdk::showInterstitialAd() {
    services_.platformBridge.showInterstitialAd();
}

void Sdk::removeBanner() {
    services_.platformBridge.removeBanner();
}

void Sdk::directComment() {
    services_.platformBridge.directComment();
}

void Sdk::post(const std::string& text, int minutes) {
    services_.platformBridge.registerLocalNormalNotification(text, minutes);
}

void Sdk::silence(bool silent) {
    services_.sound.speak(silent ? 0 : 1);
    services_.sound.speakMusic(silent ? 0 : 1);
}

void Sdk::remindOfStamina() {
    // A negative stamina counts as 0, so the wait is never longer than that of a full refill.
    const int missing = ResourceSave::FULL_STAMINA - std::max(0, ResourceSave(services_.dao).ap());
    // Nothing is scheduled at full stamina. Multiplying before dividing keeps part minutes until
    // the end: if a unit took 90 seconds, 3 missing ones would make 270 / 60, cut to 4 minutes.
    if (missing > 0)
        post("体力充沛，快点拯救小鸟吧！", missing * ResourceSave::SECONDS_PER_STAMINA / 60);
}

} // namespace quillomo
