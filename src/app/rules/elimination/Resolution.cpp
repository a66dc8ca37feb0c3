/*
 * Plays a move out on the field until nothing falls any more, and adds up what it removed. Each
 * round counts the pass, harms the monsters, commits, lets the balls fall and searches again from
 * those that moved. A landing starts with a search, a blast with a ready pass; from there both
 * take the same path.
 */
#include "app/rules/elimination/Resolution.h"

#include "app/rules/elimination/EliminationPass.h"
#include "app/rules/elimination/Machines.h"
#include "app/rules/elimination/MonsterHarms.h"
#include "app/rules/elimination/PassCounts.h"
#include "app/rules/field/Field.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

class Resolver {
public:
    explicit Resolver(Field& field) : field_(field) {}

    // Builds the next pass and already changes the field: monsters lose points to the landed balls
    // and dyeing is applied before the machines are dealt with.
    [[nodiscard]] EliminationPass search(const BallGrid& tbStopBall, StopCause cause) {
        EliminationPass pass = EliminationPass::startFindSameColorBall(field_, tbStopBall, cause);
        harm(landingHarms(field_, pass.landedCells()));
        applyDyeing(field_, pass.dyeing(field_));
        pass.poundMacElim(field_);
        return pass;
    }

    [[nodiscard]] Resolution runToRest(EliminationPass pass) {
        while (true) {
            // Counting comes before the commit, while the marked objects can still be looked up. A
            // pass that removes nothing is reported too.
            count(pass);
            harm(normalAffectMonster(field_, pass.maps()));
            // Worked out only after the match harm has been applied, because harm() looks up each
            // key with at(), which throws for a monster that is gone.
            harm(explosionHarmMonster(field_, pass.maps()));
            pass.commit(field_);
            const FallPlan fall = pass.planFall(field_);
            const BallGrid moved = vacant2NewStopBall(field_, fall);
            // Hands the result over by move, so a Resolver serves for one run.
            if (!fall.ifHaveVacant())
                return std::move(result_);
            pass = search(moved, StopCause::Fall);
        }
    }

private:
    void count(const EliminationPass& pass) {
        result_.passes.push_back(packEliminationData(field_, pass));
        for (const auto& [id, amount] : result_.passes.back().tbEliminate)
            result_.removed[id] += amount;
        // tbEliminate holds balls and obstacles only, so what the balls carried is added here.
        for (const Cell cell : pass.maps().tbBallElimination.cells()) {
            for (const auto& carried : {field_.tbDiamond.get(cell), field_.tbReward.get(cell)}) {
                if (carried)
                    ++result_.removed[*carried];
            }
        }
    }

    void harm(const MonsterHarms& harms) {
        for (const auto& [key, amount] : harms) {
            MonsterRecord& monster = field_.tbMonsterList.at(key);
            // Only points that the monster still has are counted: a harm of 10 to a monster with 3
            // left adds 3 to monsterHarm and leaves it at 0, never below.
            const int lost = std::min(amount, monster.nCurHP);
            monster.nCurHP -= lost;
            result_.monsterHarm += lost;
            if (monster.nCurHP == 0) {
                ++result_.removed[monster.nType];
                field_.removeMonster(key);
            }
        }
    }

    Field& field_;
    Resolution result_;
};

} // namespace

Resolution resolveLanding(Field& field, const BallGrid& landed) {
    // The balls have to lie on the field before the search starts from them.
    stop2Ground(field, landed);
    Resolver resolver(field);
    return resolver.runToRest(resolver.search(landed, StopCause::Landing));
}

Resolution resolveBlast(Field& field, const Blast& blast) {
    return Resolver(field).runToRest(EliminationPass::ofBlast(field, blast));
}

} // namespace quillomo
