/*
 * Builds the parts in the order of their declaration, as later ones are given earlier ones; a
 * monster that dies in `harm` is sent on to `flights` with its cell and type.
 */
#include "app/scenes/play/FieldActions.h"

#include <utility>

namespace quillomo {

FieldActions::FieldActions(PlayContext& play, ProducedBombs& bombs, ItemBar& itemBar, Callback onPassesOver)
    : flights(play, itemBar),
      harm(play, [this](const MonsterRecord& dead) { flights.flyObject(dead.tbPos, dead.nType); }),
      passes(play, bombs, harm, flights, std::move(onPassesOver)), monsters(play), floor(play),
      petSkills(play, passes), items(play, passes, harm) {}

} // namespace quillomo
