#pragma once

#include "native/CommunityBridge.h"

#include <functional>

namespace quillomo {

class Node;

/// Routes each reply of the community bridge to whoever waits for it. A receiver replaces the one before.
class KTPlayManage {
public:
    using Receiver = std::function<void(bool ok)>;

    explicit KTPlayManage(CommunityBridge& bridge) : bridge_(bridge) {}

    void init();

    /// `loadSwitch` gets the replies of the kinds `Rank` and `Role` for as long as the view lives.
    void setRankObject(const Node& view, CommunityBridge::Receiver loadSwitch);
    /// Gets every `SetName` reply, whatever became of its dialog.
    void onSetNameFunction(Receiver receiver) { setNameFunc_ = std::move(receiver); }
    /// Gets the next `Score` reply, whatever became of its screen.
    void onScoreFunction(Receiver receiver) { onScoreFunc_ = std::move(receiver); }

private:
    void route(const CommunityReply& reply);

    CommunityBridge& bridge_;
    CommunityBridge::Receiver rankObject_;
    Receiver setNameFunc_;
    Receiver onScoreFunc_;
};

} // namespace quillomo
