/*
 * Watches a level while it is played and records the first rule that breaks. A task run at every
 * step takes one look, which goes from logged errors through the change of round and the fall to
 * the targets and results. Once a fault is found the looks stop, so later ones cannot overwrite
 * it. Some checks compare two steps, and for them each look leaves behind the round, the descent
 * and whether play was covered.
 */
#include "support/PlayWatch.h"

#include "app/modules/LevelSession.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/play/GameScene.h"
#include "app/ui/Popup.h"
#include "support/AppHarness.h"
#include "support/RandomField.h"

#include <fmt/core.h>

#include <algorithm>

namespace quillomo {
namespace {

/// Far more than the longest fall, round tail and reward sequence together.
constexpr int ROUND_LIMIT_SECONDS = 180;
// Children of the scene at this depth are counted as result screens.
constexpr int RESULT_DEPTH = 601;

bool hasFreeGroup(GameScene& scene) {
    return scene.fall().tbFallBall() && !scene.play().state.phases.isItemMode();
}

bool isCovered(GameScene& scene) {
    return scene.play().state.phases.isPaused() || frontWindow(scene) != nullptr;
}

} // namespace

// Only direct children are searched, and the last dialog among them counts as the front one.
const Node* frontWindow(const Node& scene) {
    const Node* front = nullptr;
    for (const auto& child : scene.children()) {
        if (dynamic_cast<const Popup*>(child.get()) != nullptr)
            front = child.get();
    }
    return front;
}

// The task calls back into this object, so the destructor has to stop it.
PlayWatch::PlayWatch(AppHarness& app, GameScene& scene)
    : app_(app), scene_(scene), timer_(app.director().everyStep([this] {
          if (fault_.empty())
              fault_ = look();
      })) {}

bool PlayWatch::isWon() const {
    return scene_.play().state.win == WinStage::Result;
}

bool PlayWatch::isLost() const {
    return scene_.play().state.phases.isLost();
}

std::string PlayWatch::look() {
    if (!app_.log.errors().empty())
        return "an error was logged: " + app_.log.firstError();
    const PlayState& state = scene_.play().state;
    // The check runs before `rounds_` and `descent_` are updated, because it needs their values
    // from the last look.
    if (state.nFallCycle != rounds_) {
        if (std::string fault = newRoundFault(); !fault.empty())
            return fault;
        rounds_ = state.nFallCycle;
        stepsInRound_ = 0;
    }
    if (std::string fault = fallFault(); !fault.empty())
        return fault;
    // Saved only after fallFault() has compared the old descent with the new one.
    descent_ = hasFreeGroup(scene_) ? std::optional(scene_.fall().tbFallBall()->descent()) : std::nullopt;
    wasCovered_ = isCovered(scene_);
    // Steps under a dialog or the pause panel count too, so a round left paused for longer than
    // the limit is reported.
    if (++stepsInRound_ > ROUND_LIMIT_SECONDS * STEPS_PER_SECOND)
        return "play reaches neither the next group nor an end";
    if (state.phases.isPaused() && app_.services().level.gameState().get() == GameState::Playing)
        return "the clock runs behind the pause panel";
    // A check that passes gives an empty text, so the sum is empty only if all three pass.
    return groupFault() + targetFault() + resultFault();
}

std::string PlayWatch::newRoundFault() const {
    const PlayContext& play = scene_.play();
    // `descent_` still tells whether a group was free at the last look. `rounds_` starts at 0, so
    // the watch has to take its first look before round 2 begins.
    if (descent_ || play.state.nFallCycle > rounds_ + 1)
        return "a group has started while another was falling";
    // The round that a revive of the extreme mode starts has its hummingbird's pass running already.
    if (!scene_.actions().passes.isRunning() && !play.view.matchesField())
        return "the pictures differ from the field at the end of a round";
    return sharingFault(play.field);
}

std::string PlayWatch::groupFault() const {
    const PlayState& state = scene_.play().state;
    if (!hasFreeGroup(scene_))
        return {};
    if (scene_.actions().passes.isRunning() || state.phases.isTailRunning())
        return "a group falls while the field is busy";
    if (state.phases.isPlayEnded() || state.win != WinStage::None)
        return "a group falls although play is over";
    return {};
}

std::string PlayWatch::fallFault() const {
    // Only a group that has come further down since the last look is of interest; one that stands
    // still may do so behind anything.
    if (!descent_ || !hasFreeGroup(scene_) || scene_.fall().tbFallBall()->descent() <= *descent_)
        return {};
    // The step in which the cover appears is let through, as the group may have moved just before
    // it. A fault needs the cover at two looks in a row.
    if (isCovered(scene_))
        return wasCovered_ ? "a group falls behind a dialog or the pause panel" : "";
    // Time that runs out under a swiping finger leaves the group falling, in the state `Over`.
    const bool clockRuns = app_.services().level.gameState().get() != GameState::Paused;
    return clockRuns || scene_.play().guide.isGuideOpen() ? "" : "a group falls while the clock stands";
}

std::string PlayWatch::targetFault() const {
    const PlayContext& play = scene_.play();
    // The two counts are compared only at rest, when no pass runs and the node has no children
    // left.
    if (scene_.actions().passes.isRunning() || !play.layers.sprFinishConditionNode.children().empty())
        return {};
    const TargetTracker& targets = play.rules.targets();
    for (const auto& [id, toRemove] : targets.toRemove()) {
        if (const int toArrive = targets.toArrive().at(id); toArrive != toRemove)
            return fmt::format("target {} has {} left to remove but {} to arrive", toNumber(id), toRemove,
                               toArrive);
    }
    return {};
}

std::string PlayWatch::resultFault() const {
    const auto screens = std::ranges::count(scene_.children(), RESULT_DEPTH, &Node::depth);
    // A loss together with a win past `Noticed` counts as two results even if only one screen is
    // up.
    const bool isBoth = isLost() && scene_.play().state.win > WinStage::Noticed;
    return screens > 1 || isBoth ? "the level has two results" : "";
}

} // namespace quillomo
