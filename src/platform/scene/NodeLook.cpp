// Where a node stands, what it looks like, and its drawing.

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quillomo {
namespace {

/// Whether the value is new; an action that holds a node where it is changes nothing.
template <typename T>
bool change(T& kept, const T& value) {
    if (kept == value)
        return false;
    kept = value;
    return true;
}

} // namespace

std::uint64_t Node::nextRevision() {
    // Shared by all nodes, so that no two states of any scene have the same revision.
    static std::uint64_t latest = 0;
    return ++latest;
}

void Node::markChanged() {
    const std::uint64_t revision = nextRevision();
    for (Node* node = this; node; node = node->parent_)
        node->revision_ = revision;
}

Node& Node::setPosition(Vec2 position) {
    if (change(position_, position))
        markChanged();
    return *this;
}

Node& Node::setScale(float scaleX, float scaleY) {
    if (change(scale_, Vec2(scaleX, scaleY)))
        markChanged();
    return *this;
}

Node& Node::setRotation(float degrees) {
    if (change(rotation_, degrees))
        markChanged();
    return *this;
}

Node& Node::setAnchor(Vec2 anchor) {
    if (change(anchor_, anchor))
        markChanged();
    return *this;
}

Node& Node::setSize(Size size) {
    if (change(size_, size))
        markChanged();
    return *this;
}

Node& Node::setVisible(bool visible) {
    if (change(visible_, visible))
        markChanged();
    return *this;
}

Node& Node::setColor(Color tint) {
    if (change(color_, tint.withAlpha(255)))
        markChanged();
    return *this;
}

Node& Node::setOpacity(float opacity) {
    if (change(opacity_, std::clamp(opacity, 0.F, 255.F)))
        markChanged();
    return *this;
}

Node& Node::setCascadeOpacity(bool cascade) {
    if (change(cascadeOpacity_, cascade))
        markChanged();
    return *this;
}

Node& Node::setCascadeColor(bool cascade) {
    if (change(cascadeColor_, cascade))
        markChanged();
    return *this;
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Transform Node::transformToParent() const {
    return {position_, scale_, rotation_, size_.at(anchor_.x, anchor_.y)};
}

Transform Node::transformToWorld() const {
    return parent_ ? parent_->transformToWorld() * transformToParent() : transformToParent();
}

Vec2 Node::toWorld(Vec2 local) const {
    return transformToWorld().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    return transformToWorld().inverse().apply(world);
}

Vec2 Node::worldPosition() const {
    return parent_ ? parent_->toWorld(position_) : position_;
}

Rect Node::bounds() const {
    return transformToParent().apply(contentRect());
}

Rect Node::worldBounds() const {
    return transformToWorld().apply(contentRect());
}

void Node::render(Renderer& renderer, const DrawState& inherited) const {
    if (!visible_)
        return;
    const Color own = color_.withAlpha(static_cast<int>(std::lround(opacity_)));
    drawWithChildren(renderer, {inherited.transform * transformToParent(), inherited.color * own});
}

DrawState Node::passedOn(const DrawState& state) const {
    const Color tint = cascadeColor_ ? state.color : WHITE;
    return {state.transform, tint.withAlpha(cascadeOpacity_ ? state.color.a : 255)};
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state) const {
    drawDepths(renderer, state, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void Node::drawDepths(Renderer& renderer, const DrawState& state, int from, int to) const {
    const DrawState forChildren = passedOn(state);
    bool selfDue = from <= 0 && 0 < to && state.color.a > 0;
    for (const auto& child : children_) {
        if (child->depth_ >= to)
            break;
        if (selfDue && child->depth_ >= 0) {
            draw(renderer, state);
            selfDue = false;
        }
        if (child->depth_ >= from)
            child->render(renderer, forChildren);
    }
    if (selfDue)
        draw(renderer, state);
}

} // namespace quillomo
