#pragma once

#include "app/data/RewardList.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Task.h"

#include <functional>
#include <string>

namespace quillomo {

struct Services;

/// A reply comes through the exchange bridge, and may also come through the `Sdk`.
enum class RedeemRoutes { Both, BridgeOnly };

struct RedeemRequest {
    std::string code;
    RedeemRoutes routes = RedeemRoutes::Both;
    /// Where the code was typed.
    NodeRef<> entry;
    /// Called on every reply, while the entry is there.
    Callback onReply;
    /// Shows what was granted. It is called even when the entry has gone.
    std::function<void(const RewardList&)> showGrant;
};

/// Sends redeem codes to their server, grants what it answers and tells the player the outcome.
///
/// A reply does not name its code, so one request is under way at a time, whichever screen made it.
class Redeem {
public:
    static constexpr int CODE_LENGTH = 8;

    explicit Redeem(Services& services) : services_(services) {}

    /// False when nothing was sent.
    bool send(RedeemRequest request);

private:
    [[nodiscard]] const char* objectionTo(const std::string& code) const;
    void takeReply(bool ok, const std::string& text, bool tellsFailure);
    void takeAnswer(const std::string& text);

    Services& services_;
    RedeemRequest request_;
    bool pending_ = false;
    bool granted_ = false;
    /// The native layer may follow a success with a failure, which is not worth a word.
    bool justRedeemed_ = false;
};

} // namespace quillomo
