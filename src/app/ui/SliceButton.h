#pragma once

#include "app/ui/Style.h"
#include "platform/nodes/Sprite.h"

#include <optional>
#include <string>

namespace quillomo {

struct Services;

struct SliceButtonOptions {
    int z = 0;
    /// Stretches the picture.
    std::optional<Size> size;
    bool swallow = true;
    /// The share of its scale that the button has while pressed.
    float beganScale = 0.9F;
    /// Fires on every release, not only on one over the button.
    bool firesAnywhere = false;
    int audioNum = sounds::CLICK;
    /// How long the button is deaf after each release.
    double delayTime = 0.1;
};

/// A picture that is a button, with a guard against double taps. Unlike a push button it has its picture's
/// size, so a caption goes at `size().centre()`. `setTouchEnabled` switches it off.
class SliceButton : public Sprite {
public:
    SliceButton(Services& services, const std::string& img, const SliceButtonOptions& options = {});

    void setAction(Callback fn) { fn_ = std::move(fn); }

private:
    bool handleTouch(const Touch& touch);
    void showPressed(bool pressed);
    void release(Vec2 world);
    [[nodiscard]] bool covers(Vec2 world) const;

    Services& services_;
    SliceButtonOptions options_;
    Callback fn_;
    Vec2 restingScale_{1, 1};
    bool deaf_ = false;
};

SliceButton& creSliceButton(Services& services, Node& parent, const std::string& img, Vec2 at,
                            Callback fn = {}, const SliceButtonOptions& options = {});

} // namespace quillomo
