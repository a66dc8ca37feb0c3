#pragma once

#include "platform/scene/Task.h"

#include <vector>

namespace quillomo {

struct PlayContext;

/// The turn at the end of a round: mushrooms, snails and long-mouths, one at a time, and then the fuzzballs.
/// Each kind is listed only when the kind before it has acted.
class MonsterTurns {
public:
    explicit MonsterTurns(PlayContext& play) : play_(play) {}

    void monster1Behavior(Callback done);

private:
    using Attack = std::function<void(PlayContext&, int key, const Callback& done)>;

    void checkEndAllSpitBall();
    void monster2Behavior();
    void checkEndAllSpitIce();
    void monster3Behavior();
    void checkEndAllSwallowBomb();
    void obstacleBehavior();
    void letNextAct(const Attack& attack, const Callback& then);

    PlayContext& play_;
    Callback done_;
    /// The monsters of the kind whose turn it is that have yet to act.
    std::vector<int> keysToAct_;
    /// A long-mouth has swallowed since one last rested.
    bool WoniuAttck_ = false;
};

} // namespace quillomo
