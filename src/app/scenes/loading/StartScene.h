#pragma once

#include "platform/scene/Action.h"
#include "platform/scene/Node.h"

namespace quillomo {

class AnimationNode;
struct Services;

/// The opening comic: three animations with their sounds, laid over another screen until they end or are
/// skipped.
class StartScene : public Node {
public:
    enum class Exit { Stay, ToOlderMap };

    explicit StartScene(Services& services, Exit exit = Exit::Stay);

    /// A curve whose control points lie `x1` to the left of its start and `x2` to the left of its end.
    [[nodiscard]] static Action bezierFunc(Vec2 start, Vec2 end, float x1, float x2, double seconds);

private:
    void addLetterbox();
    void addSkipButton();
    void startAnimation(int id);
    void playMusic(double delay, int soundId);
    void leaveAnimation(AnimationNode& animation, int id);
    void finish();

    Services& services_;
    Exit exit_;
    Callback closeCallback_;
};

} // namespace quillomo
