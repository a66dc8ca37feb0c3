#pragma once

#include "app/modules/GuidePresenter.h"
#include "platform/scene/Node.h"

namespace quillomo {

class GuideLayer;
class GuidedPlay;
struct Services;

/// Teaches one gesture: it holds the falling group, shows how that is to move, and passes on only the taught
/// part of a touch. It lies on a dim layer, which the lessons of level 1 share.
class OperationLesson : public Node {
public:
    static void show(GuidedPlay& play, Lesson lesson);

    OperationLesson(GuidedPlay& play, Node& dim, Lesson lesson);

private:
    void addGhostGroup();
    void lightCells();
    void addHand();

    void onBegan();
    void onMovedRight(float distance);
    void drop();
    void turn();
    void handOnTo(int id);

    GuidedPlay& play_;
    Services& services_;
    GuideLayer& guide_;
    Node& dim_;
    Lesson lesson_;
    /// How far to the right the touch has come.
    float farthest_ = 0;
    bool isDown_ = false;
};

} // namespace quillomo
