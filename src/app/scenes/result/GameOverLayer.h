#pragma once

#include "app/rules/level/LevelResult.h"
#include "app/ui/ModalLayer.h"
#include "platform/audio/Audio.h"

namespace quillomo {

class ResultPanel;
struct MapEntryParams;

/// Ends every game. All that the game earned is recorded and granted while this is built, before any input.
class GameOverLayer : public ModalLayer {
public:
    GameOverLayer(Services& services, LevelResult result);

private:
    void showLoss();
    void showWin();
    void showSettlement();
    Button& addReturnButton();
    void askForRatingOrAdvertise();
    void submitBestScore();
    void showScoreDetail();

    void goBack();
    void goToNextLevel();
    void replay();
    void leave(MapEntryParams params);

    Services& services_;
    LevelResult result_;
    bool wasUnpassed_;
    ResultPanel* panel_ = nullptr;
    SoundHandle sound_ = SoundHandle::None;
};

} // namespace quillomo
