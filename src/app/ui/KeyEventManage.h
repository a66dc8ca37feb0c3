#pragma once

#include "platform/scene/NodeRef.h"
#include "platform/scene/Task.h"

#include <vector>

namespace quillomo {

/// A node that the back key can close: a popup, or a screen pushed as a scene of its own.
class Closable {
public:
    virtual ~Closable() = default;

    virtual void close() = 0;
};

/// Turns the back key into the closing of the topmost open window, or, when no window is open, into the
/// screen's own back action. The windows are kept in the order they opened: once the topmost has gone, the
/// back key reaches the one it covered.
class KeyEventManage {
public:
    /// Only layers handed over here hear the back key, and only while they are in the running scene.
    void eventToLayer(Node& layer, Callback backFunction = {});

    /// Lays a `Closable` window over those open before; a window that is open already keeps its place, and
    /// one that is not `Closable` is left out. `{}` forgets every window. A window counts until it has been
    /// removed.
    void setOpenWindow(NodeRef<> window);
    /// Lays a window over those open before that the back key does not close: while it is the topmost, the
    /// key does nothing.
    void holdBackKey(Node& window);

private:
    struct OpenWindow {
        NodeRef<> window;
        /// Whether the back key closes it.
        bool closes = true;
        /// Whether the back key has closed it already.
        bool closing = false;
    };

    void open(NodeRef<> window, bool closes);
    void forgetRemoved();
    void goBack(const Node& layer, const Callback& backFunction);

    std::vector<OpenWindow> openWindows_;
};

} // namespace quillomo
