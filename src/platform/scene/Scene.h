#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

/// The root of a screen. Its size is that of the visible canvas when it is made, and stays so.
class Scene : public Node {
public:
    explicit Scene(Director& director);
};

} // namespace quillomo
