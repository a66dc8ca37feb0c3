/*
 * Makes up a level from a seed and has it played by a ChaosPlayer. The field is drawn first,
 * because the goal is drawn from what lies on it; the rest of the level goes in as a patch to the
 * tables the app starts with. After the level has opened, the drawn field replaces the one from
 * the text. All draws here come from one generator, so adding or moving one changes the game that
 * a seed stands for.
 */
#include "support/Soak.h"

#include "app/data/SaveViews.h"
#include "app/modules/PetUtils.h"
#include "app/rules/field/CellPicks.h"
#include "app/scenes/play/GameScene.h"
#include "support/PlayDriver.h"
#include "support/RandomField.h"

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace quillomo {
namespace {

using nlohmann::json;

/// The level whose place the made-up one takes, and what that one keeps of this text: its rising rows.
constexpr int HOST_LEVEL = 6;
constexpr const char* HOST_TEXT = R"(
    score 1000
    limit 10 steps
    stars 1000 20000 50000
    colors 3
    mix 50 35 15
    rise 1 below 10
    refill
    1  1  2$ 2  W  B  3  3I 1? 2F 2
    3  .  1  M- 2  2  .  S  3  1  Md
    2I 3  3  1  Ml 1  2  B  2  M@ 3
    .  2  1  1F 3  M| 3  2  1  1  .
    field
    1 2 3 . . . . . . . .
)";
constexpr int MAX_ROUNDS = 40;
constexpr int PET_COUNT = 5;
constexpr int MAX_TARGETS = 4;

/// All that a level could ask for on this field.
std::vector<std::pair<ElementId, int>> possibleTargets(const Field& field) {
    // The map adds up equal ids from the three sources and sorts them, so the later picks do not
    // depend on the order of the field's containers. Balls that are not plain colours are skipped.
    std::map<ElementId, int> counts;
    for (const auto& [cell, ball] : field.tbGroundBall) {
        if (isBallColor(ball))
            ++counts[ball];
    }
    for (const auto& [cell, obstacle] : field.tbObstacle)
        ++counts[obstacle.nId];
    for (const auto& [key, monster] : field.tbMonsterList)
        ++counts[monster.nType];
    return {counts.begin(), counts.end()};
}

json drawGoal(const Field& field, Dice& dice) {
    if (dice.myRandomRange(1, 4) == 1)
        return {{"target_type", TargetKind::Score}, {"target_argv", {dice.myRandomRange(5, 60) * 1000}}};
    std::vector<int> ids;
    std::vector<int> counts;
    for (const auto& [id, count] :
         pickSome(possibleTargets(field), dice.myRandomRange(1, MAX_TARGETS), dice)) {
        ids.push_back(toNumber(id));
        // A goal asks for at least half of what is there, rounded up. Colours may go up to double,
        // other objects no further than their number: 7 red balls give 4 to 14, 3 obstacles give 2
        // or 3.
        counts.push_back(dice.myRandomRange((count + 1) / 2, isBallColor(id) ? 2 * count : count));
    }
    return {{"target_type", TargetKind::Objects}, {"target_argv", json::array({ids, counts})}};
}

std::string drawLevelPatch(const Field& field, const std::vector<ElementId>& colors, Dice& dice) {
    const bool isTimed = dice.myRandomRange(1, 2) == 1;
    json row = drawGoal(field, dice);
    row.update({{"color_range", colors.size()},
                {"fixedColor", colors},
                {"down_type", 5},
                {"limit_type", isTimed ? LimitKind::Time : LimitKind::Steps},
                {"limit_argv", dice.myRandomRange(2, isTimed ? 40 : 15)},
                {"num_up_line", dice.myRandomRange(5, 60)},
                {"num_up_line_value", dice.myRandomRange(1, RAISE_MAX_LIMIT)}});
    // The row takes the place of the host level's settings under that level's key, while other
    // rows are not named in the patch.
    json patch{{"section", {{std::to_string(LEVEL_KEY_BASE + HOST_LEVEL), row}}}};
    // The pets fill up sooner, so that their skills meet every other event. A pet that the balls of one raise
    // could fill would fire for ever.
    for (int pet = ItemId::FIRST_PET; pet < ItemId::FIRST_PET + PET_COUNT; ++pet)
        patch["pet_attr"][std::to_string(pet)]["energy_top"] = dice.myRandomRange(600, 800);
    return patch.dump();
}

void equip(AppHarness& app, Dice& dice) {
    app.reachLevel(100);
    ResourceSave(app.dao()).setDiamond(100000);
    for (const int item : ITEM_SLOTS)
        BagSave(app.dao()).setNum(item, dice.myRandomRange(0, 3));

    PetUtils& pets = app.services().pets;
    // The range runs up to the size itself, and an index at which petAt() finds nothing leaves the
    // game without a pet chosen here.
    const int index = dice.myRandomRange(0, static_cast<int>(pets.getPetData().size()));
    if (const auto pet = pets.petAt(index)) {
        pets.setPetData(
            index, {.id = pet->id, .lv = dice.myRandomRange(1, pets.getPetLvMax(pet->id)), .unlock = true});
        pets.setPetWarIndex(index);
    }
}

} // namespace

ChaosReport playSoakGame(std::uint32_t seed,
                         const std::function<TaskHandle(AppHarness&, GameScene&)>& watch) {
    SeededGenerator generator(seed);
    GeneratorDice dice(generator);
    const std::vector<ElementId> colors =
        pickSome<ElementId>({BALL_COLORS.begin(), BALL_COLORS.end()}, dice.myRandomRange(3, 4), dice);
    const Field field = randomField(colors, dice);

    // The braces fix the order of the draws, first the patch and then the width; as plain function
    // arguments they could be evaluated either way round.
    AppHarness app(withLevel(
        HOST_LEVEL, HOST_TEXT,
        {.tables = drawLevelPatch(field, colors, dice), .width = drawFrom<float>({640, 768, 852}, dice)}));
    equip(app, dice);
    PlayDriver driver(app);
    // One game in six opens the extreme mode, yet it too gets the drawn field on the next line.
    driver.open({.level = dice.myRandomRange(1, 6) == 1 ? EXTREME_LEVEL : HOST_LEVEL});
    driver.replaceField(field);
    // Started after the field is replaced, so the watcher sees the drawn one from the outset.
    // Without `watch` the handle is empty.
    const TaskHandle watching = watch ? watch(app, driver.scene()) : TaskHandle();
    ChaosReport report = ChaosPlayer(app, driver.scene(), seed).play(MAX_ROUNDS);
    watching.stop();
    return report;
}

} // namespace quillomo
