#pragma once

#include <functional>
#include <string>

namespace quillomo {

/// Online parameters and redeem codes. Every request is answered in a later frame, to the receiver that is
/// registered by then; a registration replaces the one before.
class ExchangeBridge {
public:
    using Receiver = std::function<void(bool ok, const std::string& text)>;

    virtual ~ExchangeBridge() = default;

    /// Requests the online parameters.
    virtual void createSendOnLine() = 0;
    virtual void onOnLineCallBackFunc(Receiver receiver) = 0;

    /// Sends a redeem code.
    virtual void createSendCodeKey(const std::string& code) = 0;
    virtual void onCodeKeyCallBackFunc(Receiver receiver) = 0;
};

} // namespace quillomo
