/*
 * Hands the replies of the community bridge to stored receivers: init registers route, which picks
 * the receiver by the reply's kind, so nothing is delivered before init has run.
 */
#include "app/modules/KTPlayManage.h"

#include "app/modules/WhileAlive.h"
#include "base/CallIfSet.h"
#include "base/Log.h"

#include <utility>

namespace quillomo {

void KTPlayManage::init() {
    bridge_.onRankBackFunc([this](const CommunityReply& reply) { route(reply); });
}

void KTPlayManage::setRankObject(const Node& view, CommunityBridge::Receiver loadSwitch) {
    rankObject_ = whileAlive(view, std::move(loadSwitch));
}

void KTPlayManage::route(const CommunityReply& reply) {
    switch (reply.kind) {
    case CommunityReply::Kind::Rank:
    case CommunityReply::Kind::Role:
        callIfSet(rankObject_, reply);
        break;
    case CommunityReply::Kind::SetName:
        logInfo("setName: {}, isUsePlatformName: {}", reply.ok, bridge_.isUsePlatformName());
        callIfSet(setNameFunc_, reply.ok);
        break;
    case CommunityReply::Kind::Score:
        // The receiver is taken out before it runs, so it gets one reply and can register a
        // successor from inside the call without losing it.
        callIfSet(std::exchange(onScoreFunc_, nullptr), reply.ok);
        break;
    }
}

} // namespace quillomo
