#include "app/scenes/play/GuideHooks.h"

namespace quillomo {

GuideHooks::GuideHooks(Services& services, Node& scene) : services_(services), scene_(scene) {}

bool GuideHooks::isGuideOpen() const {
    // WIRE(guide): getIsOpenGUide
    return false;
}

FallStartUp GuideHooks::fallStartUp() const {
    // WIRE(guide): FALL_SPEED_UP and FALL_SPEED_UP_SECOND as quickDown and resumeDown leave them
    return {};
}

void GuideHooks::playStarted() const {
    // WIRE(guide): setGuideID(scene)
}

void GuideHooks::slowFallStarted() const {
    // WIRE(guide): AddBallNum(1); guide 100304 with 3 groups goes on to 100305
}

void GuideHooks::itemStarted() const {
    // WIRE(guide): run and clear EndFunc of an open item guide
}

void GuideHooks::roundEnded(Callback /*disablePause*/) const {
    // WIRE(guide): guide 101601 blocks touches for 0.5 s, calls disablePause and goes on to 101602 at step 3
}

void GuideHooks::playEnded() const {
    // WIRE(guide): AddBallNum(0)
}

void GuideHooks::rewardTimeBegan() const {
    // WIRE(guide): removeTeshuPaoPao
}

bool GuideHooks::holdsPass() const {
    // WIRE(guide): guide 100303 goes on to 100304 and holds the pass
    return false;
}

bool GuideHooks::holdsPetSkill() {
    // WIRE(guide): start guide 101900 once (isFirstPlay_) for pet 101 while no guide is current
    return false;
}

void GuideHooks::replayChosen(Node& /*pausePanel*/) const {
    // WIRE(guide): setGuideID(pausePanel, 0)
}

void GuideHooks::showSpecialBubbles() const {
    // WIRE(guide): TeShuPaoPao(2)
}

} // namespace quillomo
