#pragma once

#include "app/rules/field/CellSet.h"
#include "app/rules/field/Element.h"

namespace quillomo {

struct PassMaps;
struct PlayContext;

/// The burst of an eliminated ball.
void playBallBurst(PlayContext& play, Cell cell, ElementId ball);

/// The debris of a destroyed obstacle; a bird's bubble leaves none.
void playObstacleDebris(PlayContext& play, Cell cell, ElementId obstacle);

/// The effect of a range, row or column blast.
void runBombExplosionAni(PlayContext& play, BombType bomb, Cell cell);

/// The beams of a same-colour bomb.
void shootBeams(PlayContext& play, Cell origin, const CellSet& targets);

/// Bolts through the balls that lightning machines take.
void playLightningAni(PlayContext& play, const PassMaps& maps);

} // namespace quillomo
