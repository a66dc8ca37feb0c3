/*
 * Runs the monsters' part of a round as a loop of callbacks. Each kind fills keysToAct_, and its
 * check method either sends the next monster to act or moves on to the next kind; letNextAct
 * returns to that check when the attack is done. The fuzzballs come last and jump together. The
 * callbacks hold `this`, and done_ is kept until obstacleBehavior takes it, so the object must
 * outlive the turn and a second turn must not start before the first has called back.
 */
#include "app/scenes/play/turns/MonsterTurns.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/rules/turns/MonsterPlans.h"
#include "app/scenes/play/PlayContext.h"
#include "app/scenes/play/turns/MonsterAttacks.h"
#include "platform/scene/Action.h"
#include "platform/scene/Node.h"

#include <utility>

namespace quillomo {
namespace {

constexpr int FUZZBALL_JUMP_SOUND = 2026;
constexpr double JUMP_SECONDS = 0.8;
/// The jump and the squash of its landing.
constexpr double FUZZBALL_TURN_SECONDS = 1;
constexpr float JUMP_HEIGHT = 100;
constexpr float SQUASHED = 0.8F;
constexpr Vec2 CROUCH{0, -10};

Action squash(double seconds) {
    return act::sequence({act::scaleTo(seconds, 1, SQUASHED), act::scaleTo(0.1, 1)});
}

// Jump and landing take 0.8 + 0.2 = 1 second, the same as FUZZBALL_TURN_SECONDS, after which the
// field follows. A longer animation would be overtaken by that refresh.
void maoBehavior(Node& fuzzball, Cell destination) {
    fuzzball.runAction(act::parallel(
        {act::sequence({act::jumpTo(JUMP_SECONDS, cellPosition(destination), JUMP_HEIGHT), squash(0.1)}),
         squash(0.2), act::moveBy(0.2, CROUCH)}));
}

} // namespace

void MonsterTurns::monster1Behavior(Callback done) {
    done_ = std::move(done);
    keysToAct_ = listSpitters(play_.field, ElementId::PoisonMushroom);
    checkEndAllSpitBall();
}

void MonsterTurns::checkEndAllSpitBall() {
    if (keysToAct_.empty())
        monster2Behavior();
    else
        letNextAct(recSpitBall, [this] { checkEndAllSpitBall(); });
}

void MonsterTurns::monster2Behavior() {
    keysToAct_ = listSpitters(play_.field, ElementId::BlueSnail);
    checkEndAllSpitIce();
}

void MonsterTurns::checkEndAllSpitIce() {
    if (keysToAct_.empty())
        monster3Behavior();
    else
        letNextAct(recSpitIce, [this] { checkEndAllSpitIce(); });
}

void MonsterTurns::monster3Behavior() {
    // The flag outlives the round, so the choice can depend on a swallow in an earlier turn.
    keysToAct_ = listLongMouths(play_.field, WoniuAttck_);
    checkEndAllSwallowBomb();
}

void MonsterTurns::checkEndAllSwallowBomb() {
    // One swallow may take the last bomb while others still wait to act. They are passed over, and
    // the next turn replaces their keys.
    if (keysToAct_.empty() || play_.field.tbBomb.empty()) {
        obstacleBehavior();
        return;
    }
    WoniuAttck_ = true;
    letNextAct(recSwallowBomb, [this] { checkEndAllSwallowBomb(); });
}

void MonsterTurns::obstacleBehavior() {
    const std::vector<FuzzballJump> jumps = planFuzzballJumps(play_.field, play_.services.dice);
    // Emptied before it is called, so the callback may begin a new turn and store its own without
    // losing it.
    const Callback done = std::exchange(done_, nullptr);
    if (jumps.empty()) {
        done();
        return;
    }
    play_.services.sound.play(FUZZBALL_JUMP_SOUND);
    for (const auto& [from, to] : jumps) {
        // A missing picture costs only the animation; the jump is still made in the field below.
        if (Node* fuzzball = play_.view.picture(FieldLayer::Obstacle, from))
            maoBehavior(*fuzzball, to);
    }
    play_.scene.after(FUZZBALL_TURN_SECONDS, [this, jumps, done] {
        for (const auto& [from, to] : jumps)
            play_.field.tbObstacle.assign(to, play_.field.tbObstacle.take(from));
        play_.view.refresh(FieldLayer::Obstacle);
        done();
    });
}

void MonsterTurns::letNextAct(const Attack& attack, const Callback& then) {
    // The callers have checked that the list is not empty. The key is taken off before the attack
    // starts, because the check that follows decides by what is left.
    const int key = keysToAct_.front();
    keysToAct_.erase(keysToAct_.begin());
    play_.state.phases.startTurn(RoundPhase::Monsters);
    play_.syncClock();
    attack(play_, key, [this, then] {
        // The phase is closed before the next step, so each monster's start and end are paired and
        // the clock is synchronised after both.
        play_.state.phases.endTurn(RoundPhase::Monsters);
        play_.syncClock();
        then();
    });
}

} // namespace quillomo
