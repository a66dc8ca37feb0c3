#pragma once

#include "native/PlatformBridge.h"

#include <vector>

namespace quillomo {

class Director;
class Mailbox;

/// The store is a sandbox that approves every purchase and charges nothing, a share goes to the clipboard,
/// and all else writes a log line.
class DesktopPlatformBridge : public PlatformBridge {
public:
    DesktopPlatformBridge(Director& director, Mailbox& mailbox, const std::string& writableFolder);

    /// Calls back at once, for what the window reports between two frames.
    void notify(std::string_view name, const std::string& payload = {});

    void onNativeFunc(Receiver receiver) override { receiver_ = std::move(receiver); }

    [[nodiscard]] bool isNetworkAvailable() const override { return true; }
    [[nodiscard]] std::string getChannel() const override { return "desktop"; }
    [[nodiscard]] std::string getPayChannel() const override { return "Sandbox"; }

    void buy(int productId) override;
    /// With nothing to bring back, the answer is one failure.
    void restoreBuy() override;
    void share(const std::string& content, const std::string& picture, int shareId) override;
    void appExit() override;

    void feedback() override;
    void syncFeedback() override;
    void comment(const RatingPrompt& prompt) override;
    void directComment() override;
    void showInterstitialAd() override;
    void removeBanner() override;
    void registerLocalNormalNotification(const std::string& text, int minutes) override;
    void nativeFunc(const std::string& name, const std::string& argument) override;

    void umengPay(double cash, int source, int item, int amount, double price) override;
    void umengBuy(int item, int amount, double price) override;
    void umengUse(int item, int amount, double price) override;
    void umengBonusCoin(int coin, int source) override;
    void umengBonusGoods(int item, int amount, double price, int source) override;
    void umengStartLevel(int level) override;
    void umengFinishLevel(int level) override;
    void umengfailLevel(int level) override;
    void umengEvent(const std::string& eventId, const std::string& label) override;

protected:
    /// Is told of every operation, written as in "buy(1006)".
    virtual void note(const std::string& call);
    void answerPurchase(int productId, bool isSuccess);

private:
    template <typename... Arguments>
    void noteCall(std::string_view operation, const Arguments&... arguments);
    /// Calls back in the next frame.
    void answer(std::string_view name, std::string payload);
    [[nodiscard]] std::vector<int> ownedProducts() const;

    Director& director_;
    Mailbox& mailbox_;
    std::string purchasesPath_;
    Receiver receiver_;
};

} // namespace quillomo
