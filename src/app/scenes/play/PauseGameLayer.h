#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

struct Services;

/// The dialog of a paused level. It is built once, hidden; the back key does not close it.
class PauseGameLayer : public Node {
public:
    struct Choices {
        Callback resume;
        Callback replay;
        Callback help;
        Callback exit;
    };

    PauseGameLayer(Services& services, bool isExtreme, const Choices& choices);
};

} // namespace quillomo
