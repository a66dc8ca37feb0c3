/*
 * Redeems a code for goods. send() turns away codes that objectionTo() faults, stores the request
 * and listens on two routes, which both end in takeReply(). pending_ blocks a new request until
 * the first reply, granted_ keeps a second good answer from granting again, and justRedeemed_
 * silences one failure that follows a success. The redeemed mark is saved together with the goods
 * and stops the code from being sent again.
 */
#include "app/modules/store/Redeem.h"

#include "app/data/DAO.h"
#include "app/modules/Navigation.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "app/modules/Wallet.h"
#include "base/CallIfSet.h"
#include "base/JsonValues.h"
#include "base/Numbers.h"
#include "base/Texts.h"
#include "native/ExchangeBridge.h"
#include "native/PlatformBridge.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

namespace quillomo {

namespace {

using nlohmann::json;

constexpr const char* NETWORK_FAULT = "网络异常";

SaveValue redeemedMark(DAO& dao, const std::string& code) {
    return dao["ex_" + code];
}

/// The server writes numbers with or without quotes.
std::optional<int> wholeNumber(const json& value) {
    return value.is_string() ? parseInt(value.get<std::string>()) : jsonAs<int>(value);
}

RewardList goodsOf(const json& data) {
    RewardList goods;
    if (!data.is_array())
        return goods;
    for (const json& entry : data) {
        const auto item = wholeNumber(jsonMember(entry, "productKey"));
        const auto count = wholeNumber(jsonMember(entry, "value"));
        // An entry with an unreadable item or count is left out, and the rest is still granted.
        if (item && count)
            goods.push_back({*item, *count});
    }
    return goods;
}

} // namespace

bool Redeem::send(RedeemRequest request) {
    if (const char* objection = objectionTo(request.code)) {
        services_.navigation.showTxt(objection);
        return false;
    }
    if (pending_)
        return false;
    // A request from another entry must not inherit the silence that an earlier success left
    // behind.
    if (request.entry.get() != request_.entry.get())
        justRedeemed_ = false;
    request_ = std::move(request);
    pending_ = true;
    granted_ = false;
    services_.exchangeBridge.createSendCodeKey(request_.code);
    // Only this route tells the player of a failure, so two failing routes show one message.
    services_.exchangeBridge.onCodeKeyCallBackFunc(
        [this](bool ok, const std::string& text) { takeReply(ok, text, true); });
    services_.sdk.setExchangeCallBack([this](bool ok, const std::string& text) {
        if (request_.routes == RedeemRoutes::Both)
            takeReply(ok, text, false);
    });
    return true;
}

const char* Redeem::objectionTo(const std::string& code) const {
    if (std::cmp_less(code.size(), CODE_LENGTH) || isHaveCNFont(code))
        return "请输入正确的兑换码";
    if (redeemedMark(services_.dao, code).get(false))
        return "已兑换过";
    if (!services_.platformBridge.isNetworkAvailable())
        return "需要网络连接";
    // A null result means that the code may be sent.
    return services_.settings.platform == PlatformName::Windows ? NETWORK_FAULT : nullptr;
}

void Redeem::takeReply(bool ok, const std::string& text, bool tellsFailure) {
    pending_ = false;
    if (request_.entry)
        callIfSet(request_.onReply);
    if (ok)
        takeAnswer(text);
    else if (!std::exchange(justRedeemed_, false) && tellsFailure)
        services_.navigation.showTxt(NETWORK_FAULT);
}

void Redeem::takeAnswer(const std::string& text) {
    const json answer = json::parse(text, nullptr, false);
    // Only an explicit false counts as a refusal; any other answer is judged by its goods.
    if (jsonMember(answer, "success") == false) {
        if (!jsonMember(answer, "message").is_null())
            services_.navigation.showTxt("兑换码不存在");
        return;
    }
    const RewardList goods = goodsOf(jsonMember(answer, "data"));
    // The test for goods comes first, so an answer without them does not use up granted_ and the
    // other route can still deliver.
    if (goods.empty() || std::exchange(granted_, true))
        return;
    justRedeemed_ = true;
    const SaveTransaction together(services_.dao);
    services_.wallet.setPropData(goods);
    redeemedMark(services_.dao, request_.code).set(true);
    callIfSet(request_.showGrant, goods);
    services_.navigation.showTxt("兑换成功");
}

} // namespace quillomo
