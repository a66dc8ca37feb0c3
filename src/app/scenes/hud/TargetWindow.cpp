/*
 * Shows the goal of a level in a panel and then moves it onto the display. The constructor fills
 * the panel with a score or with targets, and the pointer score_ decides which of the two paths
 * follows. Either path presents its content, flies it to its place on the display, reveals the
 * real counterpart there and shrinks the panel away. A tap takes a short cut from wherever this
 * stands: it reveals everything at once and goes straight to finish(), where both ways end.
 */
#include "app/scenes/hud/TargetWindow.h"

#include "app/scenes/hud/HeadsUpDisplay.h"
#include "app/scenes/hud/HudLayout.h"
#include "app/scenes/hud/TargetCounters.h"
#include "app/ui/Layout.h"
#include "app/ui/Popup.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace quillomo {
namespace {

using namespace act;

constexpr Size WINDOW_SIZE{556, 266};
constexpr Size WELL_SIZE{400, 88};
/// A share of the window's height.
constexpr float WELL_Y = 0.36F;
constexpr IconScales ICON_SCALES{.ball = 0.5F, .monster = 0.31F, .other = 0.94F};
/// In shares of the window's width: the first icon, by the number of targets, and the way to the next.
constexpr std::array FIRST_ICON_X{0.465F, 0.38F, 0.33F, 0.26F};
constexpr float ICON_PITCH = 0.14F;
/// From the corner of the display's digits to about their middle.
constexpr Vec2 DIGITS_MIDDLE{48, 13};
constexpr double ICON_STAGGER = 0.15;
constexpr double COUNT_STAGGER = 0.2;

} // namespace

TargetWindow::TargetWindow(Services& services, const SectionRow& row, HeadsUpDisplay& display,
                           Callback onGone)
    : services_(services), display_(display), onGone_(std::move(onGone)) {
    playControlSound(services, sounds::WINDOW);
    // Added to this node and not to the panel, so it outlasts the panel. Taps can therefore still
    // arrive after finish().
    creTouchLayer(services, *this, 0, 0, [this] { closeAtOnce(); });

    window_ = &add<Panel>(services, WINDOW_SIZE);
    window_->addHeading(row.target_type == TargetKind::Extreme ? "targetTextForSuper.png" : "targerText.png");
    // Only Objects lists targets. Extreme has its own heading but shows a score like the remaining
    // kinds.
    const bool hasTargets = row.target_type == TargetKind::Objects;
    creLabel(services, *window_, hasTargets ? "消灭下列目标:" : "获得下列分数:", window_->at(0.5F, 0.65F),
             inkText(28));
    window_->addInset(WELL_SIZE, window_->at(0.5F, WELL_Y));
    if (hasTargets)
        addTargets(row);
    else
        addScore(row.targetScore);

    fadeAsOne(*window_).setPosition(atHeight(services, 0.65F)).setScale(0.3F);
    // The panel overshoots to 1.1, dips to 0.9 and settles at 1 in 0.25 s, and only then does the
    // content begin to move.
    window_->runAction(sequence({scaleTo(0.15, 1.1F), scaleTo(0.05, 0.9F), scaleTo(0.05, 1),
                                 call([this] { score_ ? presentScore() : presentTargets(); })}));
}

void TargetWindow::addScore(int score) {
    score_ = &creBitmapLabel(services_, *window_, std::to_string(score), "targetFont.fnt",
                             window_->at(0.5F, WELL_Y), 10);
}

void TargetWindow::addTargets(const SectionRow& row) {
    // Two targets start at 0.38 and 0.52 of the width, and more than four start where four do. The
    // list must hold at least one target, because the size less one is the index.
    float x = FIRST_ICON_X.at(std::min(row.targets.size(), FIRST_ICON_X.size()) - 1);
    for (const LevelTarget& target : row.targets) {
        const ElementId id = toElementId(target.id);
        Node& icon =
            addTargetIcon(services_, *window_, id, window_->at(x, WELL_Y + 0.01F)).setDepth(10).setScale(0);
        Node& count = creBitmapLabel(services_, *window_, std::to_string(target.count), "gameLayerTarget.fnt",
                                     window_->at(x + 0.06F, WELL_Y), 11);
        count.setAnchor({0.85F, 0.9F}).setScale(0);
        targets_.push_back({id, &icon, &count});
        x += ICON_PITCH;
    }
}

