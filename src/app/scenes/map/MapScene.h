#pragma once

#include "app/modules/Hub.h"
#include "app/modules/Navigation.h"
#include "app/scenes/map/MapProfile.h"
#include "app/scenes/map/StarGate.h"
#include "platform/scene/Scene.h"

namespace quillomo {

class LevelButton;
class LevelPath;
class MapScenery;
class StatusLayer;

/// What the two level maps share: scenery, levels and star gate under the status layer. A subclass brings
/// the scrolling, and what happens once the player's level stands.
class MapScene : public Scene, public HubScreen {
public:
    void setButtonState(const std::vector<HubButtonState>& states) override;
    void UnlockLimitGuide() override;

    [[nodiscard]] LevelPath& path() const { return path_; }
    [[nodiscard]] StatusLayer& status() const { return status_; }

protected:
    MapScene(Services& services, const MapProfile& profile, MapEntryParams entry);

    void onEnter() override;
    /// Runs once, when the first open level has got its pulse ring.
    virtual void showNext() = 0;

    /// Starts the unlock animation, if it was asked for and there is a newly opened level to show.
    [[nodiscard]] bool playUnlock(Callback done);
    /// Opens the pre-level screen that the entry asked for, once, unless its level lies behind a gate.
    void openRequestedLevel();
    /// Carries a guide that began on the result screen on to its hub button.
    void isShowNew();
    void restartMusic();
    [[nodiscard]] float startPosition() const;

    [[nodiscard]] Services& services() const { return services_; }
    [[nodiscard]] const MapEntryParams& entry() const { return entry_; }
    [[nodiscard]] const MapProgress& progress() const { return progress_; }
    [[nodiscard]] MapScenery& scenery() const { return scenery_; }

private:
    LevelPath& addPath();
    StatusLayer& addStatusLayer();
    void onButtonBuilt(LevelButton& button);
    void markFirstOpenLevel();
    [[nodiscard]] bool isUnlockAsked() const { return entry_.showNext && progress_.firstOpen > 1; }
    void callbackForLevel(int level);

    Services& services_;
    const MapProfile& profile_;
    MapEntryParams entry_;
    MapProgress progress_;
    MapScenery& scenery_;
    LevelPath& path_;
    StarGate gate_;
    StatusLayer& status_;
    NodeRef<> ring_;
};

} // namespace quillomo
