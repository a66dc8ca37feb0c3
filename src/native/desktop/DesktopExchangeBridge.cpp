#include "native/desktop/DesktopExchangeBridge.h"

#include "base/CallIfSet.h"
#include "base/JsonValues.h"
#include "native/desktop/StoredRecord.h"
#include "platform/io/Mailbox.h"
#include "platform/resources/Resources.h"

#include <fmt/core.h>

namespace quillomo {
namespace {

using nlohmann::json;

/// A record of the parameters' values by their names.
constexpr const char* PARAMETERS_FILE = "online/parameters.json";
/// A record of what each code grants.
constexpr const char* CODES_FILE = "online/redeem_codes.json";
/// Among the parameters, this text stands for the time of the first launch.
constexpr const char* FIRST_LAUNCH = "firstLaunch";

std::optional<json> readRecord(Resources& resources, const char* file) {
    auto record = decodeJson(resources.read(file).value_or(""));
    if (record && record->is_object())
        return record;
    resources.reportUnusable(file);
    return std::nullopt;
}

void fillInFirstLaunch(json& value, EpochSeconds time) {
    if (value.is_structured()) {
        for (json& member : value)
            fillInFirstLaunch(member, time);
    } else if (value == FIRST_LAUNCH) {
        value = time;
    }
}

} // namespace

DesktopExchangeBridge::DesktopExchangeBridge(Resources& resources, Mailbox& mailbox, const WallClock& clock,
                                             const std::string& writableFolder)
    : resources_(resources), mailbox_(mailbox), clock_(clock), launchPath_(writableFolder + "/launch.json") {}

void DesktopExchangeBridge::createSendOnLine() {
    answer(onLineReceiver_, onLineReply());
}

void DesktopExchangeBridge::createSendCodeKey(const std::string& code) {
    answer(codeReceiver_, codeReply(code));
}

void DesktopExchangeBridge::answer(const Receiver& receiver, std::optional<std::string> reply) {
    mailbox_.post([&receiver, reply = std::move(reply)] {
        callIfSet(receiver, reply.has_value(), reply.value_or(""));
    });
}

std::optional<std::string> DesktopExchangeBridge::onLineReply() {
    auto parameters = readRecord(resources_, PARAMETERS_FILE);
    if (!parameters)
        return std::nullopt;
    fillInFirstLaunch(*parameters, firstLaunch());

    json entries = json::array();
    for (const auto& [name, value] : parameters->get_ref<const json::object_t&>())
        entries.push_back({{"name", name}, {"value", value}});
    return fmt::format("{}~{}", encodeJson({{"data", entries}}), clock_.now());
}

std::optional<std::string> DesktopExchangeBridge::codeReply(const std::string& code) {
    const auto codes = readRecord(resources_, CODES_FILE);
    if (!codes)
        return std::nullopt;
    const json& goods = jsonMember(*codes, code);
    if (!goods.is_array())
        return encodeJson({{"success", false}, {"message", "unknown code"}});
    return encodeJson({{"success", true}, {"data", goods}});
}

EpochSeconds DesktopExchangeBridge::firstLaunch() const {
    if (const auto stored = jsonField<EpochSeconds>(loadRecord(launchPath_), FIRST_LAUNCH))
        return *stored;
    const EpochSeconds now = clock_.now();
    storeRecord(launchPath_, {{FIRST_LAUNCH, now}});
    return now;
}

} // namespace quillomo
