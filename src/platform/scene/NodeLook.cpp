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
    // The first number given out is 1, so 0 never stands for a state.
    return ++latest;
}

// The node and its ancestors get the same new `revision_`, but only the node itself gets it as
// `ownRevision_`. An unchanged `revision_` therefore vouches for a whole subtree, an unchanged
// `ownRevision_` for one node alone. If a child is moved and draws number 7, its parent has
// `revision_` 7 and keeps its old `ownRevision_`.
void Node::markChanged() {
    const std::uint64_t revision = nextRevision();
    ownRevision_ = revision;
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
    // The alpha of the tint is dropped: opacity is kept apart, and `ownTint` joins the two.
    if (change(color_, tint.withAlpha(255)))
        markChanged();
    return *this;
}

Node& Node::setOpacity(float opacity) {
    // Clamped before it is compared, so asking for 300 at 255 changes nothing.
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
    // The node's own transform stands on the right because a local point goes through it first.
    return parent_ ? parent_->transformToWorld() * transformToParent() : transformToParent();
}

Vec2 Node::toWorld(Vec2 local) const {
    return transformToWorld().apply(local);
}

Vec2 Node::toLocal(Vec2 world) const {
    return transformToWorld().inverse().apply(world);
}

Vec2 Node::worldPosition() const {
    // `position_` is in the parent's coordinates, so the parent converts it; without a parent it
    // is already in the world's.
    return parent_ ? parent_->toWorld(position_) : position_;
}

Rect Node::bounds() const {
    return transformToParent().apply(contentRect());
}

Rect Node::worldBounds() const {
    return transformToWorld().apply(contentRect());
}

// Shared by all nodes. While it is null, nodes are drawn whole; a scene sets it for each of its
// two passes.
Node::DrawPass* Node::drawPass_ = nullptr;

std::uint64_t Node::signedWith(std::uint64_t signature, std::uint64_t value) {
    // Each bit of the value and of the signature so far changes about half the bits of the result, so that
    // revisions that follow one another do not cancel out.
    std::uint64_t mixed = signature ^ (value + 0x9e3779b97f4a7c15 + (signature << 6) + (signature >> 2));
    // Unsigned products wrap around, and the shifts bring the high bits back down into the low
    // ones.
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

Color Node::ownTint() const {
    return color_.withAlpha(static_cast<int>(std::lround(opacity_)));
}

// `met` counts pictures in drawing order, a picture being one node's own `draw`, and `cut` is how
// many of the first ones belong to the still part. Both passes walk the same order, so a picture
// has the same index in each.
void Node::render(Renderer& renderer, const DrawState& inherited) const {
    DrawPass* const pass = drawPass_;
    if (!pass) {
        if (visible_)
            drawWithChildren(renderer,
                             {inherited.transform * transformToParent(), inherited.color * ownTint()});
        return;
    }
    // All the still pictures have been met; the rest is for the other pass.
    if (pass->stillPart && pass->met >= pass->cut)
        return;
    // Wholly in the picture of what stands still.
    if (!pass->stillPart && revision_ == drawnRevision_ && pass->met + drawnPictures_ <= pass->cut) {
        // The skipped pictures are still counted, or later nodes would get wrong indexes. With 3
        // met, 4 in here and a cut of 10, the count goes to 7. With a cut of 6 the subtree is
        // walked instead, and only its last picture is drawn.
        pass->met += drawnPictures_;
        return;
    }
    const std::size_t first = pass->met;
    // `drawItself` sets this again if the node's turn comes, which it does not at alpha 0.
    if (!pass->stillPart)
        drewItself_ = false;
    if (visible_)
        drawWithChildren(renderer, {inherited.transform * transformToParent(), inherited.color * ownTint()});
    // Only this pass goes past the cut and so counts the whole subtree. `countStill` reads these
    // records in the next frame.
    if (!pass->stillPart) {
        drawnPictures_ = pass->met - first;
        drawnRevision_ = revision_;
        drawnOwnRevision_ = ownRevision_;
        noteDrawnInParts();
    }
}

// Reads the flags of the children, so it must run after they have been drawn. A hidden node
// passes, as it draws nothing.
void Node::noteDrawnInParts() const {
    drawnInParts_ = !visible_ || (drawsInParts() && std::ranges::all_of(children_, [](const auto& child) {
                                      return child->drawnInParts_;
                                  }));
}

void Node::drawItself(Renderer& renderer, const DrawState& state) const {
    DrawPass* const pass = drawPass_;
    if (!pass) {
        draw(renderer, state);
        return;
    }
    // Counted in both passes, drawn in one. With a cut of 3, indexes 0 to 2 are drawn in the still
    // pass and those from 3 on in the other.
    if ((pass->met++ < pass->cut) == pass->stillPart)
        draw(renderer, state);
    if (!pass->stillPart)
        drewItself_ = true;
}

// Walks the tree in drawing order and counts pictures up to the first node that has changed. False
// ends the walk in all callers, since whatever follows is drawn over the change; what was counted
// before it stays valid.
bool Node::countStill(std::size_t& count, std::uint64_t& signature) const {
    const auto sign = [&signature](std::uint64_t value) { signature = signedWith(signature, value); };
    // What reads back the pixels below it, or orders its children by itself, is left to the moving part.
    if (ownRevision_ != drawnOwnRevision_ || !drawsInParts())
        return false;
    // Nothing in the subtree has changed, so last frame's count is taken without visiting the
    // children.
    if (revision_ == drawnRevision_ && drawnInParts_) {
        count += drawnPictures_;
        // Ancestors share the revision of a changed node; the address tells them apart.
        sign(reinterpret_cast<std::uintptr_t>(this));
        sign(revision_);
        return true;
    }
    // Something below has changed, but nothing of it is drawn.
    if (!visible_)
        return true;
    // In the order of drawing, as `drawDepths` has it.
    bool selfDue = drewItself_;
    const auto countSelf = [&] {
        ++count;
        sign(reinterpret_cast<std::uintptr_t>(this));
        // Not `revision_`: a descendant has changed, while this node's own picture has not.
        sign(ownRevision_);
        selfDue = false;
    };
    for (const auto& child : children_) {
        if (selfDue && child->depth_ >= 0)
            countSelf();
        if (!child->countStill(count, signature))
            return false;
    }
    if (selfDue)
        countSelf();
    return true;
}

// Colour and opacity are passed on separately. If only opacity cascades, a red state of alpha 128
// reaches the children as white of alpha 128.
DrawState Node::passedOn(const DrawState& state) const {
    const Color tint = cascadeColor_ ? state.color : WHITE;
    return {state.transform, tint.withAlpha(cascadeOpacity_ ? state.color.a : 255)};
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state) const {
    drawDepths(renderer, state, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Draws the depths from `from` up to but not including `to`. The node itself counts as depth 0 and
// comes before its children of that depth. With children at -1, 0 and 2, the order is -1, the
// node, 0, 2. Two calls that split the range at any depth draw the node once.
void Node::drawDepths(Renderer& renderer, const DrawState& state, int from, int to) const {
    const DrawState forChildren = passedOn(state);
    // At alpha 0 only the node itself is left out; children may not inherit its opacity.
    bool selfDue = from <= 0 && 0 < to && state.color.a > 0;
    for (const auto& child : children_) {
        // Relies on the children being sorted by rising depth.
        if (child->depth_ >= to)
            break;
        if (selfDue && child->depth_ >= 0) {
            drawItself(renderer, state);
            selfDue = false;
        }
        if (child->depth_ >= from)
            child->render(renderer, forChildren);
    }
    if (selfDue)
        drawItself(renderer, state);
}

} // namespace quillomo
