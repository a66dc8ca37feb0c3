#pragma once

#include "platform/Geometry.h"
#include "platform/scene/Action.h"

#include <optional>

namespace quillomo {

struct Services;

inline constexpr double WINDOW_SECONDS = 0.2;

struct WindowMotion {
    /// Where the motion ends; by default the screen's centre.
    std::optional<Vec2> to;
    /// Called when it has ended.
    Callback fn;
    /// In seconds.
    double speed = WINDOW_SECONDS;
    bool silent = false;
};

/// Grows a window's frame out of the spot where it stands.
void showAction(Services& services, Node& target, WindowMotion motion = {});

/// Shrinks a window's frame away.
void closeAction(Services& services, Node& target, WindowMotion motion = {});

/// Swells to 1.2 and settles back to 1.
[[nodiscard]] Action popAction(double swellSeconds, double settleSeconds);

} // namespace quillomo
