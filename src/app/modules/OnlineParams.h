#pragma once

#include "base/WallClock.h"
#include "platform/scene/Task.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quillomo {

struct Services;

/// One entry of the online parameter "activityCenter".
struct OnlineActivity {
    bool isOpen = false;
    EpochSeconds startTime = 0;
    EpochSeconds endTime = 0;
    std::string startText;
    std::string endText;
    /// A notice; "|" separates its lines.
    std::string content;
};

/// The server's named parameters and its clock. Lookups give nothing until a reply has come.
class OnlineParams {
public:
    explicit OnlineParams(Services& services) : services_(services) {}

    /// Asks the exchange bridge, takes its reply in and then tells `done`, which replaces that of an earlier
    /// request, whether it succeeded.
    void request(std::function<void(bool ok)> done = {});

    /// Takes in a reply: JSON, "~", and the server's time or "no".
    void SetOnLineData(bool ok, std::string_view reply); // NOLINT(readability-identifier-naming)

    /// The value of the first entry of that name, or null. It lasts until the next reply.
    [[nodiscard]] const nlohmann::json*
    GetOnLineDataForKey(std::string_view key) const; // NOLINT(readability-identifier-naming)

    /// The value of that name, if it is a text.
    [[nodiscard]] std::optional<std::string> text(std::string_view key) const;
    [[nodiscard]] bool hasActivityCenter() const;
    [[nodiscard]] std::optional<OnlineActivity> activity(int id) const;

    /// Once set, it stays so for the run.
    [[nodiscard]] bool getIsDoubleBonus() const { return isDoubleBonus_; }

    /// The time of the last reply, or else the device clock at the first call. It does not advance.
    [[nodiscard]] EpochSeconds getServerTime();

    /// Checks the device clock against the time server behind the loading overlay, and calls `passed` only
    /// if it is not too far behind. Bind `passed` to its screen with `whileAlive`.
    void getServerRealTime(Callback passed);

private:
    Services& services_;
    std::shared_ptr<const nlohmann::json> entries_;
    std::optional<EpochSeconds> serverTime_;
    bool isDoubleBonus_ = false;
};

} // namespace quillomo
