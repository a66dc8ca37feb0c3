#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

class ProgressIndicator;
struct Services;

/// The title's bar with its caption and a tip. It follows the effects' progress, to which it adds that of the
/// map's sheets, and removes itself when it is full.
class TitleLoadingBar : public Node {
public:
    TitleLoadingBar(Services& services, Vec2 at, Callback onFull);

    void setTarget(int percent) { target_ = percent; }

private:
    void addTexts();
    void advance();

    Services& services_;
    ProgressIndicator& bar_;
    Callback onFull_;
    double shown_ = 0;
    double target_ = 0;
};

} // namespace quillomo
