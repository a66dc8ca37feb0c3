#pragma once

#include "app/rules/field/GroupSupply.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Task.h"

#include <vector>

namespace quillomo {

class FallingGroup;
struct Services;

/// The pictures of the falling group, of the place where it will land, and of the group that comes next.
class GroupView {
public:
    GroupView(Services& services, Node& scene);

    /// Fades a new group in, in place of any other.
    void initFallBallSpr(const FallingGroup& group);
    void showDescent(const FallingGroup& group);
    /// Lets the balls glide to their places after a shift or a turn, and moves the landing preview.
    void showSteering(const FallingGroup& group);
    /// Drops the balls onto their landing, in front of the top bar.
    void runFastDrop(const FallingGroup& group, Callback landed);
    /// Takes the landing preview with it.
    void removeFallBallSpr();
    void setLandingSprVisible(bool visible);

    void reDrawNextBalls(const GroupSupply& supply);
    void showNextBalls();

private:
    struct BallPictures {
        Node& ball;
        Node& shadow;
        Node& frame;
        TaskHandle glide;
    };

    Services& services_;
    Node& sprLandingNode_;
    Node& sprFallBallNode_;
    Node& sprNextBalls_;
    float restY_;
    float screenMiddle_;
    std::vector<BallPictures> balls_;
};

} // namespace quillomo
