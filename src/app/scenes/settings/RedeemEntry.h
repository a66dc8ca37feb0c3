#pragma once

#include "app/modules/store/Redeem.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeRef.h"

#include <string>

namespace quillomo {

struct Services;

/// The box into which a redeem code is typed, centred on its position.
class RedeemEntry : public Node {
public:
    /// While a code is under way, the loading overlay covers `dialog`, which spans the screen.
    RedeemEntry(Services& services, Node& dialog, RedeemRoutes routes = RedeemRoutes::Both);

    /// What the redeem button does.
    void submit();

private:
    Services& services_;
    Node& dialog_;
    RedeemRoutes routes_;
    /// As it stood when the last edit ended.
    std::string code_;
    NodeRef<> overlay_;
};

} // namespace quillomo
