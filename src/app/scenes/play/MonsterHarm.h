#pragma once

#include "app/rules/field/Monster.h"
#include "platform/scene/Task.h"

#include <functional>
#include <map>

namespace quillomo {

struct PlayContext;

/// Shows the harm that monsters take, takes it off their hit points when that is over, and lets them die.
class MonsterHarm {
public:
    /// Is told of a death before the monster leaves the field.
    using DeathHandler = std::function<void(const MonsterRecord&)>;

    MonsterHarm(PlayContext& play, DeathHandler onDeath);

    /// Does nothing for a key without a monster.
    void harmMonster(int key, int amount);
    /// Amounts by monster key.
    void harmMonsters(const std::map<int, int>& harms);
    /// The harm of blasts, which a monster takes once between two calls of `resetAllMonsterMarkHarm`.
    void harmMonstersOnce(const std::map<int, int>& harms);
    void resetAllMonsterMarkHarm();

    /// Whether every harm has been applied, deaths included.
    [[nodiscard]] bool isSettled() const { return running_.empty(); }

private:
    struct RunningHarm {
        int amount = 0;
        TaskHandle pulse;
        TaskHandle end;
    };

    void showHarmText(int key, int amount);
    void takeOff(int key, int amount);
    void callfunAfterMonsterHarm(int key);
    void runMonsterDeadAni(const MonsterRecord& monster);

    PlayContext& play_;
    DeathHandler onDeath_;
    std::map<int, RunningHarm> running_;
};

} // namespace quillomo
