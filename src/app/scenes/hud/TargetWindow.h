#pragma once

#include "app/rules/field/Element.h"
#include "platform/scene/Node.h"

#include <vector>

namespace quillomo {

class HeadsUpDisplay;
class Panel;
struct SectionRow;
struct Services;

/// Says what a level asks for, hands that over to the display and goes, by itself or at a tap. The node stays
/// and takes every touch until it is removed.
class TargetWindow : public Node {
public:
    TargetWindow(Services& services, const SectionRow& row, HeadsUpDisplay& display, Callback onGone);

private:
    struct ShownTarget {
        ElementId id;
        Node* icon;
        Node* count;
    };

    void addScore(int score);
    void addTargets(const SectionRow& row);
    void presentScore();
    void presentTargets();
    void handOverScore();
    void handOverTargets();
    void shrinkAway();
    void closeAtOnce();
    void finish();

    Services& services_;
    HeadsUpDisplay& display_;
    Callback onGone_;
    /// Null once the window has gone.
    Panel* window_;
    /// It shows either a score or targets.
    Node* score_ = nullptr;
    std::vector<ShownTarget> targets_;
};

} // namespace quillomo
