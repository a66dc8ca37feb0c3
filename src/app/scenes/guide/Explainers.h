#pragma once

namespace quillomo {

class GuidedPlay;
class Node;
struct Services;

/// Holds play and lights the objects that the current guide is about, until a touch.
void explainObjects(GuidedPlay& play);

/// Lights the boost that adds 5 steps on the pre-level screen, until it is pressed.
void explainStepBoost(Services& services, Node& screen);

/// Lights the target score and the steps of the heads-up display, until a touch.
void explainTargetScore(GuidedPlay& play);

/// Dims all but the pet, whose skill waits for a touch.
void explainPetSkill(GuidedPlay& play);

} // namespace quillomo
