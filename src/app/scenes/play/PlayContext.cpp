/*
 * Builds the shared data of the play scene and passes what the rules decide on to the display. The
 * limit's clock and the arriving targets take the same way: the rules change first, then the game
 * state layer shows the result. A change of phase does not reach the clock by itself; syncClock
 * has to be called after it.
 */
#include "app/scenes/play/PlayContext.h"

#include "app/modules/LevelSession.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/pets/PetForGameMain.h"

#include <utility>

namespace quillomo {
namespace {

bool isDecided(const PlayContext& play) {
    const GameState gameState = play.services.level.gameState().get();
    return gameState == GameState::Won || gameState == GameState::Over;
}

} // namespace

// The members are built in the order in which the header declares them, and later ones take
// earlier ones: the rules need params, the display needs the rules, and the view needs layers and
// field.
PlayContext::PlayContext(Services& appServices, Scene& playScene, PreLevelParams chosen)
    : services(appServices), scene(playScene), params(std::move(chosen)),
      rules(services.tables.get<LevelTables>(), params, services.level.gameState()),
      layerGameState(scene.addAt<GameStateLayer>(ZORDER_UI_LAYER, services, rules, params)),
      clockStep(layerGameState.everyStep([this] { stepClock(); })), layers(scene),
      view(services, layers, field), deadLine(services.resources, scene),
      pet(addFieldNode(scene, ZORDER_PET_LAYER).add<PetForGameMain>(services)), guide(services, scene) {
    state.phases.settleFlights(!rules.isArrivalDue());
}

bool PlayContext::isExtreme() const {
    return params.level == EXTREME_LEVEL;
}

void PlayContext::setGameState(GameState gameState) const {
    layerGameState.setGameState(gameState);
}

void PlayContext::syncClock() const {
    // Won and Over are final here. Without this test a later change of phase would set the state
    // back to Playing or Paused.
    if (!isDecided(*this))
        setGameState(state.phases.clockRuns() ? GameState::Playing : GameState::Paused);
}

void PlayContext::stepClock() {
    if (rules.limit().kind() == LimitKind::Time)
        layerGameState.showClockTick(rules.tickClock());
    layerGameState.updateLimit();
}

void PlayContext::targetArrived(ElementId id) {
    if (!rules.targets().isTarget(id))
        return;
    // The notice is held back until the counter and the gate are up to date, and told last.
    const RoundNotice notice = rules.EliminateBallId(id);
    layerGameState.showArrival(id);
    state.phases.settleFlights(!rules.isArrivalDue());
    layerGameState.tell(notice);
}

} // namespace quillomo
