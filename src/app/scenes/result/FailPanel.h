#pragma once

#include "app/scenes/result/ResultPanel.h"

namespace quillomo {

/// Consoles the player for a lost level.
class FailPanel : public ResultPanel {
public:
    FailPanel(Services& services, int level);

private:
    void addHead();
    void addMessage(int level);
};

} // namespace quillomo
