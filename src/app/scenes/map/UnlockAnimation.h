#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

class LevelButton;
struct Services;

/// After a first win: the level's bubble bursts, its medal and stars appear, and a trail of bubbles leads to
/// the next level. It stands at the origin of the level layer.
class UnlockAnimation : public Node {
public:
    /// `ring` is the hidden pulse ring of `next`.
    UnlockAnimation(Services& services, LevelButton& won, const LevelButton& next, Node& ring, Callback done);

private:
    void burst();
    void popStars();
    void showNextCreateBubble();
    void addBubble(int number, Vec2 from, Vec2 way);

    Services& services_;
    LevelButton& won_;
    const LevelButton& next_;
    Node& ring_;
    Callback done_;
};

} // namespace quillomo
