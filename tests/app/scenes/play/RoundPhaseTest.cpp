#include "app/scenes/play/RoundPhase.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillomo {
namespace {

constexpr int FALL = 7;

// The touch delay of a fall, and the end of a monster's action, that come when their moment has passed change
// nothing.
TEST(RoundPhases, LateRequestsAreRefused) {
    const struct {
        const char* when;
        std::function<void(RoundPhases&)> meanwhile;
        bool touch;
        bool clock;
    } cases[] = {
        {"in time", [](RoundPhases&) {}, true, true},
        {"after the landing", [](RoundPhases& p) { p.startPasses(); }, false, true},
        {"in the next fall", [](RoundPhases& p) { p.startFall(FALL + 1); }, false, true},
        {"while an item is chosen", [](RoundPhases& p) { p.setItem(ItemStage::Chosen); }, false, false},
        {"under the pause panel", [](RoundPhases& p) { p.setPaused(true); }, false, false},
        {"in the pet's turn",
         [](RoundPhases& p) {
             p.startPasses();
             p.startTurn(RoundPhase::PetSkill);
         },
         false, false},
        {"once the level is lost",
         [](RoundPhases& p) {
             p.lose();
             p.startTurn(RoundPhase::Monsters);
         },
         false, false},
    };
    for (const auto& moment : cases) {
        RoundPhases phases;
        phases.startFall(FALL);
        moment.meanwhile(phases);
        phases.grantTouch(FALL);
        phases.endTurn(RoundPhase::Monsters);
        EXPECT_EQ(phases.touchEnabled(), moment.touch) << moment.when;
        EXPECT_EQ(phases.clockRuns(), moment.clock) << moment.when;
    }
}

// A revive waits behind the pause panel and while the field moves, and then takes back the end of play; after
// a loss it is dropped, and the level stays lost whatever the round does next.
TEST(RoundPhases, AReviveWaitsForTheFieldAndThePanelButNotForALoss) {
    const struct {
        const char* when;
        std::function<void(RoundPhases&)> hold;
        std::function<void(RoundPhases&)> release;
        bool revived;
    } cases[] = {
        {"at rest", [](RoundPhases&) {}, [](RoundPhases&) {}, true},
        {"under the pause panel", [](RoundPhases& p) { p.setPaused(true); },
         [](RoundPhases& p) { p.setPaused(false); }, true},
        {"while the field moves", [](RoundPhases& p) { p.startPasses(); }, [](RoundPhases& p) { p.judge(); },
         true},
        {"once the level is lost", [](RoundPhases& p) { p.lose(); }, [](RoundPhases& p) { p.judge(); },
         false},
    };
    for (const auto& moment : cases) {
        RoundPhases phases;
        phases.judge();
        phases.endPlay();
        phases.setDialogOpen(true);
        phases.grantRevive();
        moment.hold(phases);
        const bool early = phases.takeRevive();
        moment.release(phases);
        const bool late = phases.takeRevive();
        EXPECT_EQ(early || late, moment.revived) << moment.when;
        EXPECT_FALSE(phases.isReviveDue()) << moment.when;
        EXPECT_EQ(phases.isPlayEnded(), !moment.revived) << moment.when;
        EXPECT_EQ(phases.isDialogOpen(), !moment.revived) << moment.when;
        EXPECT_EQ(phases.isLost(), !moment.revived) << moment.when;
    }
}

// A won or lost level keeps its phase, whatever the end of the round or a late group asks for.
TEST(RoundPhases, ADecidedLevelKeepsItsPhase) {
    const struct {
        const char* request;
        std::function<void(RoundPhases&)> make;
    } requests[] = {
        {"the verdict", [](RoundPhases& p) { p.judge(); }},
        {"passes", [](RoundPhases& p) { p.startPasses(); }},
        {"a new group", [](RoundPhases& p) { p.startFall(FALL + 1); }},
    };
    for (const RoundPhase decided : {RoundPhase::Won, RoundPhase::Lost}) {
        for (const auto& request : requests) {
            RoundPhases phases;
            phases.startFall(FALL);
            phases.startPasses();
            decided == RoundPhase::Won ? phases.win() : phases.lose();
            request.make(phases);
            EXPECT_EQ(phases.phase(), decided) << request.request;
            EXPECT_FALSE(phases.touchEnabled()) << request.request;
            EXPECT_FALSE(phases.isGroupFalling()) << request.request;
        }
    }
}

} // namespace
} // namespace quillomo
