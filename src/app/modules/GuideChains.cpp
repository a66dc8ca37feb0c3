/*
 * Moves the tutorial from guide to guide as screens outside play are built and their buttons
 * pressed. The functions keep no state of their own: they read the current guide, the checkpoint
 * and the finished flags from the shared `GuideLayer`, and set the next guide and its target
 * there. `setGuideID` leaves the layer's running flag as it is, while `goOnTo` clears it first so
 * that the layer's tick can show the next guide.
 */
#include "app/modules/GuideChains.h"

#include "app/modules/GuideLayer.h"
#include "app/modules/Services.h"
#include "base/CallIfSet.h"
#include "platform/scene/Node.h"

#include <utility>

namespace quillomo::guideChains {
namespace {

using namespace guideId;

constexpr int START_BUTTON_STEP = 8;
constexpr double START_BUTTON_DELAY = 0.3;
constexpr double STEP_BOOST_DELAY = 0.02;
constexpr const char* EXTREME_BUTTON_PICTURE = "main_limitMode_open.png";

// A guide without a table row has no checkpoint, and an empty optional never equals a level.
bool belongsToCheckPoint(const GuideLayer& guide, int id) {
    return guide.getTableCheckPoint(id) == guide.getCheckPoint();
}

void finishGuidesOfWin(GuideLayer& guide) {
    const int current = guide.getGuideID();
    // `last` must be the current guide, while the row of `first` tells the level; a chain thus
    // counts as ended only on its own level.
    const auto ends = [&](int first, int last) {
        return current == last && belongsToCheckPoint(guide, first);
    };

    // A chain is saved with its earlier guides, so that none of them starts again. For the item
    // chains `current - 1` requires that the id of the cell guide directly follows that of its
    // item.
    if (ends(SHIFT, FIRST_TARGET))
        guide.finishGuides({SHIFT, TURN, DROP, FIRST_MATCH, FIRST_TARGET, FIRST_LEVEL_END, FIRST_LEVEL});
    else if (ends(SAME_COLOR_BOMB, SAME_COLOR_BOMB_CELL) || ends(RANGE_BOMB, RANGE_BOMB_CELL) ||
             ends(RAINBOW, RAINBOW_CELL))
        guide.finishGuides({current - 1, current});
    else if (ends(BOMB_PANEL, FIRE_BOMB))
        guide.finishGuides({BOMB_PANEL, MAKE_BOMB, FIRE_BOMB});
    else if (current == PET_SKILL || belongsToCheckPoint(guide, current))
        guide.FinishGuideForId(current);
    else if (belongsToCheckPoint(guide, STEP_BOOST))
        guide.FinishGuideForId(STEP_BOOST);
}

} // namespace

void levelOneButtonBuilt(Services& services, Node& button, bool hasStar) {
    GuideLayer& guide = services.guide;
    if (!hasStar && guide.getGuideID() == NONE && !guide.isFinished(FIRST_LEVEL))
        guide.setGuideID(button, FIRST_LEVEL, GuideTarget{ROUND_HOLE, button});
}

void levelTapped(Services& services, int level) {
    GuideLayer& guide = services.guide;
    // This must come before the test below: for level 1 it keeps the current guide, for another
    // level it resets it to NONE.
    guide.setCheckPoint(level);
    if (level == 1 && guide.getGuideID() == FIRST_LEVEL)
        guide.Finger.remove();
}

bool mapArrived(Services& services, Node& map, Node& petsButton, Node& extremeButton) {
    GuideLayer& guide = services.guide;
    // Kept for the return value, which tells whether one of the calls below has changed the guide.
    const int current = guide.getGuideID();
    // The first level's guide starts on the map itself, so its voice must not be cut off here.
    if (current != FIRST_LEVEL)
        guide.stopSound();
    if (current == PET_RETURN)
        guide.goOnTo(map, PETS_BUTTON, GuideTarget{"main_pet.png", petsButton});
    if (current == EXTREME_RETURN)
        guide.goOnTo(map, EXTREME_UNLOCK, GuideTarget{EXTREME_BUTTON_PICTURE, extremeButton});
    return guide.getGuideID() != current;
}

void extremeButtonOpened(Services& services, Node& map, Node& extremeButton) {
    services.guide.goOnTo(map, EXTREME_BUTTON, GuideTarget{EXTREME_BUTTON_PICTURE, extremeButton});
}

bool isBootMode(Services& services) {
    // Once the guide is saved as finished, the boosts of the same level cost coins again.
    return belongsToCheckPoint(services.guide, STEP_BOOST) && !services.guide.isFinished(STEP_BOOST);
}

void readyBuilt(Services& services, Node& screen, Node& startButton, Node* stepBoost) {
    GuideLayer& guide = services.guide;
    if (guide.getGuideID() == FIRST_LEVEL && guide.getCheckPoint() <= 1) {
        // The layer fires a row only if its `cutStep` equals the current step, so the step is
        // moved to that of the start button.
        guide.setCutStep(START_BUTTON_STEP);
        // The tap on the level raised the running flag in `setCheckPoint`; while it is up, the
        // layer shows nothing.
        guide.SetIsInGuideIng(false);
        screen.after(START_BUTTON_DELAY,
                     [&guide, &screen, target = GuideTarget{"ready_startBtn.png", startButton}] {
                         guide.setGuideID(screen, START_BUTTON, target);
                     });
    }
    // A finished guide needs no test here, as the layer's tick passes over it and `playMusic`
    // stays silent.
    if (stepBoost != nullptr && belongsToCheckPoint(guide, STEP_BOOST)) {
        screen.after(STEP_BOOST_DELAY,
                     [&guide, &screen, target = GuideTarget{"prop_stepPlus5.png", stepBoost}] {
                         guide.goOnTo(screen, STEP_BOOST, target);
                     });
    }
}

void levelWon(Services& services, Node& resultScreen, Node& returnButton) {
    GuideLayer& guide = services.guide;
    // This reads the current guide, which `setGuideID` below replaces, so it must run first.
    finishGuidesOfWin(guide);
    // At most one guide starts; if both belonged to the level, the pet gift would win.
    for (const int id : {PET_GIFT, EXTREME_KEY}) {
        if (belongsToCheckPoint(guide, id)) {
            guide.setGuideID(resultScreen, id, GuideTarget{"win_btn1.png", returnButton});
            return;
        }
    }
}

void petScreenBuilt(Services& services, Node& screen, Node& fightButton, Node& levelUpButton) {
    GuideLayer& guide = services.guide;
    if (guide.getGuideID() != PETS_BUTTON)
        return;
    // The spotlight goes to the fight button first; the level-up button is stored in the layer as
    // well.
    guide.petGrowButton = levelUpButton;
    guide.goOnTo(screen, PET_FIGHT, GuideTarget{"pet_warBtn1.png", fightButton});
}

void petLevelUpBuilt(Services& services, Node& screen, Node& levelUpButton) {
    if (services.guide.getGuideID() == PET_GROW)
        services.guide.goOnTo(screen, PET_LEVEL_UP, GuideTarget{"petLvUp_btn.png", levelUpButton});
}

void petLevelUpTried(Services& services) {
    // The function is taken out before it is called, so it runs once even if the call leads back
    // here.
    if (services.guide.getGuideID() == PET_LEVEL_UP)
        callIfSet(std::exchange(services.guide.EndFunc2, nullptr));
}

void novicePackBuilt(Services& services, Node& dialog, Node& buyButton) {
    services.guide.setGuideID(dialog, NOVICE_PACK, GuideTarget{"novice_button.png", buyButton});
}

} // namespace quillomo::guideChains