void TargetWindow::presentScore() {
    score_->runAction(
        sequence({delay(0.5), parallel({scaleTo(0.4, 1.3F), fadeTo(0.4, 200)}),
                  parallel({scaleTo(0.6, 1), fadeIn(0.3)}), delay(0.5), call([this] { handOverScore(); })}));
}

void TargetWindow::presentTargets() {
    constexpr double GROW_SECONDS = 0.2;
    double before = 0;
    for (const ShownTarget& target : targets_) {
        target.icon->runAction(
            sequence({delay(ICON_STAGGER * before), scaleTo(GROW_SECONDS, ICON_SCALES.of(target.id))}));
        target.count->runAction(
            sequence({delay(COUNT_STAGGER * before), scaleTo(0.1, 0.62F), scaleTo(0.3, 1)}));
        ++before;
    }
    // Waits for the last icon to finish growing and then 1.5 s more for reading. With three
    // targets that is 0.15 * 2 + 0.2 + 1.5 = 2 s.
    window_->after(ICON_STAGGER * (before - 1) + GROW_SECONDS + 1.5, [this] { handOverTargets(); });
}

void TargetWindow::handOverScore() {
    // The flying score is a child of the panel, so the place on the display goes through world
    // coordinates into the panel's own.
    const Vec2 goal = window_->toLocal(display_.targetScore().toWorld(DIGITS_MIDDLE));
    // The display's score appears as the flying one lands, 0.35 s in. The flying one then swells
    // and fades over it, which hides the swap.
    score_->runAction(sequence(
        {delay(0.2), moveTo(0.15, goal), call([this] { display_.targetScore().setVisible(true); }),
         parallel({scaleTo(0.4, 1.2F), fadeOut(0.4)}), removeSelf(), call([this] { shrinkAway(); })}));
}

void TargetWindow::handOverTargets() {
    TargetCounters& counters = display_.counters();
    const auto points = counters.flightPoints();
    double wait = 0;
    for (const ShownTarget& target : targets_) {
        target.count->runAction(sequence({delay(wait), scaleTo(0.15, 0)}));
        // Raised between the two actions, so an icon leaves just as its number has shrunk to
        // nothing. The second number starts at 0.15 s and its icon at 0.3 s.
        wait += ICON_STAGGER;
        // The display must have a counter for each target shown here, as at() throws for a missing
        // id.
        const Vec2 goal = window_->toLocal(counters.toWorld(points.at(target.id)));
        // Runs once for each icon, but only the arrival of the last target closes the window, so
        // the others have landed by then.
        const auto arrive = [this, id = target.id] {
            display_.counters().reveal(id);
            if (id == targets_.back().id)
                shrinkAway();
        };
        // The icon shrinks to the scale used in the display, so hiding it and revealing the
        // counter looks like one picture staying put.
        target.icon->runAction(sequence(
            {delay(wait), parallel({moveTo(0.15, goal), scaleTo(0.15, TargetCounters::SCALES.of(target.id))}),
             hide(), call(arrive)}));
    }
}

void TargetWindow::shrinkAway() {
    playControlSound(services_, sounds::WINDOW);
    window_->runAction(sequence(
        {scaleTo(0.1, 1.2F), parallel({scaleTo(0.2, 0), fadeOut(0.2)}), call([this] { finish(); })}));
}

// A tap may come in the middle of the hand-over, when some counters are already revealed.
// Revealing those again does no harm.
void TargetWindow::closeAtOnce() {
    if (window_ == nullptr)
        return;
    // An empty list means that this window shows a score.
    if (targets_.empty())
        display_.targetScore().setVisible(true);
    display_.counters().revealAll();
    finish();
}

void TargetWindow::finish() {
    // The pointer is cleared before anything else happens, so a later tap returns early in
    // closeAtOnce() and onGone_ isn't called again by it.
    std::exchange(window_, nullptr)->removeFromParent();
    onGone_();
}

} // namespace quillomo
