#pragma once

#include "base/WallClock.h"
#include "native/ExchangeBridge.h"

#include <optional>

namespace quillomo {

class Mailbox;
class Resources;

/// Answers from the files under "res/online", with the device clock as the server's.
class DesktopExchangeBridge : public ExchangeBridge {
public:
    DesktopExchangeBridge(Resources& resources, Mailbox& mailbox, const WallClock& clock,
                          const std::string& writableFolder);

    void createSendOnLine() override;
    void onOnLineCallBackFunc(Receiver receiver) override { onLineReceiver_ = std::move(receiver); }
    void createSendCodeKey(const std::string& code) override;
    void onCodeKeyCallBackFunc(Receiver receiver) override { codeReceiver_ = std::move(receiver); }

protected:
    // The text of a reply; nothing for a failure.

    [[nodiscard]] virtual std::optional<std::string> onLineReply();
    [[nodiscard]] virtual std::optional<std::string> codeReply(const std::string& code);

private:
    void answer(const Receiver& receiver, std::optional<std::string> reply);
    [[nodiscard]] EpochSeconds firstLaunch() const;

    Resources& resources_;
    Mailbox& mailbox_;
    const WallClock& clock_;
    std::string launchPath_;
    Receiver onLineReceiver_;
    Receiver codeReceiver_;
};

} // namespace quillomo
