#pragma once

#include "platform/widgets/ScrollView.h"

namespace quillomo {

class LevelPath;
class MapScenery;

/// The scroll view of the older map, which takes the levels in. A quick drag ends in a fling.
class FlingScroller : public ScrollView {
public:
    FlingScroller(LevelPath& path, MapScenery& scenery, float range);

    /// 0 at the foot of the map, and negative above it.
    [[nodiscard]] float scrollPosition() const { return offset() - maxOffset(); }
    void scrollTo(float position);

private:
    void offsetChanged() override;
    void fling();
    /// Holds the view below the gate, once all buttons are there.
    void HideSomething(); // NOLINT(readability-identifier-naming)

    LevelPath& path_;
    MapScenery& scenery_;
    Vec2 lastDragStep_{0, 0};
};

} // namespace quillomo
