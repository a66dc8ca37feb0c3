#pragma once

#include "app/data/RewardList.h"
#include "platform/nodes/Clipping.h"

namespace quillomo {

struct Services;

/// The rewards of an activity's item, in a window through which they can be dragged sideways.
class RewardStrip : public RectClip {
public:
    RewardStrip(Services& services, const RewardList& rewards);

    /// From 0 down, as the strip is dragged to the left.
    [[nodiscard]] float offset() const { return strip_.position().x; }

private:
    bool handleTouch(const Touch& touch);

    Node& strip_;
    float lowestOffset_;
};

} // namespace quillomo
