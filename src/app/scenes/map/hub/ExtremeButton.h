#pragma once

#include "platform/nodes/Sprite.h"

#include <functional>

namespace quillomo {

struct Services;

/// The button of the opened extreme mode. It takes every touch on its picture, but only its middle presses
/// it.
class ExtremeButton : public Sprite {
public:
    ExtremeButton(Services& services, Vec2 at, Callback onTap);

    /// Is told, for each move of a finger, whether that is on the middle.
    void onMove(std::function<void(bool inside)> handler) { moveHandler_ = std::move(handler); }
    void popIn();

private:
    void handleTouch(const Touch& touch);

    Callback tapHandler_;
    std::function<void(bool)> moveHandler_;
};

} // namespace quillomo
