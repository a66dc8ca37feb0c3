/*
 * Plays a tree of actions on one node, a fixed step at a time. `step` hands the length of a step
 * to the root, and `advance` passes it down by kind of action, along a tree of `Progress` that
 * remembers where each part stands. What comes back is the unused time, or nothing while the
 * action goes on, so one step can end a part and begin the next. Once the root is finished, the
 * task stops itself.
 */
#include "platform/scene/RunningAction.h"

#include "platform/scene/ErrorHook.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <utility>

namespace quillomo {

void RunningAction::step() {
    if (advance(action_, progress_, STEP_SECONDS))
        stop();
}

RunningAction::Leftover RunningAction::advance(const Action& action, Progress& progress, double seconds) {
    // A stop from within a callback ends the walk here, unless this action has removed its node
    // itself.
    if (isStopped() && !removedNode_)
        return {};

    switch (action.kind) {
    case Action::Kind::Tween:
        return advanceTween(action, progress, seconds);
    case Action::Kind::Sequence:
        return advanceSequence(action, progress, seconds);
    case Action::Kind::Parallel:
        return advanceParallel(action, progress, seconds);
    case Action::Kind::Repeat:
        return advanceRepeat(action, progress, seconds);
    case Action::Kind::RemoveSelf:
        // Set before the removal, so that a stop during it is already known as the action's own.
        removedNode_ = true;
        node_.removeFromParent();
        break;
    }
    return 0;
}

RunningAction::Leftover RunningAction::advanceTween(const Action& action, Progress& progress,
                                                    double seconds) {
    progress.elapsed += seconds;
    // Summed steps may fall just short of the full length; the tolerance keeps that from costing
    // another step.
    const bool finished = progress.elapsed >= action.seconds - TIME_TOLERANCE;
    runGuarded([&] {
        // Begun at the first advance, not when the action is made, and only once.
        if (!std::exchange(progress.begun, true) && action.begin)
            progress.apply = action.begin(node_);
        // The end is exactly 1, and a tween of no length never reaches the division.
        if (progress.apply)
            progress.apply(
                finished ? 1 : applyEase(action.ease, static_cast<float>(progress.elapsed / action.seconds)));
    });
    // A tween of 0.025 s ends in its second step, at 0.0333, and leaves 0.0083.
    return finished ? Leftover(std::clamp(progress.elapsed - action.seconds, 0.0, seconds)) : Leftover();
}

RunningAction::Leftover RunningAction::advanceSequence(const Action& action, Progress& progress,
                                                       double seconds) {
    // One slot serves whichever part is playing, and is emptied before the next.
    progress.parts.resize(1);
    for (; progress.partsDone < std::ssize(action.parts); ++progress.partsDone) {
        const Leftover left = advance(action.parts[progress.partsDone], progress.parts[0], seconds);
        if (!left)
            return {};
        seconds = *left;
        progress.parts[0] = {};
    }
    return seconds;
}

RunningAction::Leftover RunningAction::advanceParallel(const Action& action, Progress& progress,
                                                       double seconds) {
    progress.parts.resize(action.parts.size());
    // Every part gets the full time, so the one that ends last decides what is left.
    double leastLeft = seconds;
    for (std::size_t i = 0; i < action.parts.size(); ++i) {
        if (progress.parts[i].finished)
            continue;
        if (const Leftover left = advance(action.parts[i], progress.parts[i], seconds)) {
            progress.parts[i].finished = true;
            ++progress.partsDone;
            leastLeft = std::min(leastLeft, *left);
        }
    }
    return progress.partsDone == std::ssize(action.parts) ? Leftover(leastLeft) : Leftover();
}

RunningAction::Leftover RunningAction::advanceRepeat(const Action& action, Progress& progress,
                                                     double seconds) {
    const bool endless = action.times == Action::FOREVER;
    progress.parts.resize(1);
    while (endless || progress.partsDone < action.times) {
        progress.elapsed += seconds;
        const Leftover left = advance(action.parts[0], progress.parts[0], seconds);
        if (!left)
            return {};
        // `elapsed` holds the time given to this round; less what is left, it is the time used. An
        // endless round that used none must wait for the next step, or the loop would never end.
        const bool tookNoTime = std::exchange(progress.elapsed, 0) - *left <= 0;
        seconds = *left;
        progress.parts[0] = {};
        if (!endless)
            ++progress.partsDone;
        else if (tookNoTime)
            return {};
    }
    return seconds;
}

} // namespace quillomo
