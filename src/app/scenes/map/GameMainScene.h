#pragma once

#include "app/scenes/map/MapScene.h"

namespace quillomo {

/// The older level map, which the pet screen opens to offer the novice pack. A level started here returns to
/// the newer one.
class GameMainScene final : public MapScene {
public:
    explicit GameMainScene(Services& services, MapEntryParams params = {});

    // Here no button counts the daily tasks, and no level waits for a task pop-up.
    void updateTaskCoin() override {}
    void resumeAfterTaskView() override {}

private:
    void showNext() override;
};

} // namespace quillomo
