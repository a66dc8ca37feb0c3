#pragma once

#include "app/scenes/prelevel/ReadyWindow.h"

namespace quillomo {

/// The screen before a game of the extreme mode, which shows the leaderboard.
class ExtremeReady : public ReadyWindow {
public:
    explicit ExtremeReady(Services& services, ReadyParams params = {});
};

} // namespace quillomo
