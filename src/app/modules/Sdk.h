#pragma once

#include "platform/scene/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace quillomo {

class Node;
struct Services;

struct PurchaseReply {
    int id = 0; ///< Of the product.
    bool isSuccess = false;
};

struct ShareReply {
    int id = 0;
    bool isSuccess = false;
};

struct ShareOptions {
    std::string content;
    std::string imgContent = "res/icon.png";
    int shareId = 1001;
    std::function<void(const ShareReply&)> onFinished;
};

enum class AnalyticsKind { Pay = 1, Buy, Use, BonusCoin, BonusGoods };

/// Each kind of record sends only some of these.
struct AnalyticsData {
    double cash = 0;
    /// The way of a reward, or the source of a payment; the latter defaults to that of the pay channel.
    std::optional<int> source;
    int item = 0;
    int amount = 0;
    double price = 0; ///< Of one unit.
    int coin = 0;
};

enum class LevelEvent { Start, Finish, Fail };

/// Wraps the platform bridge, and routes each of its callbacks to the receiver that waits for it.
///
/// A receiver given with an owner counts as not set once that node is gone. The others are called whatever
/// became of their screen, because a paid reply must never be lost: they grant and save through `Services`,
/// and reach their screen through a `NodeRef` or `whileAlive`.
class Sdk {
public:
    using PurchaseReceiver = std::function<void(const PurchaseReply&)>;
    using ExchangeReceiver = std::function<void(bool ok, const std::string& text)>;

    explicit Sdk(Services& services) : services_(services) {}

    void init();

    /// The receiver is called once, in a later frame. While another purchase is pending, with a failure.
    void buy(int productId, PurchaseReceiver receiver);
    /// The receiver is called for each restored product, until the next `buy`. Ignored while one is pending.
    void restoreBuy(PurchaseReceiver receiver);
    void share(ShareOptions options);
    /// Sends the score to the leaderboard; the receiver learns whether it was stored.
    void submitScore(int score, std::function<void(bool)> receiver = {});
    /// For answers to redeem codes that come through the platform bridge.
    void setExchangeCallBack(ExchangeReceiver receiver) { exchangeFunction_ = std::move(receiver); }

    /// Called when the app loses the focus.
    void onAppExit(const Node& owner, Callback receiver);
    void withdrawAppExit() { appExit_ = nullptr; }

    /// Called when customer service has replied.
    void onUMengCallBack(const Node& owner, Callback receiver);
    /// Whether a reply of customer service is unread.
    [[nodiscard]] bool isNewUMMessage() const;
    void readUMMessage();

    [[nodiscard]] const std::string& getIsReview() const { return isReview_; }

    /// Whether this is Android or iOS.
    [[nodiscard]] bool isPhone() const;

    /// Sends an analytics record; one of kind `Pay` also adds its cash to `recharge`.
    void pay(AnalyticsKind kind, const AnalyticsData& data);
    void level(LevelEvent kind, int level);
    void event(const std::string& eventId, const std::string& label);
    /// The pay source of the present pay channel.
    [[nodiscard]] int getPayChannel() const;

    void showInterstitialAd();
    void removeBanner();
    /// Opens the app store's rating page.
    void directComment();
    /// Schedules a local notification.
    void post(const std::string& text, int minutes);
    /// Schedules one for when stamina will be full again.
    void remindOfStamina();

private:
    void route(const std::string& name, const std::string& payload);
    void takePurchase(const PurchaseReply& reply);
    void silence(bool silent);

    Services& services_;
    std::string isReview_ = "inReview";
    Callback umengFuncCallBack_;
    Callback appExit_;
    std::function<void(const ShareReply&)> onShareFinished_;
    /// Set for as long as a purchase is pending.
    std::optional<PurchaseReceiver> buyCallBack_;
    PurchaseReceiver onRestoreBuy_;
    ExchangeReceiver exchangeFunction_;
};

} // namespace quillomo
