#pragma once

#include "app/ui/myTool.h"

namespace quillomo {

/// A layer that dims the screen and takes every touch.
class ModalLayer : public Node {
public:
    explicit ModalLayer(Services& services) { creTouchLayer(services, *this, DIM_ALPHA); }
};

} // namespace quillomo
