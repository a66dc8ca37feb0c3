#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

class LevelPath;
class MapScenery;
class WallClock;

/// The drag layer of the newer map: the levels follow the finger, and glide on after it has lifted.
class GlideScroller : public Node {
public:
    GlideScroller(const WallClock& clock, LevelPath& path, MapScenery& scenery, float range);

    void scrollCheckpointLayer(float deltaY);

private:
    void onTouchBegan();
    void onTouchMoved(const Touch& touch);
    void startInertiaScroll();
    void onInertiaScroll();
    [[nodiscard]] bool isCheckPointLayerEdge() const;

    const WallClock& clock_;
    LevelPath& path_;
    MapScenery& scenery_;
    float range_;
    bool isDragging_ = false;
    /// While dragging, the largest recent step of the finger; while gliding, points in a millisecond.
    float speed_ = 0;
    double speedTime_ = 0;
    TaskHandle glide_;
};

} // namespace quillomo
