#include "app/ui/KeyEventManage.h"

#include "base/Log.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

const Node& rootOf(const Node& node) {
    const Node* root = &node;
    while (root->parent() != nullptr)
        root = root->parent();
    return *root;
}

} // namespace

void KeyEventManage::eventToLayer(Node& layer, Callback backFunction) {
    layer.setKeyHandler([this, &layer, backFunction = std::move(backFunction)](Key key) {
        logDebug("{}", key == Key::Back ? "back" : "menu");
        if (key == Key::Back)
            goBack(layer, backFunction);
    });
}

void KeyEventManage::setOpenWindow(NodeRef<> window) {
    if (!window) {
        openWindows_.clear();
        return;
    }
    if (dynamic_cast<Closable*>(window.get()) != nullptr)
        open(std::move(window), true);
}

void KeyEventManage::holdBackKey(Node& window) {
    open(window, false);
}

void KeyEventManage::open(NodeRef<> window, bool closes) {
    forgetRemoved();
    const bool known = std::ranges::any_of(
        openWindows_, [&window](const OpenWindow& open) { return open.window.get() == window.get(); });
    if (!known)
        openWindows_.push_back({.window = std::move(window), .closes = closes});
}

void KeyEventManage::forgetRemoved() {
    std::erase_if(openWindows_, [](const OpenWindow& open) { return !open.window; });
}

void KeyEventManage::goBack(const Node& layer, const Callback& backFunction) {
    forgetRemoved();
    // Only the windows of the layer's scene count: those of a scene beneath a pushed one wait for it.
    const Node& scene = rootOf(layer);
    std::vector<OpenWindow*> shown;
    for (OpenWindow& open : openWindows_) {
        if (&rootOf(*open.window) == &scene)
            shown.push_back(&open);
    }
    if (shown.empty()) {
        if (backFunction)
            backFunction();
        return;
    }
    OpenWindow& top = *shown.back();
    if (top.closing) {
        // A second press while the last window shrinks away reaches the screen; over a covered window it
        // waits for that window's turn.
        if (shown.size() == 1 && backFunction)
            backFunction();
        return;
    }
    if (!top.closes)
        return;
    top.closing = true;
    const NodeRef<> window = top.window;
    dynamic_cast<Closable&>(*window).close();
}

} // namespace quillomo
