#pragma once

#include <memory>
#include <stdexcept>

namespace quillomo {

class Node;

/// A checked handle: it names a node without owning it, and is empty once that node has been removed.
template <typename T = Node>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T& node) : node_(&node), lifetime_(node.lifetime()) {}
    NodeRef(T* node) : NodeRef(node ? NodeRef(*node) : NodeRef()) {}

    [[nodiscard]] T* get() const { return lifetime_.expired() ? nullptr : node_; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        if (lifetime_.expired())
            throw std::logic_error("use of a node that is gone");
        return *node_;
    }
    T* operator->() const { return &**this; }

    /// Removes the node, if it is still there.
    void remove() const {
        if (T* node = get())
            node->removeFromParent();
    }

private:
    T* node_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

} // namespace quillomo
