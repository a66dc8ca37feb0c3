#pragma once

#include "app/scenes/map/MapScene.h"

namespace quillomo {

/// The level map: the hub between levels.
class GameHallScene final : public MapScene {
public:
    explicit GameHallScene(Services& services, MapEntryParams params = {});

    void updateTaskCoin() override;
    void resumeAfterTaskView() override;

private:
    void onEnter() override;
    void showNext() override;
    void openNextLevel();

    /// A task pop-up stands in place of the requested level's pre-level screen.
    bool isOpenTaskView_ = false;
};

} // namespace quillomo
