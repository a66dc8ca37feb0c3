#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/NodeRef.h"

namespace quillomo {

struct Services;

/// Celebrates chains and passes of several colours. A new effect takes the place of the last of its kind.
class BonusEffects : public Node {
public:
    explicit BonusEffects(Services& services) : services_(services) {}

    void showChain(int length);
    void showMultiColor(int colors);
    /// The praise at the end of a round; none unless it had a chain.
    void EffectOverTitle(int length);

private:
    [[nodiscard]] Node& addInPlaceOf(NodeRef<>& last, int depth);
    void addNumber(Node& effect, int number, Vec2 at);
    void launchFireworks(int length);
    void launchRockets();
    /// So many fireworks, evenly across the screen.
    void burstInRow(int effect, int count);

    Services& services_;
    NodeRef<> chain_;
    NodeRef<> multiColor_;
};

} // namespace quillomo
