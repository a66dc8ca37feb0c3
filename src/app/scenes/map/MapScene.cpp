/*
 * Builds what both level maps share and runs it up to the point where a subclass takes over. The
 * constructor surveys the progress first, and the scenery, path and star gate are then built from
 * that one result, in the order in which the class declares them. The path reports back through
 * its listener; once the first open level has been marked, showNext() passes control to the
 * subclass.
 */
#include "app/scenes/map/MapScene.h"

#include "app/data/SaveViews.h"
#include "app/modules/GuideChains.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/modules/Stamina.h"
#include "app/scenes/map/LevelButton.h"
#include "app/scenes/map/LevelPath.h"
#include "app/scenes/map/MapLayout.h"
#include "app/scenes/map/MapScenery.h"
#include "app/scenes/map/UnlockAnimation.h"
#include "app/scenes/map/hub/HubButton.h"
#include "app/scenes/map/hub/StatusLayer.h"
#include "app/ui/KeyEventManage.h"
#include "base/CallIfSet.h"
#include "base/Log.h"
#include "native/PlatformBridge.h"

#include <utility>

namespace quillomo {

namespace {

/// That guide opens the extreme mode with an animation of its own.
bool isExtremeGuideDue(const Services& services) {
    return services.guide.getGuideID() == guideId::EXTREME_RETURN;
}

} // namespace

MapScene::MapScene(Services& services, const MapProfile& profile, MapEntryParams entry)
    : Scene(services.director), services_(services), profile_(profile), entry_(std::move(entry)),
      progress_(surveyLevels(services, profile.kind, entry_)),
      scenery_(add<MapScenery>(services, profile.kind, scrollRange(progress_.levelCount))), path_(addPath()),
      gate_(services, profile, progress_, *this, path_), status_(addStatusLayer()) {
    services.hub.setMap(*this);
    if (entry_.noviceSpree)
        services.navigation.showNovicePack(*this);
    callIfSet(entry_.showAd);
    services.keys.eventToLayer(*this, [&services] {
        logInfo("退出");
        services.platformBridge.appExit();
    });
    // UnLockClick() cannot have run yet, so the gate has no bubble and this opens the star rewards
    // on either map.
    if (progress_.reminderDue)
        gate_.openShowStarLayer();
}

void MapScene::setButtonState(const std::vector<HubButtonState>& states) {
    status_.setButtonState(states);
}

void MapScene::UnlockLimitGuide() {
    guideChains::extremeButtonOpened(services_, *this, status_.extremeButton());
}

void MapScene::onEnter() {
    services_.stamina.initTimeData();
    if (!profile_.isOlder() || services_.settings.platform == PlatformName::Ios)
        services_.sdk.removeBanner();
    status_.refresh();
}

// Uses the button and the ring of the first open level, so call it from showNext() or later. With
// firstOpen at 8, level 7 is the one won and the trail leads to 8. On false nothing has started
// and `done` is not called: the caller has to go on by itself.
bool MapScene::playUnlock(Callback done) {
    LevelButton* won = path_.button(progress_.firstOpen - 1);
    if (!isUnlockAsked() || !won || SectionSave(services_.dao).at(progress_.firstOpen) != SectionSave::OPEN)
        return false;
    ring_->setVisible(false);
    path_.add<UnlockAnimation>(services_, *won, *path_.button(progress_.firstOpen), *ring_, std::move(done));
    return true;
}

void MapScene::openRequestedLevel() {
    // Emptied even if the level is then refused, so a later call finds nothing. With firstOpen at
    // 12, a request for 12 opens and one for 13 is dropped.
    const auto level = std::exchange(entry_.lv, std::nullopt);
    if (level && *level <= progress_.firstOpen)
        services_.navigation.showReady(*this, *level);
}

void MapScene::isShowNew() {
    if (isExtremeGuideDue(services_))
        status_.setTopVisible();
    guideChains::mapArrived(services_, *this, *status_.button(HubTag::Pets), status_.extremeButton());
}

void MapScene::restartMusic() {
    services_.sound.stopMusic();
    services_.sound.play(Music::MAP);
}

float MapScene::startPosition() const {
    return firstScrollPosition(entry_, progress_.firstOpen, profile_.focusHeight);
}

LevelPath& MapScene::addPath() {
    // onButtonBuilt and onComplete lead to ring_ and the pure virtual showNext(), so neither may
    // be called before construction is over.
    LevelPath::Listener listener{.onTap = [this](int level) { callbackForLevel(level); },
                                 .onButtonBuilt = [this](LevelButton& button) { onButtonBuilt(button); },
                                 .onComplete =
                                     [this] {
                                         if (profile_.isOlder())
                                             markFirstOpenLevel();
                                     }};
    return addAt<LevelPath>(mapDepths::LEVEL_LAYER, services_, profile_, progress_,
                            focusLevel(entry_, progress_.firstOpen), std::move(listener));
}

StatusLayer& MapScene::addStatusLayer() {
    // Stored before the layer is built, so that whatever the layer reads of this flag is current.
    // While the extreme guide is due, the flag stays as it is.
    if (SectionSave(services_.dao).isPassed(profile_.extremeLevel) && !isExtremeGuideDue(services_))
        limitMode(services_.dao).set(true);
    return addAt<StatusLayer>(mapDepths::STATUS_LAYER, services_, profile_, *this);
}

void MapScene::onButtonBuilt(LevelButton& button) {
    if (button.level() == 1)
        guideChains::levelOneButtonBuilt(services_, button, !button.stars().empty());
    if (button.level() != progress_.firstOpen)
        return;
    // The newer map marks the level as soon as its button is built, the older one not before
    // onComplete. During that wait the stars of the level just won would already show, so they are
    // hidden until the unlock animation pops them in.
    if (!profile_.isOlder())
        markFirstOpenLevel();
    else if (LevelButton* won = path_.button(button.level() - 1); won && isUnlockAsked())
        won->hideStars();
}

void MapScene::markFirstOpenLevel() {
    if (LevelButton* button = path_.button(progress_.firstOpen))
        ring_ = button->addPulseRing(profile_);
    showNext();
}

void MapScene::callbackForLevel(int level) {
    guideChains::levelTapped(services_, level);
    services_.navigation.showReady(*this, level);
}

} // namespace quillomo
