#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

struct Services;

/// The gift between two stages of an extreme game: one tap opens it, and another, once its coins are shown,
/// closes it. The settlement pays the coins.
class StageBox : public Node {
public:
    StageBox(Services& services, int coins, Callback onClosed);

private:
    enum class Phase { Closed, Opening, Open };

    void onTap();
    void showOpen();
    void burstOpen();
    void showReward();

    Services& services_;
    int coins_;
    Callback onClosed_;
    Phase phase_ = Phase::Closed;
    Node* caption_;
    Node* box_;
};

} // namespace quillomo
