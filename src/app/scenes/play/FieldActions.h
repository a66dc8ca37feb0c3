#pragma once

#include "app/scenes/play/MonsterHarm.h"
#include "app/scenes/play/items/ItemEffects.h"
#include "app/scenes/play/passes/PassRunner.h"
#include "app/scenes/play/passes/TargetFlights.h"
#include "app/scenes/play/turns/MonsterTurns.h"
#include "app/scenes/play/turns/PetSkills.h"
#include "app/scenes/play/turns/RisingFloor.h"

namespace quillomo {

/// All that the flow of play can set going on the field.
class FieldActions {
public:
    /// Whatever starts a pass ends, after its chain passes and fall-downs, in one call of `onPassesOver`.
    FieldActions(PlayContext& play, ProducedBombs& bombs, ItemBar& itemBar, Callback onPassesOver);

    TargetFlights flights;
    MonsterHarm harm;
    PassRunner passes;
    MonsterTurns monsters;
    RisingFloor floor;
    PetSkills petSkills;
    ItemEffects items;
};

} // namespace quillomo
