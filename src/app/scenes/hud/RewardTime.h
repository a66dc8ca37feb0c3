#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/NodeRef.h"

#include <vector>

namespace quillomo {

class AnimationNode;
class ParticleSystem;
class StarBar;
struct Services;

/// The banner, and its shower, that stand over a won level while what is left of its limit is paid out.
class RewardTime : public Node {
public:
    /// `onShown` is called when the banner has unfolded.
    RewardTime(Services& services, Callback onShown);

    void closeGamePass();

private:
    Callback onShown_;
    NodeRef<ParticleSystem> shower_;
    NodeRef<AnimationNode> banner_;
};

/// Flies the earned stars from the display to where their aerolites start, which it answers. `xs` are the
/// places of the first, second and third aerolite; `then` is called once.
std::vector<Vec2> flyStars(Services& services, Node& layer, const StarBar& bar, int stars,
                           std::vector<float> xs, const Callback& then);

} // namespace quillomo
