/*
 * Queues the player's input and hands it, one event per dispatchNext, to the nodes of a scene. A
 * touch is offered from front to back when it begins; the nodes whose handlers accept it become
 * claimants_ and alone receive its later phases. Keys go to every listener, and text goes to the
 * one node with the text focus. Handlers may change the tree or call back into the dispatcher, so
 * nodes are held as NodeRefs and state is updated before a handler runs.
 */
#include "platform/scene/InputDispatcher.h"

#include "platform/scene/ErrorHook.h"
#include "platform/scene/Node.h"

#include <utility>

namespace quillomo {
namespace {

bool isAbove(const Node& ancestor, const Node& node) {
    return node.parent() && (node.parent() == &ancestor || isAbove(ancestor, *node.parent()));
}

// An empty content rectangle covers every point, so a text focus on such a node is not ended by a
// touch elsewhere.
bool covers(const Node& node, Vec2 world) {
    const Rect area = node.contentRect();
    return area.size().isEmpty() || area.contains(node.toLocal(world));
}

bool takesTouches(const Node& node) {
    return node.isTouchEnabled() && node.isRunning() && node.isShown();
}

} // namespace

void InputDispatcher::press(Vec2 position) {
    waiting_.emplace_back(Touch{TouchPhase::Began, position});
}

void InputDispatcher::move(Vec2 position) {
    Touch* last = waiting_.empty() ? nullptr : std::get_if<Touch>(&waiting_.back());
    // Only the newest event may be merged. Moves to 10 and 20 followed by a release leave one move
    // to 20 and the release; a move after the release starts a new event.
    if (last && last->phase == TouchPhase::Moved)
        last->position = position;
    else
        waiting_.emplace_back(Touch{TouchPhase::Moved, position});
}

void InputDispatcher::release(Vec2 position) {
    waiting_.emplace_back(Touch{TouchPhase::Ended, position});
}

void InputDispatcher::cancelTouch() {
    waiting_.emplace_back(Touch{TouchPhase::Cancelled});
}

void InputDispatcher::pressKey(Key key) {
    waiting_.emplace_back(key);
}

void InputDispatcher::type(TextEvent event) {
    waiting_.emplace_back(std::move(event));
}

void InputDispatcher::beginTextEntry(Node& node, TextHandler handler) {
    finishTextEntry();
    textFocus_ = node;
    textHandler_ = std::move(handler);
}

void InputDispatcher::finishTextEntry() {
    // Handler and focus are cleared before the call, so a handler that calls finishTextEntry again
    // does nothing, and one that begins a new entry keeps it. If the focused node is already gone,
    // the handler is dropped without a Finish.
    const TextHandler handler = std::exchange(textHandler_, nullptr);
    if (std::exchange(textFocus_, {}))
        runGuarded([&] { handler({TextEvent::Kind::Finish}); });
}

void InputDispatcher::takeTouchFromChildren(const Node& node) {
    for (std::size_t i = 0; i < claimants_.size(); ++i) {
        // The claim is emptied before the handler runs, so it cannot be cancelled twice. The slot
        // itself stays, which keeps the indices of an enclosing loop over claimants_ valid.
        if (claimants_[i] && isAbove(node, *claimants_[i]))
            deliver(*std::exchange(claimants_[i], {}), TouchPhase::Cancelled);
    }
}

bool InputDispatcher::dispatchNext(Node* scene) {
    if (waiting_.empty())
        return false;
    // The event leaves the queue before it is handled, because a handler may queue more and so
    // move the vector's storage.
    const Event event = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    std::visit([&](const auto& content) { handle(*scene, content); }, event);
    return true;
}

void InputDispatcher::handle(Node& scene, const Touch& event) {
    // Claims left from an earlier touch are cancelled while touch_ still describes that touch.
    if (event.phase == TouchPhase::Began || event.phase == TouchPhase::Cancelled)
        cancelClaims();

    if (event.phase == TouchPhase::Began) {
        touch_ = {event.phase, event.position, event.position, event.position};
        beginTouch(scene);
    } else if (event.phase != TouchPhase::Cancelled) {
        // Passes on the last position and the start. After a press at x = 5 and a move to 8, a
        // move to 9 stores 9, 8 and 5.
        touch_ = {event.phase, event.position, touch_.position, touch_.start};
        continueTouch();
    }
}

void InputDispatcher::handle(Node& scene, Key key) {
    if (textFocus_ && key == Key::Back) {
        finishTextEntry();
        return;
    }
    // Listeners are gathered before any is called. Each handler is looked up again at its turn, so
    // a node that an earlier handler removed, or whose handler it cleared, is passed over.
    std::vector<NodeRef<>> listeners;
    collectKeyListeners(scene, listeners);
    for (const NodeRef<>& listener : listeners) {
        if (const KeyHandler handler = listener ? listener->keyHandler() : nullptr)
            runGuarded([&] { handler(key); });
    }
}

void InputDispatcher::handle(Node& /*scene*/, const TextEvent& event) {
    // The handler is copied for the call, because it may end or replace the text entry and with it
    // textHandler_.
    if (event.kind == TextEvent::Kind::Finish)
        finishTextEntry();
    else if (textFocus_)
        runGuarded([&, handler = textHandler_] { handler(event); });
}

void InputDispatcher::beginTouch(Node& scene) {
    if (textFocus_ && !covers(*textFocus_, touch_.position))
        finishTextEntry();

    std::vector<NodeRef<>> candidates;
    collectTouchable(scene, touch_.position, candidates);

    const Node* swallower = nullptr;
    for (const NodeRef<>& candidate : candidates) {
        Node* node = candidate.get();
        // Checked again here, as the handler of an earlier candidate may have hidden, disabled or
        // removed this node.
        if (!node || !takesTouches(*node))
            continue;
        // Once a touch is swallowed, only ancestors of the swallower that share their children's
        // touches are still offered it. They can then take it over with takeTouchFromChildren.
        if (swallower && !(node->sharesTouchesOfChildren() && isAbove(*node, *swallower)))
            continue;
        if (!deliver(*node, TouchPhase::Began))
            continue;
        claimants_.push_back(candidate);
        if (!swallower && node->swallowsTouches())
            swallower = node;
    }
}

void InputDispatcher::continueTouch() {
    for (std::size_t i = 0; i < claimants_.size(); ++i) {
        Node* node = claimants_[i].get();
        if (!node)
            continue;
        // A claimant that was hidden or disabled since the press gets Cancelled in place of the
        // real phase and loses its claim, so it hears the end of the touch just once.
        const TouchPhase phase = takesTouches(*node) ? touch_.phase : TouchPhase::Cancelled;
        if (phase != TouchPhase::Moved)
            claimants_[i] = {};
        deliver(*node, phase);
    }
}

void InputDispatcher::cancelClaims() {
    for (const NodeRef<>& claimant : std::exchange(claimants_, {})) {
        if (claimant)
            deliver(*claimant, TouchPhase::Cancelled);
    }
}

// Sends a copy of touch_ with its own phase. Without a handler, or when the handler throws, the
// answer is false and the touch counts as unclaimed.
bool InputDispatcher::deliver(Node& node, TouchPhase phase) {
    Touch touch = touch_;
    touch.phase = phase;
    bool claimed = false;
    if (const TouchHandler handler = node.touchHandler())
        runGuarded([&] { claimed = handler(touch); });
    return claimed;
}

// Unlike collectTouchable, this ignores visibility and puts every child before its parent, even
// those of negative depth.
void InputDispatcher::collectKeyListeners(Node& node, std::vector<NodeRef<>>& found) {
    for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child)
        collectKeyListeners(**child, found);
    if (node.keyHandler())
        found.emplace_back(node);
}

// Walks in reverse drawing order, relying on children_ being sorted by depth: children at -1, 0
// and 2 give 2, 0, the node, then -1. A child may be found outside its parent's rectangle, but not
// below a node that is invisible or refuses the point.
void InputDispatcher::collectTouchable(Node& node, Vec2 position, std::vector<NodeRef<>>& found) {
    if (!node.isVisible() || !node.admitsTouch(position))
        return;
    auto child = node.children_.rbegin();
    for (; child != node.children_.rend() && (*child)->depth() >= 0; ++child)
        collectTouchable(**child, position, found);
    if (node.isTouchEnabled() && covers(node, position))
        found.emplace_back(node);
    for (; child != node.children_.rend(); ++child)
        collectTouchable(**child, position, found);
}

} // namespace quillomo
