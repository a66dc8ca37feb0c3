#include "app/scenes/play/FieldActions.h"

#include "app/scenes/play/MonsterHarm.h"
#include "app/scenes/play/items/ItemEffects.h"
#include "app/scenes/play/passes/PassRunner.h"
#include "app/scenes/play/passes/TargetFlights.h"
#include "app/scenes/play/turns/MonsterTurns.h"
#include "app/scenes/play/turns/PetSkills.h"
#include "app/scenes/play/turns/RisingFloor.h"

namespace quillomo {

struct FieldActions::Parts {
    Parts(PlayContext& play, ProducedBombs& bombs, ItemBar& itemBar, Callback onPassesOver)
        : flights(play, itemBar),
          harm(play, [this](const MonsterRecord& dead) { flights.flyObject(dead.tbPos, dead.nType); }),
          passes(play, bombs, harm, flights, std::move(onPassesOver)), monsters(play), floor(play),
          petSkills(play, passes), items(play, passes, harm) {}

    TargetFlights flights;
    MonsterHarm harm;
    PassRunner passes;
    MonsterTurns monsters;
    RisingFloor floor;
    PetSkills petSkills;
    ItemEffects items;
};

FieldActions::FieldActions(PlayContext& play, ProducedBombs& bombs, ItemBar& itemBar, Callback onPassesOver)
    : parts_(std::make_unique<Parts>(play, bombs, itemBar, std::move(onPassesOver))) {}

FieldActions::~FieldActions() = default;

void FieldActions::land(const FieldGrid<ElementId>& balls) {
    parts_->passes.prepareFindSameColorBall(balls, StopCause::Landing);
}
void FieldActions::landSuperBomb(Cell cell) {
    parts_->passes.superBombLanding(cell);
}
void FieldActions::explodeAllBombs() {
    parts_->passes.explodeAllBombs();
}
void FieldActions::blastAerolite(Cell cell) {
    parts_->passes.blastAerolite(cell);
}
void FieldActions::fallDownBehavior() {
    parts_->passes.fallDownBehavior();
}
void FieldActions::packMacElimData() {
    parts_->passes.packMacElimData();
}
const FieldGrid<ElementId>& FieldActions::tbBallElimination() const {
    return parts_->passes.tbBallElimination();
}
void FieldActions::playMonsterTurns(Callback done) {
    parts_->monsters.monster1Behavior(std::move(done));
}
int FieldActions::takeRowsToRaise() {
    return parts_->floor.takeRowsToRaise();
}
void FieldActions::raise(int rows, Callback done) {
    parts_->floor.raise(rows, std::move(done));
}
bool FieldActions::petSkillEnable(int skill) {
    return parts_->petSkills.petSkillEnable(skill);
}
void FieldActions::showEnablePosForRainbow() {
    parts_->items.showEnablePosForRainbow();
}
bool FieldActions::isItemTarget(int item, Cell cell) const {
    return parts_->items.isItemTarget(item, cell);
}
void FieldActions::usingProps(int item, Cell cell) {
    parts_->items.usingProps(item, cell);
}
void FieldActions::runHummingbirdAni(int rows) {
    parts_->items.runHummingbirdAni(rows);
}
bool FieldActions::checkAdsorptionEnable() const {
    return parts_->items.checkAdsorptionEnable();
}
void FieldActions::playEffectAdsorption() {
    parts_->items.playEffectAdsorption();
}

} // namespace quillomo
