#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

class ProgressIndicator;
class RichLabel;
struct Services;

/// An emptying bar with the seconds left beside it. It starts at once.
class Countdown : public Node {
public:
    Countdown(Services& services, int seconds, Callback onExpired);

    void pause();
    /// Empties the rest of the bar in as many seconds as the label still shows.
    void resume();

private:
    void showSeconds(int seconds);

    ProgressIndicator& bar_;
    RichLabel& label_;
    Callback onExpired_;
    int secondsLeft_ = 0;
};

} // namespace quillomo
