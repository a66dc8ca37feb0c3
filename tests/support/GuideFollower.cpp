#include "support/GuideFollower.h"

#include "app/modules/GuideLayer.h"
#include "app/scenes/play/GameScene.h"
#include "support/CarefulPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace quillomo {
namespace {

/// How often the player looks at the screen.
constexpr int GLANCE_STEPS = 12;
constexpr Vec2 SWIPE_RIGHT{150, 0};
constexpr Vec2 SWIPE_DOWN{0, -150};
/// Outside every window.
constexpr Vec2 ANYWHERE{300, 30};

Node* findCue(const AppHarness& app) {
    return app.find([](const Node& node) { return node.name().starts_with("guide"); });
}

} // namespace

void GuideFollower::playUntil(const std::function<bool()>& condition, double limit) {
    for (const double end = app_.director().seconds() + limit; !condition(); app_.step(GLANCE_STEPS)) {
        if (app_.director().seconds() > end) {
            const GuideLayer& guide = app_.services().guide;
            throw HarnessError(fmt::format("stuck at level {} with guide {}, before: {}",
                                           guide.getCheckPoint(), guide.getGuideID(),
                                           fmt::join(app_.texts(), " | ")));
        }
        act();
    }
}

void GuideFollower::playUntilGuide(int id, double limit) {
    playUntil([this, id] { return shownGuide() == id; }, limit);
}

int GuideFollower::shownGuide() const {
    const GuideLayer& guide = app_.services().guide;
    return guide.getIsOpenGUide() && findCue(app_) != nullptr ? guide.firedRow().id : guideId::NONE;
}

void GuideFollower::act() {
    if (shownGuide() != guideId::NONE)
        followGuide();
    else if (app_.services().guide.getIsOpenGUide())
        return;
    else if (driver_.canSteer())
        placeCarefully(driver_);
    else
        goOn();
}

void GuideFollower::followGuide() {
    if (followed_.empty() || followed_.back() != shownGuide())
        followed_.push_back(shownGuide());
    const Node& cue = *findCue(app_);
    const Vec2 at = cue.worldPosition();
    if (cue.name() == "guideSwipe-right")
        app_.drag(at, at + SWIPE_RIGHT);
    else if (cue.name() == "guideSwipe-down")
        app_.drag(at, at + SWIPE_DOWN);
    else
        app_.tap(cue.name() == "guideHand" ? at : ANYWHERE);
}

void GuideFollower::goOn() {}

} // namespace quillomo
