#pragma once

#include "platform/Geometry.h"
#include "platform/scene/Task.h"
#include "platform/scene/Touch.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

struct Action;
class Director;
class Renderer;

/// What a node needs to draw itself.
struct DrawState {
    /// From the node's own coordinates to the world's.
    Transform transform;
    /// The node's tint, with its opacity as alpha.
    Color color;
};

/// One element of the scene tree.
///
/// A node's own coordinates have their origin at the lower left corner of its content. Its anchor, a
/// fraction of its size, is the point that stands at its position and about which it scales and turns.
///
/// Removing a node ends the actions, timers and `NodeRef`s of it and all below it, but its memory lasts until
/// the end of the step. Any callback may therefore remove any node, its own included, and go on using it.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree. Children are drawn by ascending depth and, at equal depth, in the order of adding; those of
    // negative depth lie behind their parent.

    template <typename T>
    T& addChild(std::shared_ptr<T> child, int depth = 0) {
        T& added = *child;
        attach(std::move(child), depth);
        return added;
    }

    /// Makes a child at depth 0 from the arguments of its constructor.
    template <typename T = Node, typename... Args>
    T& add(Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// Makes a child at the given depth from the arguments of its constructor.
    template <typename T = Node, typename... Args>
    T& addAt(int depth, Args&&... args) {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...), depth);
    }

    void removeFromParent();
    void removeAllChildren();
    /// Changes the parent; unlike a removal, this ends nothing.
    void moveToParent(Node& parent, int depth = 0);

    [[nodiscard]] Node* parent() const { return parent_; }
    /// In drawing order. Copy the list before a loop that adds or removes children.
    [[nodiscard]] const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    [[nodiscard]] Node* childByName(std::string_view name) const;
    [[nodiscard]] Node* childByTag(int tag) const;
    /// The frontmost node at any level below this one that passes the test.
    [[nodiscard]] Node* findDescendant(const std::function<bool(const Node&)>& test) const;

    /// The node goes in front of its siblings of that depth.
    Node& setDepth(int depth);
    Node& setName(std::string name);
    Node& setTag(int tag);
    [[nodiscard]] int depth() const { return depth_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int tag() const { return tag_; }

    // Placement and look.

    Node& setPosition(Vec2 position);
    Node& setPosition(float x, float y) { return setPosition({x, y}); }
    Node& setX(float x) { return setPosition(x, position_.y); }
    Node& setY(float y) { return setPosition(position_.x, y); }
    Node& setScale(float scale) { return setScale(scale, scale); }
    Node& setScale(float scaleX, float scaleY);
    /// In degrees, clockwise.
    Node& setRotation(float degrees);
    Node& setAnchor(Vec2 anchor);
    Node& setSize(Size size);
    Node& setVisible(bool visible);
    Node& setColor(Color tint);
    /// From 0 to 255.
    Node& setOpacity(float opacity);
    /// Whether the children fade with this node; at first they do not.
    Node& setCascadeOpacity(bool cascade);
    /// Whether the children take this node's tint; at first they do not.
    Node& setCascadeColor(bool cascade);

    [[nodiscard]] Vec2 position() const { return position_; }
    [[nodiscard]] Vec2 scale() const { return scale_; }
    [[nodiscard]] float rotation() const { return rotation_; }
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    [[nodiscard]] Size size() const { return size_; }
    [[nodiscard]] Color color() const { return color_; }
    [[nodiscard]] float opacity() const { return opacity_; }
    [[nodiscard]] bool isVisible() const { return visible_; }
    /// Visible, and so is every node above it.
    [[nodiscard]] bool isShown() const;

    // Coordinates.

    [[nodiscard]] Transform transformToParent() const;
    [[nodiscard]] Transform transformToWorld() const;
    [[nodiscard]] Vec2 toWorld(Vec2 local) const;
    [[nodiscard]] Vec2 toLocal(Vec2 world) const;
    [[nodiscard]] Vec2 worldPosition() const;
    /// What the node itself covers, in its own coordinates.
    [[nodiscard]] virtual Rect contentRect() const { return Rect(size_); }
    /// `contentRect` in the parent's coordinates.
    [[nodiscard]] Rect bounds() const;
    [[nodiscard]] Rect worldBounds() const;

    // Actions and timers. They may be started before the node is in a scene, and advance only while it is
    // in the running one. A timer shorter than a step is called as often as it is due.

    TaskHandle runAction(Action action);
    void stopAllActions();
    [[nodiscard]] bool hasActions() const;

    TaskHandle after(double seconds, Callback callback);
    /// The first call comes one interval after the start.
    TaskHandle every(double seconds, Callback callback);
    TaskHandle everyStep(Callback callback);
    void stopAllTimers();

    // Input.

    /// Also enables touches. They are offered inside `contentRect`, or everywhere if that is empty.
    Node& setTouchHandler(TouchHandler handler);
    Node& setTouchEnabled(bool enabled);
    /// Whether a touch that this node claims is kept from the nodes behind it; at first it is. This is read
    /// after the handler has seen `Began`, so the handler may decide it.
    Node& setSwallowsTouches(bool swallows);
    [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
    [[nodiscard]] bool swallowsTouches() const { return swallowsTouches_; }

    /// Every node of the running scene that has a key handler is told of every key.
    Node& setKeyHandler(KeyHandler handler);

    // Life.

    /// Called whenever the node comes into the running scene, also when a scene pushed over it is popped.
    void addEnterHook(Callback hook);
    /// Called whenever the node leaves the running scene, also when another scene is pushed over it.
    void addExitHook(Callback hook);

    [[nodiscard]] bool isRunning() const { return running_; }
    /// Null unless the node is in a scene.
    [[nodiscard]] Director* director() const { return director_; }
    /// Expires when the node is removed or destroyed. Unlike `weak_from_this`, it works in a constructor.
    [[nodiscard]] std::weak_ptr<const void> lifetime() const;

    /// Draws the node and all below it.
    void render(Renderer& renderer, const DrawState& inherited) const;
    /// Goes up whenever what the node or any node below it would draw may have changed: a change of place,
    /// look, depth or children, or of what a kind of node draws by itself. Whatever keeps a drawing of a
    /// subtree compares it to know whether that still holds.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }

protected:
    /// Tells this node and those above it that what it draws has changed. A kind of node that draws what
    /// its own setters or steps change calls this.
    void markChanged();
    /// Newer than every revision so far.
    static std::uint64_t nextRevision();

    virtual void onEnter() {}
    virtual void onExit() {}
    /// Called when the node is removed or its scene leaves the stack; after `onExit`, if that is due.
    virtual void onDiscard() {}

    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) const {}
    /// Draws the node between its children; a node that clips wraps this.
    virtual void drawWithChildren(Renderer& renderer, const DrawState& state) const;
    /// Draws, in the same order, only the children from depth `from` to below `to`, and the node itself if
    /// its place, after the children below 0, lies among them.
    void drawDepths(Renderer& renderer, const DrawState& state, int from, int to) const;
    /// The node's colour, with its opacity as alpha.
    [[nodiscard]] Color ownTint() const;
    /// What the children are drawn with, given the node's own state.
    [[nodiscard]] DrawState passedOn(const DrawState& state) const;

    /// Whether what the node and its children draw may be split between the pictures that stand still and
    /// those that change: false for a node that draws its children in an order of its own, or that reads
    /// back what they drew.
    [[nodiscard]] virtual bool drawsInParts() const { return true; }

    /// While a scene is drawn in two parts, the pictures that stand still into a picture that is kept and the
    /// rest over it: which part is being drawn, how many of its pictures come before the cut between them,
    /// and how many have been met so far. Null while a node is drawn whole.
    struct DrawPass {
        bool stillPart = false;
        std::size_t cut = 0;
        std::size_t met = 0;
    };
    /// Adds to the count and the signature the pictures that the node and those below it draw before the
    /// first that may differ from the last frame; false once it has met that one.
    bool countStill(std::size_t& count, std::uint64_t& signature) const;
    static DrawPass* drawPass_;
    [[nodiscard]] static std::uint64_t signedWith(std::uint64_t signature, std::uint64_t value);

    /// False keeps a touch at this point from every node below.
    [[nodiscard]] virtual bool admitsTouch(Vec2 /*world*/) const { return true; }
    /// True offers this node also the touches that a node below it has swallowed.
    [[nodiscard]] virtual bool sharesTouchesOfChildren() const { return false; }

private:
    friend class Director;
    friend class InputDispatcher;
    friend class Scene;

    struct Handlers;

    void attach(std::shared_ptr<Node> child, int depth);
    void insertByDepth(std::shared_ptr<Node> child);
    std::shared_ptr<Node> takeFromParent();
    void setDirector(Director* director);
    void enter();
    void exit();
    void discard();
    TaskHandle start(std::shared_ptr<ScheduledTask> task);
    void stopTasks(bool actions);
    Handlers& handlers();
    [[nodiscard]] TouchHandler touchHandler() const;
    [[nodiscard]] KeyHandler keyHandler() const;
    void noteDrawnInParts() const;
    /// Draws the node's own pictures, or only counts them if they belong to the other part.
    void drawItself(Renderer& renderer, const DrawState& state) const;

    Node* parent_ = nullptr;
    Director* director_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<ScheduledTask>> tasks_;
    std::unique_ptr<Handlers> handlers_;
    mutable std::shared_ptr<const void> lifetime_;
    std::string name_;
    Vec2 position_{0, 0};
    Vec2 scale_{1, 1};
    Vec2 anchor_{0, 0};
    Size size_;
    float rotation_ = 0;
    float opacity_ = 255;
    Color color_;
    std::uint64_t revision_ = 0;
    /// Raised only by a change of the node's own place or look.
    std::uint64_t ownRevision_ = 0;
    // What the last frame drawn in parts met of this node: its revisions, whether it drew itself, and how
    // many pictures it and those below it drew.
    mutable std::uint64_t drawnRevision_ = 0;
    mutable std::uint64_t drawnOwnRevision_ = 0;
    mutable std::size_t drawnPictures_ = 0;
    mutable bool drewItself_ = false;
    /// Whether the node and all below it drew in parts.
    mutable bool drawnInParts_ = false;
    int depth_ = 0;
    int tag_ = 0;
    bool visible_ = true;
    bool running_ = false;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
};

} // namespace quillomo
