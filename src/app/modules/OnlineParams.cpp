/*
 * Turns the server's reply into a list of named entries and answers lookups from that list. A
 * successful request hands its reply over to be split into JSON and time; the decoded entries then
 * replace the old ones as a whole. The text and activity lookups go through one search by name, so
 * they agree on which entry counts. The stored server time is a snapshot, while the check of the
 * device clock fetches a time of its own and leaves that snapshot alone.
 */
#include "app/modules/OnlineParams.h"

#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "base/CallIfSet.h"
#include "base/JsonValues.h"
#include "base/Numbers.h"
#include "native/ExchangeBridge.h"
#include "platform/io/Http.h"
#include "platform/io/Mailbox.h"
#include "platform/scene/Node.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace quillomo {
namespace {

using nlohmann::json;

constexpr std::string_view ACTIVITY_CENTER = "activityCenter";
constexpr int DOUBLE_BONUS_ACTIVITY = 1006;

constexpr double TIME_CHECK_TIMEOUT = 4;
/// How far the device clock may be behind the server's. It may be ahead by any amount.
constexpr double TOLERATED_LAG = 10;
/// Some thirty thousand years; date arithmetic is safe below it.
constexpr double LATEST_TIME = 1e12;

// A time beyond the limit in either direction counts as no time at all: 2e12 gives nothing, while
// 1e12 itself still passes.
std::optional<EpochSeconds> asTime(std::optional<double> seconds) {
    if (!seconds || std::abs(*seconds) > LATEST_TIME)
        return std::nullopt;
    return static_cast<EpochSeconds>(*seconds);
}

/// A time may come as a number or as its text.
EpochSeconds timeField(const json& record, std::string_view name) {
    // The text form is tried first and decides alone if present. A missing, unreadable or
    // out-of-range time becomes 0.
    const auto text = jsonField<std::string>(record, name);
    return asTime(text ? parseNumber(*text) : jsonField<double>(record, name)).value_or(0);
}

/// Replaces each field whose text spells a list or a record by what it spells.
void decodeNestedFields(json& entry) {
    if (!entry.is_object())
        return;
    // Goes one level deep: fields inside a decoded value are not decoded again. A text such as
    // "12" stays a text, because it spells neither a list nor a record, so `text` can still return
    // it.
    for (json& field : entry) {
        auto nested = field.is_string() ? decodeJson(field.get_ref<const std::string&>()) : std::nullopt;
        if (nested && nested->is_structured())
            field = std::move(*nested);
    }
}

/// Asks the time server or, while there is none, the device clock.
void fetchTime(Services& services, Http::Receiver receiver) {
    const std::string_view host = services.settings.timeServerHost;
    if (!host.empty()) {
        // A host that already names its scheme is used as it stands.
        const std::string_view scheme = host.find("://") == std::string_view::npos ? "http://" : "";
        services.http.get(fmt::format("{}{}/getTime.jsp", scheme, host), TIME_CHECK_TIMEOUT,
                          std::move(receiver));
        return;
    }
    // This reply has the shape of a server's, so the same check can judge it. It compares the
    // device clock with itself. `services` is held by reference and must outlive the posted call.
    services.mailbox.post([&services, receiver = std::move(receiver)] {
        receiver({.status = 200, .body = std::to_string(services.clock.now())});
    });
}

/// Tells the player why the check failed, where there is something to tell.
bool passesTimeCheck(Services& services, const HttpReply& reply) {
    // These two failures get a message. Other failed replies, and a body that is not a number, end
    // the check silently below.
    if (reply.error == HttpReply::HOST_NOT_RESOLVED || reply.error == HttpReply::TIMED_OUT)
        services.navigation.showTxt("网络异常");
    const auto serverTime = reply.isOk() ? parseNumber(reply.body) : std::nullopt;
    if (!serverTime)
        return false;
    // The difference is signed. With a server time of 1000, a device at 990 passes (10), one at
    // 989 fails (11), and one at 5000 passes (-4000).
    if (*serverTime - static_cast<double>(services.clock.now()) <= TOLERATED_LAG)
        return true;
    services.navigation.showTxt("时间不同步,请同步后重试！");
    return false;
}

} // namespace

