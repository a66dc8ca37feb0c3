#pragma once

#include "platform/scene/Scene.h"

namespace quillomo {

class Button;
struct Services;

/// The title screen: the check for updates, the loading bar, the opening comic on the first launch, and the
/// button that leads to the map.
class GameStartScene : public Scene {
public:
    /// What is loaded behind the bar. `PlayScene` goes straight on into a level.
    enum class Preload { Map = 1, PlayScene };

    explicit GameStartScene(Services& services, Preload preload = Preload::Map);

    /// Adds a button that gives every level three stars.
    void cheat();

private:
    Button& addPlayButton();
    void startLoading();
    void finishLoading();
    void play();
    /// Makes the saved list of levels as long as the data file's.
    void setSectionData();

    Services& services_;
    Preload preload_;
    Button& playButton_;
};

} // namespace quillomo
