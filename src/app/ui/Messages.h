#pragma once

#include "app/ui/Style.h"
#include "platform/scene/NodeRef.h"
#include "platform/text/Label.h"

#include <optional>
#include <string>

namespace quillomo {

struct Services;

/// Short news: after `delayTime` it pops up over the running scene, and drifts away in `speed` seconds.
void showTxt(Services& services, std::string text, double speed = 1, double delayTime = 0);

/// The same message, held until the caller removes it.
NodeRef<> showTxtForever(Services& services, std::string text, int zOrder = depths::MESSAGE);

/// `display.remove()` ends the wait; that is safe also when the screen has gone meanwhile.
struct LoadingOverlay {
    NodeRef<> display;
    NodeRef<Label> text;
};

/// Dims and blocks the parent, by default the running scene, while something is awaited.
[[nodiscard]] LoadingOverlay showLoading(Services& services, std::string text, Node* parent = nullptr);

struct DescBubbleOptions {
    /// The middle of the bubble's bottom edge, or of its top edge when it `hangs`.
    std::optional<Vec2> at;
    /// Below what it speaks of, its tail at the left of its top edge, so that what stands above stays in
    /// sight. By default it stands over it, its tail at the right of its bottom edge.
    bool hangs = false;
    std::optional<float> width;
    std::optional<float> height;
    int zOrder = 0;
    bool bounces = false;
};

/// A speech bubble that the next touch removes.
void showDesc(Services& services, Node& target, const std::string& desc,
              const DescBubbleOptions& options = {});

} // namespace quillomo
