#pragma once

#include "platform/scene/NodeRef.h"
#include "platform/scene/Touch.h"

#include <string>
#include <variant>
#include <vector>

namespace quillomo {

struct TextEvent {
    /// `Compose` carries what an input method has gathered so far; `Insert`, finished text.
    enum class Kind { Insert, Compose, Backspace, Finish };

    Kind kind = Kind::Insert;
    std::string text;
};

/// The one way in for the player's input, whether it comes from the window, a test or a bot. Events wait
/// until the next step, and are then handed to the running scene from front to back.
class InputDispatcher {
public:
    using TextHandler = std::function<void(const TextEvent&)>;

    void press(Vec2 position);
    /// Moves that follow each other within one step become one event.
    void move(Vec2 position);
    void release(Vec2 position);
    void cancelTouch();
    void pressKey(Key key);
    void type(TextEvent event);

    /// Sends typing to the handler until it gets `Finish`: on Enter, on the back key, and before a touch
    /// outside the node is handed on.
    void beginTextEntry(Node& node, TextHandler handler);
    void finishTextEntry();
    /// The node that takes typing, if any.
    [[nodiscard]] Node* textFocus() const { return textFocus_.get(); }

    /// Cancels the present touch for the nodes below this one.
    void takeTouchFromChildren(const Node& node);

private:
    friend class Director;

    using Event = std::variant<Touch, Key, TextEvent>;

    /// Hands on the oldest waiting event; false when there is none.
    bool dispatchNext(Node* scene);
    void handle(Node& scene, const Touch& event);
    void handle(Node& scene, Key key);
    void handle(Node& scene, const TextEvent& event);
    void beginTouch(Node& scene);
    void continueTouch();
    void cancelClaims();
    bool deliver(Node& node, TouchPhase phase);
    static void collectKeyListeners(Node& node, std::vector<NodeRef<>>& found);
    static void collectTouchable(Node& node, Vec2 position, std::vector<NodeRef<>>& found);

    std::vector<Event> waiting_;
    Touch touch_;
    std::vector<NodeRef<>> claimants_;
    NodeRef<> textFocus_;
    TextHandler textHandler_;
};

} // namespace quillomo
