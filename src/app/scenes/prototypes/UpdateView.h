#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

struct Services;

/// A prototype that the game never opens: one button that starts the hot update.
class UpdateView : public Node {
public:
    explicit UpdateView(Services& services);
};

} // namespace quillomo
