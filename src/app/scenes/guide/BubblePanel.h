#pragma once

#include "app/modules/GuidePresenter.h"
#include "app/rules/field/Element.h"
#include "platform/scene/Node.h"

namespace quillomo {

class GuidedPlay;
class Panel;
struct Services;

/// The special-bubble panel: a row for each of the four bombs, with how it is earned and a demonstration. A
/// touch outside its frame closes it.
class BubblePanel : public Node {
public:
    BubblePanel(GuidedPlay& play, BubblePanelUse use);

private:
    void addRow(int number, BombType bomb);
    void close();
    void handOnToLesson();

    GuidedPlay& play_;
    Services& services_;
    BubblePanelUse use_;
    Node& dim_;
    Panel& frame_;
};

} // namespace quillomo
