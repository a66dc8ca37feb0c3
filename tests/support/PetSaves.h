#pragma once

#include "app/modules/PetUtils.h"
#include "support/AppHarness.h"

namespace quillomo {

/// Gives the player the pet at this index of the list, at this level.
inline void ownPet(AppHarness& app, int index, int level = 1) {
    app.services().pets.setPetData(index, {.id = 100 + index, .lv = level, .unlock = true});
}

inline void fightWithPet(AppHarness& app, int index, int level = 1) {
    ownPet(app, index, level);
    app.services().pets.setPetWarIndex(index);
}

} // namespace quillomo
