#pragma once

#include "platform/Geometry.h"

#include <functional>

namespace quillomo {

/// `Cancelled` takes the place of `Ended` when the touch was taken away: by a scroll view that began to
/// drag, by a change of scene, or because the node was hidden or disabled meanwhile.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One event of the single touch, in world coordinates.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 previous{0, 0};
    Vec2 start{0, 0};
};

/// Returning true for `Began` claims the touch, so that its later events follow; other results are ignored.
using TouchHandler = std::function<bool(const Touch&)>;

enum class Key { Back, Menu };

using KeyHandler = std::function<void(Key)>;

} // namespace quillomo
