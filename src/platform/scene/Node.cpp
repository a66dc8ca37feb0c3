/*
 * Keeps the scene tree, and the tasks and handlers of its nodes, consistent while callbacks change
 * them. A node is attached, enters when its parent is running, exits, and on removal is discarded;
 * children go through each stage before their parent's own callbacks. Loops that run callbacks
 * work on copies of the lists, and conditions are tested again after a callback. The director's
 * removed_ list shares ownership of discarded nodes, so code still running inside one can finish.
 */
#include "platform/scene/Node.h"

#include "platform/scene/Director.h"
#include "platform/scene/ErrorHook.h"
#include "platform/scene/RunningAction.h"
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace quillomo {
namespace {

// Works on a copy, as a hook may add another; the new one waits for the next round. Each hook is
// guarded by itself, so one that throws does not stop the rest.
void callAll(const std::vector<Callback>& hooks) {
    for (const Callback& hook : std::vector(hooks))
        runGuarded(hook);
}

} // namespace

/// Most nodes have none of these, so they are kept apart.
struct Node::Handlers {
    TouchHandler touch;
    KeyHandler key;
    std::vector<Callback> enter;
    std::vector<Callback> exit;
};

// ownRevision_ copies revision_, which works because revision_ is declared first in the class.
Node::Node() : revision_(nextRevision()), ownRevision_(revision_) {}

Node::~Node() {
    // Tasks and children are shared and may outlive the node, so neither may keep a pointer to it
    // that is still in use.
    for (const auto& task : tasks_)
        task->stop();
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Node::attach(std::shared_ptr<Node> child, int depth) {
    if (child->parent_)
        throw std::logic_error("a node cannot have two parents");
    child->depth_ = depth;
    // The director must be set before enter, which uses it to reach the scheduler. A child that is
    // already running, as after moveToParent, passes through enter without effect.
    child->setDirector(director_);
    insertByDepth(child);
    markChanged();
    if (running_)
        child->enter();
}

void Node::insertByDepth(std::shared_ptr<Node> child) {
    child->parent_ = this;
    // upper_bound places the child after its equals: depth 0 added to 0, 0, 1 goes to index 2. The
    // list must already be sorted.
    const auto place = std::ranges::upper_bound(children_, child->depth_, {}, &Node::depth_);
    children_.insert(place, std::move(child));
}

std::shared_ptr<Node> Node::takeFromParent() {
    // The parent's list may hold the last reference, so this one is taken before the erase and
    // handed to the caller.
    auto self = shared_from_this();
    if (parent_) {
        parent_->markChanged();
        std::erase(std::exchange(parent_, nullptr)->children_, self);
    }
    return self;
}

void Node::removeFromParent() {
    if (!parent_)
        return;
    const auto self = shared_from_this();
    if (director_)
        director_->removed_.push_back(self);
    exit();
    // A callback in exit may have removed the node already. That inner call found running_ false,
    // skipped exit and did the rest, so nothing is left to do here.
    if (!parent_)
        return;
    takeFromParent();
    discard();
}

void Node::removeAllChildren() {
    for (const auto& child : std::vector(children_))
        child->removeFromParent();
}

void Node::moveToParent(Node& parent, int depth) {
    // Under a running parent the node never stops running, so no exit or enter callbacks are
    // called; otherwise it exits while still in its old place.
    if (!parent.running_)
        exit();
    parent.attach(takeFromParent(), depth);
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

// Tests what lies below a child before the child itself, so a matching grandchild wins over its
// matching parent. The starting node is not tested.
Node* Node::findDescendant(const std::function<bool(const Node&)>& test) const {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Node* found = (*child)->findDescendant(test))
            return found;
        if (test(**child))
            return child->get();
    }
    return nullptr;
}

Node& Node::setDepth(int depth) {
    depth_ = depth;
    // The parent is kept in a local, as takeFromParent clears parent_. The node is erased by
    // identity, so its changed depth does not disturb the search.
    if (Node* parent = parent_)
        parent->insertByDepth(takeFromParent());
    markChanged();
    return *this;
}

Node& Node::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Node& Node::setTag(int tag) {
    tag_ = tag;
    return *this;
}

TaskHandle Node::start(std::shared_ptr<ScheduledTask> task) {
    // Stopped tasks are swept out here, since stopTasks leaves them in the list. A task started
    // before the node runs is enlisted later by enter.
    std::erase_if(tasks_, [](const auto& old) { return old->isStopped(); });
    task->owner_ = this;
    tasks_.push_back(task);
    if (running_)
        director_->scheduler_->enlist(task);
    return TaskHandle(task);
}

void Node::stopTasks(bool actions) {
    for (const auto& task : tasks_) {
        if (task->isAction() == actions)
            task->stop();
    }
}

TaskHandle Node::runAction(Action action) {
    return start(std::make_shared<RunningAction>(*this, std::move(action)));
}

void Node::stopAllActions() {
    stopTasks(true);
}

bool Node::hasActions() const {
    return std::ranges::any_of(tasks_,
                               [](const auto& task) { return task->isAction() && !task->isStopped(); });
}

TaskHandle Node::after(double seconds, Callback callback) {
    return start(std::make_shared<Timer>(Timer::Kind::Once, seconds, std::move(callback)));
}

TaskHandle Node::every(double seconds, Callback callback) {
    return start(std::make_shared<Timer>(Timer::Kind::Repeating, seconds, std::move(callback)));
}

TaskHandle Node::everyStep(Callback callback) {
    return every(STEP_SECONDS, std::move(callback));
}

void Node::stopAllTimers() {
    stopTasks(false);
}

Node::Handlers& Node::handlers() {
    if (!handlers_)
        handlers_ = std::make_unique<Handlers>();
    return *handlers_;
}

// Returns a copy, so a handler can replace itself while it runs; empty if none was set.
TouchHandler Node::touchHandler() const {
    return handlers_ ? handlers_->touch : nullptr;
}

KeyHandler Node::keyHandler() const {
    return handlers_ ? handlers_->key : nullptr;
}

// Touches are enabled even if the handler is empty; such a node is offered touches but claims
// none.
Node& Node::setTouchHandler(TouchHandler handler) {
    handlers().touch = std::move(handler);
    return setTouchEnabled(true);
}

Node& Node::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    return *this;
}

