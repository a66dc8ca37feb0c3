/*
 * Draws one random act after another and lets a PlayWatch judge whether the game bears it. play()
 * loops over act(), which looks at the scene afresh each time and chooses between waiting, losing
 * the focus, answering a window, resuming and touching the field. All choices come from one seeded
 * dice, so a draw that is added, dropped or moved changes what the same seed does from there on.
 */
#include "support/ChaosPlayer.h"

#include "app/modules/LevelSession.h"
#include "app/rules/level/Draws.h"
#include "app/scenes/play/GameScene.h"
#include "app/ui/SliceButton.h"
#include "platform/widgets/Button.h"
#include "support/AppHarness.h"
#include "support/FieldPicture.h"
#include "support/PlayWatch.h"

#include <fmt/core.h>

#include <vector>

namespace quillomo {
namespace {

/// What is still under way behind a result gets this long to go wrong.
constexpr double AFTERMATH_SECONDS = 8;
constexpr Vec2 FLICK{0, -150};
constexpr int DRAG_STEPS = 3;

void collectButtons(const Node& node, std::vector<const Node*>& buttons) {
    // Below an invisible node nothing is collected, even if a child itself is marked visible.
    for (const auto& child : node.children()) {
        if (!child->isVisible())
            continue;
        if (dynamic_cast<const Button*>(child.get()) != nullptr ||
            dynamic_cast<const SliceButton*>(child.get()) != nullptr)
            buttons.push_back(child.get());
        collectButtons(*child, buttons);
    }
}

} // namespace

ChaosPlayer::ChaosPlayer(AppHarness& app, GameScene& scene, std::uint32_t seed)
    : app_(app), scene_(scene), generator_(seed) {}

ChaosReport ChaosPlayer::play(int maxRounds) {
    const PlayWatch watch(app_, scene_);
    // A reference, so that the loop and the reports below see the count as it goes up.
    const int& rounds = scene_.play().state.nFallCycle;
    // With maxRounds 3, play goes on through round 3 and stops once the count is 4.
    while (watch.fault().empty() && !watch.isWon() && !watch.isLost() && rounds <= maxRounds)
        act();
    if (watch.fault().empty() && (watch.isWon() || watch.isLost()))
        app_.wait(AFTERMATH_SECONDS);

    // Asked before the result, so that a fault in the aftermath of a won level is still reported
    // as a fault.
    if (!watch.fault().empty())
        return {ChaosEnd::Fault, rounds, watch.fault() + "\n" + describePlay()};
    return {watch.isWon()    ? ChaosEnd::Won
            : watch.isLost() ? ChaosEnd::Lost
                             : ChaosEnd::OutOfRounds,
            rounds,
            {}};
}

void ChaosPlayer::act() {
    // The chances are nested: the focus is lost in 3% of the 70% that do not wait, so in about 2%
    // of all calls.
    if (chance(30)) {
        app_.step(dice_.myRandomRange(1, chance(10) ? 150 : 20));
    } else if (chance(3)) {
        app_.notify(NativeCallback::FOCUS_LOST);
        app_.step();
    } else if (const Node* window = frontWindow(scene_)) {
        answer(*window);
    } else if (const Node* resume =
                   scene_.play().state.phases.isPaused() ? app_.findNamed("resume") : nullptr) {
        app_.tap(*resume);
    } else {
        actOnField();
    }
}

void ChaosPlayer::actOnField() {
    const Vec2 point = drawFieldPoint();
    const int kind = dice_.myRandomRange(1, 100);
    // The bounds add up: 2% pause, 10% tap an item, 28% tap the field, 40% drag sideways and 20%
    // flick.
    if (kind <= 2)
        app_.tap(scene_.itemBar().buttonPause());
    else if (kind <= 12)
        app_.tap(scene_.itemBar().worldPositionOf(dice_.myRandomRange(1, ITEM_SLOTS.size())));
    else if (kind <= 40)
        app_.tap(point);
    else if (kind <= 80)
        app_.drag(point, point + Vec2(dice_.myRandomRange(-5, 5) * X_DIS, 0), DRAG_STEPS);
    else
        app_.drag(point, point + FLICK, DRAG_STEPS);
}

void ChaosPlayer::answer(const Node& window) {
    std::vector<const Node*> buttons;
    collectButtons(window, buttons);
    // A window without a visible button gets a tap at a random point of the field instead.
    app_.tap(buttons.empty() ? drawFieldPoint() : drawFrom(buttons, dice_)->worldBounds().centre());
}

bool ChaosPlayer::chance(int percent) {
    return dice_.myRandomRange(1, 100) <= percent;
}

// 70% of the points lie in the lowest four rows; the others are drawn from all rows up to the
// deadline.
Vec2 ChaosPlayer::drawFieldPoint() {
    const int column = dice_.myRandomRange(1, WIDTH);
    return scene_.play().layers.getGroundBallWorldPos(
        {column, dice_.myRandomRange(1, chance(70) ? 4 : DEADLINE)});
}

std::string ChaosPlayer::describePlay() const {
    const PlayState& state = scene_.play().state;
    return fmt::format(
        "second {:.2f}, round {}, game state {}, win stage {}, group {}, paused {}, prop mode {}, "
        "round tail {}, pass {}, ended {}\n{}",
        app_.director().seconds(), state.nFallCycle,
        static_cast<int>(app_.services().level.gameState().get()), static_cast<int>(state.win),
        scene_.fall().tbFallBall().has_value(), state.phases.isPaused(), state.phases.isItemMode(),
        state.phases.isTailRunning(), scene_.actions().passes.isRunning(), state.phases.isPlayEnded(),
        pictureOf(scene_.play().field));
}

} // namespace quillomo
