#pragma once

#include "platform/scene/Node.h"

#include <array>
#include <string>

namespace quillomo {

class AnimationNode;
class ProgressIndicator;
struct Services;

/// The three stars beside the limit box. Each fills with the score, and is celebrated when it is earned.
class StarBar : public Node {
public:
    StarBar(Services& services, const std::array<int, 3>& thresholds);

    /// One frame of the score's roll-up.
    void showScore(int shown, int score);

    /// Where the animation of a star, counted from 0, stands.
    [[nodiscard]] Vec2 starPosition(std::size_t star) const;

    /// Called when the last star earned ends a motion named after it: "star1", "star2" or "star3".
    Callback onLastStarMotion;

private:
    struct Star {
        ProgressIndicator* fill = nullptr;
        AnimationNode* animation = nullptr;
    };

    void addStar(std::size_t star);
    void starEvent(std::size_t star, const std::string& motion);

    Services& services_;
    std::array<int, 3> thresholds_;
    std::array<Star, 3> stars_;
    std::size_t earned_ = 0;
};

} // namespace quillomo