Node& Node::setSwallowsTouches(bool swallows) {
    swallowsTouches_ = swallows;
    return *this;
}

Node& Node::setKeyHandler(KeyHandler handler) {
    handlers().key = std::move(handler);
    return *this;
}

void Node::addEnterHook(Callback hook) {
    handlers().enter.push_back(std::move(hook));
}

void Node::addExitHook(Callback hook) {
    handlers().exit.push_back(std::move(hook));
}

// Made on first request. Only its expiry matters: discard drops it while the node's memory may
// still be in use.
std::weak_ptr<const void> Node::lifetime() const {
    if (!lifetime_)
        lifetime_ = std::make_shared<char>();
    return lifetime_;
}

void Node::setDirector(Director* director) {
    director_ = director;
    for (const auto& child : children_)
        child->setDirector(director);
}

void Node::enter() {
    if (std::exchange(running_, true))
        return;
    // Enlisted before any callback, because start enlists new tasks itself once running_ is set,
    // and a later loop would enlist those twice.
    for (const auto& task : tasks_)
        director_->scheduler_->enlist(task);
    for (const auto& child : std::vector(children_)) {
        // The callbacks of one child may remove its siblings or this node, so both conditions are
        // tested for each child.
        if (running_ && child->parent_ == this)
            child->enter();
    }
    if (running_)
        runGuarded([this] { onEnter(); });
    if (running_ && handlers_)
        callAll(handlers_->enter);
}

// Clearing running_ first makes a nested or repeated call harmless. The tasks stay in tasks_,
// ready for enter to enlist again.
void Node::exit() {
    if (!std::exchange(running_, false))
        return;
    for (const auto& child : std::vector(children_))
        child->exit();
    runGuarded([this] { onExit(); });
    if (handlers_)
        callAll(handlers_->exit);
}

void Node::discard() {
    // Each is kept by itself, as a callback may go on to remove it from its removed parent.
    if (director_)
        director_->removed_.push_back(shared_from_this());
    for (const auto& child : std::vector(children_))
        child->discard();
    // onDiscard runs while director_ and lifetime_ still hold, and before the tasks are stopped,
    // so a task it starts is stopped as well.
    runGuarded([this] { onDiscard(); });
    for (const auto& task : std::exchange(tasks_, {}))
        task->stop();
    lifetime_.reset();
    director_ = nullptr;
}

} // namespace quillomo
