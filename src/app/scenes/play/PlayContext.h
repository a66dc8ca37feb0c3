#pragma once

#include "app/rules/field/Field.h"
#include "app/rules/level/GameState.h"
#include "app/rules/level/LevelRules.h"
#include "app/rules/level/PreLevelParams.h"
#include "app/scenes/play/DeadLineView.h"
#include "app/scenes/play/FieldView.h"
#include "app/scenes/play/GuideHooks.h"
#include "app/scenes/play/OrderQueue.h"
#include "app/scenes/play/PlayLayers.h"
#include "app/scenes/play/PlayState.h"
#include "platform/scene/Scene.h"

namespace quillomo {

class GameStateLayer;
class PetForGameMain;
struct Services;

/// What every part of the play scene works on: the level's data and its pictures. It holds no flow; a part
/// that needs another is given that one, and reports back through a callback.
struct PlayContext {
    PlayContext(Services& appServices, Scene& playScene, PreLevelParams chosen);

    [[nodiscard]] bool isExtreme() const;
    void setGameState(GameState gameState) const;
    /// Lets the level's clock run or stand as the round's phase says, unless the level is already decided.
    void syncClock() const;
    /// A copy of a removed target has flown into its counter: the rules count it, the counter shows it, and
    /// the flights' gate opens with the last that was due.
    void targetArrived(ElementId id);
    /// One step of the limit's clock: a timed level's clock counts if the rules let it, and the display
    /// follows.
    void stepClock();

    Services& services;
    /// Timers run on it, so that they end with it.
    Scene& scene;
    const PreLevelParams params;
    /// Judges the level: its score, limit and targets, and whether it is won, lost or goes on.
    LevelRules rules;
    /// Shows what the rules decide.
    GameStateLayer& layerGameState;
    /// Steps the limit's clock each step, on the display that shows it.
    TaskHandle clockStep;
    PlayState state;
    Field field;
    PlayLayers layers;
    FieldView view;
    DeadLineView deadLine;
    PetForGameMain& pet;
    OrderQueue orders;
    GuideHooks guide;
};

} // namespace quillomo
