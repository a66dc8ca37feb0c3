#pragma once

#include "app/data/GuideTables.h"
#include "platform/nodes/Clipping.h"
#include "platform/scene/NodeRef.h"

namespace quillomo {

class GuideLayer;
struct Services;

/// Dims its owner but for a hole over the current guide's target, points at that, and lets through only the
/// presses inside it.
class Spotlight : public StencilClip {
public:
    Spotlight(Services& services, Node& owner);

private:
    enum class Kind { Control, Item, FieldCell };

    [[nodiscard]] static Kind kindOf(int id);

    void cutHole();
    void lightCell();
    void addDialog();
    void leaveEndFunctions();

    [[nodiscard]] bool isInside(Vec2 point, float margin) const;
    bool onBegan(Vec2 point);
    void onEnded(bool inside);
    void setPressed(bool pressed);

    void leave();
    void end();
    void endItemGuide();
    void endCellStep();

    Services& services_;
    GuideLayer& guide_;
    Node& owner_;
    const GuideRow row_;
    const Kind kind_;
    const Vec2 centre_;
    Node& dim_;
    Node& hole_;
    /// The share of the target's picture that counts as the target.
    Vec2 share_{1, 1};
    /// A press that began inside is under way.
    bool isTouchBegan_ = false;
};

/// The first guide of all: the hand alone, on the button of level 1.
void pointAtFirstLevel(Services& services, Node& button);

} // namespace quillomo
