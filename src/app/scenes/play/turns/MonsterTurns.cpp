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

void maoBehavior(Node& fuzzball, Cell destination) {
    fuzzball.runAction(act::parallel(
        {act::sequence({act::jumpTo(JUMP_SECONDS, cellPosition(destination), JUMP_HEIGHT), squash(0.1)}),
         squash(0.2), act::moveBy(0.2, CROUCH)}));
}

} // namespace

void MonsterTurns::monster1Behavior(Callback done) {
    done_ = std::move(done);
    actInTurn(listSpitters(play_.field, ElementId::PoisonMushroom), recSpitBall,
              [this] { monster2Behavior(); });
}

void MonsterTurns::monster2Behavior() {
    actInTurn(listSpitters(play_.field, ElementId::BlueSnail), recSpitIce, [this] { monster3Behavior(); });
}

void MonsterTurns::monster3Behavior() {
    const auto swallowIfAnyBomb = [this](PlayContext& play, int key, const Callback& done) {
        if (play.field.tbBomb.empty()) {
            done();
            return;
        }
        WoniuAttck_ = true;
        recSwallowBomb(play, key, done);
    };
    actInTurn(listLongMouths(play_.field, WoniuAttck_), swallowIfAnyBomb, [this] { obstacleBehavior(); });
}

void MonsterTurns::obstacleBehavior() {
    const std::vector<FuzzballJump> jumps = planFuzzballJumps(play_.field, play_.services.dice);
    const Callback done = std::exchange(done_, nullptr);
    if (jumps.empty()) {
        done();
        return;
    }
    play_.services.sound.play(FUZZBALL_JUMP_SOUND);
    for (const auto& [from, to] : jumps) {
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

void MonsterTurns::actInTurn(std::vector<int> keys, const Attack& attack, const Callback& then) {
    if (keys.empty()) {
        then();
        return;
    }
    const int key = keys.front();
    keys.erase(keys.begin());
    play_.holdClock();
    attack(play_, key, [this, keys, attack, then] {
        play_.releaseClock();
        actInTurn(keys, attack, then);
    });
}

} // namespace quillomo
