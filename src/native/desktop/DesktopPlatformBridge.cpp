#include "native/desktop/DesktopPlatformBridge.h"

#include "base/CallIfSet.h"
#include "base/JsonValues.h"
#include "base/Log.h"
#include "native/desktop/StoredRecord.h"
#include "platform/io/Mailbox.h"
#include "platform/scene/Director.h"
#include "platform/window/Window.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace quillomo {
namespace {

/// The novice pack and unlimited stamina for good, each also by its Android id. All others are used up.
constexpr std::array LASTING_PRODUCTS{1006, 1008, 2007, 2012};

} // namespace

DesktopPlatformBridge::DesktopPlatformBridge(Director& director, Mailbox& mailbox,
                                             const std::string& writableFolder)
    : director_(director), mailbox_(mailbox), purchasesPath_(writableFolder + "/purchases.json") {}

void DesktopPlatformBridge::notify(std::string_view name, const std::string& payload) {
    callIfSet(receiver_, std::string(name), payload);
}

void DesktopPlatformBridge::answer(std::string_view name, std::string payload) {
    mailbox_.post([this, name, payload = std::move(payload)] { notify(name, payload); });
}

void DesktopPlatformBridge::note(const std::string& call) {
    logInfo("native: {}", call);
}

template <typename... Arguments>
void DesktopPlatformBridge::noteCall(std::string_view operation, const Arguments&... arguments) {
    const std::vector<std::string> texts{fmt::to_string(arguments)...};
    note(fmt::format("{}({})", operation, fmt::join(texts, ", ")));
}

void DesktopPlatformBridge::buy(int productId) {
    noteCall("buy", productId);
    if (std::ranges::count(LASTING_PRODUCTS, productId) > 0) {
        auto owned = ownedProducts();
        std::erase(owned, productId);
        owned.push_back(productId);
        storeRecord(purchasesPath_, {{"owned", owned}});
    }
    answerPurchase(productId, true);
}

void DesktopPlatformBridge::restoreBuy() {
    noteCall("restoreBuy");
    const auto owned = ownedProducts();
    for (const int productId : owned)
        answerPurchase(productId, true);
    if (owned.empty())
        answerPurchase(0, false);
}

void DesktopPlatformBridge::answerPurchase(int productId, bool isSuccess) {
    answer(NativeCallback::PAID, encodeJson({{"id", productId}, {"isSuccess", isSuccess}}));
}

std::vector<int> DesktopPlatformBridge::ownedProducts() const {
    return jsonField<std::vector<int>>(loadRecord(purchasesPath_), "owned").value_or(std::vector<int>{});
}

void DesktopPlatformBridge::share(const std::string& content, const std::string& picture, int shareId) {
    noteCall("share", content, picture, shareId);
    setClipboardText(content);
    answer(NativeCallback::SHARED, encodeJson({{"id", shareId}, {"isSuccess", 1}}));
}

void DesktopPlatformBridge::appExit() {
    noteCall("appExit");
    director_.requestQuit();
}

void DesktopPlatformBridge::feedback() {
    noteCall("feedback");
}

void DesktopPlatformBridge::syncFeedback() {
    noteCall("syncFeedback");
}

void DesktopPlatformBridge::comment(const RatingPrompt& prompt) {
    noteCall("comment", prompt.title);
}

void DesktopPlatformBridge::directComment() {
    noteCall("directComment");
}

void DesktopPlatformBridge::showInterstitialAd() {
    noteCall("showInterstitialAd");
}

void DesktopPlatformBridge::removeBanner() {
    noteCall("removeBanner");
}

void DesktopPlatformBridge::registerLocalNormalNotification(const std::string& text, int minutes) {
    noteCall("registerLocalNormalNotification", text, minutes);
}

void DesktopPlatformBridge::nativeFunc(const std::string& name, const std::string& argument) {
    noteCall("nativeFunc", name, argument);
}

void DesktopPlatformBridge::umengPay(double cash, int source, int item, int amount, double price) {
    noteCall("umengPay", cash, source, item, amount, price);
}

void DesktopPlatformBridge::umengBuy(int item, int amount, double price) {
    noteCall("umengBuy", item, amount, price);
}

void DesktopPlatformBridge::umengUse(int item, int amount, double price) {
    noteCall("umengUse", item, amount, price);
}

void DesktopPlatformBridge::umengBonusCoin(int coin, int source) {
    noteCall("umengBonusCoin", coin, source);
}

void DesktopPlatformBridge::umengBonusGoods(int item, int amount, double price, int source) {
    noteCall("umengBonusGoods", item, amount, price, source);
}

void DesktopPlatformBridge::umengStartLevel(int level) {
    noteCall("umengStartLevel", level);
}

void DesktopPlatformBridge::umengFinishLevel(int level) {
    noteCall("umengFinishLevel", level);
}

void DesktopPlatformBridge::umengfailLevel(int level) {
    noteCall("umengfailLevel", level);
}

void DesktopPlatformBridge::umengEvent(const std::string& eventId, const std::string& label) {
    noteCall("umengEvent", eventId, label);
}

} // namespace quillomo
