#pragma once

#include "platform/scene/NodeRef.h"
#include "platform/scene/Task.h"

namespace quillomo {

/// A node that the back key can close: a popup, or a screen pushed as a scene of its own.
class Closable {
public:
    virtual ~Closable() = default;

    virtual void close() = 0;
};

/// Turns the back key into the closing of the window registered last, or else into the screen's own back
/// action.
class KeyEventManage {
public:
    /// Only layers handed over here hear the back key, and only while they are in the running scene.
    void eventToLayer(Node& layer, Callback backFunction = {});

    /// Takes the place of the window registered before; `{}` leaves none. A window counts while it has not
    /// been removed and is `Closable`.
    void setOpenWindow(NodeRef<> window) { openWindow_ = std::move(window); }

private:
    void goBack(const Callback& backFunction);

    NodeRef<> openWindow_;
};

} // namespace quillomo
