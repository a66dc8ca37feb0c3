#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillomo {

/// The names under which the platform bridge calls back.
namespace NativeCallback { // NOLINT(readability-identifier-naming)
constexpr std::string_view FEEDBACK = "umengFeedback";
constexpr std::string_view SHARED = "umengShareCallBack";
constexpr std::string_view FOCUS_LOST = "applicationWillExit";
constexpr std::string_view PAID = "postPay";
constexpr std::string_view OTHER_MUSIC = "musicEnabled";
constexpr std::string_view CLOSING = "appKill";
constexpr std::string_view REDEEMED = "exchangeCallBack";
constexpr std::string_view REVIEW = "sdkReview";
} // namespace NativeCallback

/// The one-time dialog that asks for a rating.
struct RatingPrompt {
    std::string title;
    std::string text;
    std::string accept;
    std::string refuse;
};

/// The device's store, adverts, analytics and the like. Every request that has an answer gets one, if only a
/// failure, on the logic thread and in a later frame.
class PlatformBridge {
public:
    using Receiver = std::function<void(const std::string& name, const std::string& payload)>;

    virtual ~PlatformBridge() = default;

    /// The one registration; `Sdk` holds it.
    virtual void onNativeFunc(Receiver receiver) = 0;

    [[nodiscard]] virtual bool isNetworkAvailable() const = 0;
    /// Through which the game was distributed.
    [[nodiscard]] virtual std::string getChannel() const = 0;
    [[nodiscard]] virtual std::string getPayChannel() const = 0;

    virtual void buy(int productId) = 0;
    virtual void restoreBuy() = 0;
    virtual void share(const std::string& content, const std::string& picture, int shareId) = 0;
    /// Quits the game.
    virtual void appExit() = 0;

    /// Opens the customer-feedback screen.
    virtual void feedback() = 0;
    virtual void syncFeedback() = 0;
    virtual void comment(const RatingPrompt& prompt) = 0;
    virtual void directComment() = 0;
    virtual void showInterstitialAd() = 0;
    virtual void removeBanner() = 0;
    virtual void registerLocalNormalNotification(const std::string& text, int minutes) = 0;
    /// Any other operation, by its name.
    virtual void nativeFunc(const std::string& name, const std::string& argument) = 0;

    // Analytics.

    virtual void umengPay(double cash, int source, int item, int amount, double price) = 0;
    virtual void umengBuy(int item, int amount, double price) = 0;
    virtual void umengUse(int item, int amount, double price) = 0;
    virtual void umengBonusCoin(int coin, int source) = 0;
    virtual void umengBonusGoods(int item, int amount, double price, int source) = 0;
    virtual void umengStartLevel(int level) = 0;
    virtual void umengFinishLevel(int level) = 0;
    virtual void umengfailLevel(int level) = 0;
    virtual void umengEvent(const std::string& eventId, const std::string& label) = 0;
};

} // namespace quillomo