void OnlineParams::request(std::function<void(bool)> done) {
    services_.exchangeBridge.createSendOnLine();
    services_.exchangeBridge.onOnLineCallBackFunc(
        [this, done = std::move(done)](bool ok, const std::string& reply) {
            // The data is taken in before `done` runs, so `done` can already look it up. `ok`
            // tells of the exchange alone: it stays true even if the JSON turns out unreadable.
            SetOnLineData(ok, reply);
            callIfSet(done, ok);
        });
}

void OnlineParams::SetOnLineData(bool ok, std::string_view reply) {
    // A failed reply changes nothing; earlier entries and time stay in force.
    if (!ok)
        return;

    // The JSON may hold a "~" of its own, so only "no" or a number after the last one is a time field.
    const std::size_t tilde = reply.rfind('~');
    const std::string_view timeText = tilde == std::string_view::npos ? "" : reply.substr(tilde + 1);
    const auto time = parseNumber(timeText);
    // "no" keeps the earlier time, whereas any other tail overwrites it. If that tail is not a
    // usable number, the stored time is cleared and `getServerTime` starts again from the device
    // clock.
    if (timeText != "no")
        serverTime_ = asTime(time);
    // Cuts off a recognised tail. "{...}~1700000000" and "{...}~no" both lose it, but in
    // {"a":"x~y"} the tail is y"}, so the text is kept whole for the JSON decoder.
    if (timeText == "no" || time)
        reply = reply.substr(0, tilde);

    json entries = jsonMember(decodeJson(reply).value_or(nullptr), "data");
    // Without a list under "data" the earlier entries stay, although the time has already been
    // taken in.
    if (!entries.is_array())
        return;
    for (json& entry : entries)
        decodeNestedFields(entry);
    entries_ = std::make_shared<const json>(std::move(entries));

    // Must follow the assignment of `entries_`, because `activity` reads from there.
    if (const auto bonus = activity(DOUBLE_BONUS_ACTIVITY); bonus && bonus->isOpen)
        isDoubleBonus_ = true;
}

const json* OnlineParams::GetOnLineDataForKey(std::string_view key) const {
    if (!entries_)
        return nullptr;
    for (const json& entry : *entries_) {
        // The first entry of that name ends the search. If its value is null or missing, the
        // answer is null even when a later entry has the same name.
        if (jsonField<std::string>(entry, "name") == key) {
            const json& value = jsonMember(entry, "value");
            return value.is_null() ? nullptr : &value;
        }
    }
    return nullptr;
}

std::optional<std::string> OnlineParams::text(std::string_view key) const {
    const json* value = GetOnLineDataForKey(key);
    return value != nullptr ? jsonAs<std::string>(*value) : std::nullopt;
}

bool OnlineParams::hasActivityCenter() const {
    return GetOnLineDataForKey(ACTIVITY_CENTER) != nullptr;
}

std::optional<OnlineActivity> OnlineParams::activity(int id) const {
    const json* activities = GetOnLineDataForKey(ACTIVITY_CENTER);
    if (activities == nullptr)
        return std::nullopt;
    // Activities are keyed by the id as text, so 1006 is looked up as "1006".
    const json& record = jsonMember(*activities, std::to_string(id));
    if (!record.is_object())
        return std::nullopt;
    const auto textField = [&record](std::string_view name) {
        return jsonField<std::string>(record, name).value_or("");
    };
    // Everything but "close" counts as open, including a missing state.
    return OnlineActivity{.isOpen = textField("state") != "close",
                          .startTime = timeField(record, "startTime"),
                          .endTime = timeField(record, "endTime"),
                          .startText = textField("startText"),
                          .endText = textField("endText"),
                          .content = textField("content")};
}

EpochSeconds OnlineParams::getServerTime() {
    if (!serverTime_)
        serverTime_ = services_.clock.now();
    return *serverTime_;
}

// `passed` is called without a test for emptiness, unlike `done` in `request`, so it has to be
// set. A failed check does not call back.
void OnlineParams::getServerRealTime(Callback passed) {
    const NodeRef<> overlay = services_.navigation.showLoading("同步服务器时间...");
    fetchTime(services_, [this, overlay, passed = std::move(passed)](const HttpReply& reply) {
        // The overlay goes first, whatever the outcome, so neither a message nor the next screen
        // appears beneath it.
        overlay.remove();
        if (passesTimeCheck(services_, reply))
            passed();
    });
}

} // namespace quillomo
