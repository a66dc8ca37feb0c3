/*
 * Draws a pet's values as rows and keeps them in step with its level. The constructor makes one
 * row for each value and then calls changeValue, which also serves for each later level. Rows and
 * values are matched by place alone, so getPetValue must give the same order and number at each
 * level.
 */
#include "app/scenes/pets/PetValueList.h"

#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/scenes/pets/PetWidgets.h"
#include "app/ui/myTool.h"
#include "platform/scene/Action.h"

namespace quillomo {
namespace {

constexpr float PITCH = 64;
constexpr float PLATE_MARGINS = 16;
constexpr float PLATE_HEIGHT = 58;

// Along a row, from its middle.
constexpr float ICON_X = -232;
constexpr float NAME_X = -150;
constexpr float BAR_X = 26;
constexpr float ARROW_X = 164;
constexpr float INCREMENT_X = 182;

constexpr Color INCREMENT_COLOR = Color::hex(0x2f8a14);

} // namespace

PetValueList::PetValueList(Services& services, Size size, const PetEntry& pet)
    : Sprite(services.resources, "pet_frame1.png"), services_(services) {
    setNineSlice(size);
    // rows_.size() is the place of the row about to be added, as addRow appends exactly one.
    for (const PetValue& value : services.pets.getPetValue(pet.id, pet.lv))
        addRow(rows_.size(), std::string(value.name));
    changeValue(pet);
}

void PetValueList::addRow(std::size_t place, const std::string& name) {
    // Centres the rows on the box: with four of them the places 0 to 3 rise by 96, 32, -32 and
    // -96. Dividing by 2.0F keeps the half that integers would drop.
    const float rise = ((PET_BONUS_COUNT - 1) / 2.0F - static_cast<float>(place)) * PITCH;
    Node& row = add().setPosition(size().centre() + Vec2(0, rise));
    creNineSlice(services_, row, "pet_frame3.png", {size().width - PLATE_MARGINS, PLATE_HEIGHT}, {0, -2});
    creSprite(services_, row, valueIcon(place), {ICON_X, 0}).setScale(0.75F);
    creLabel(services_, row, name, {NAME_X, 0}, inkText(25));
    rows_.push_back(
        {.bar = &addValueBar(services_, row, "petLvUp_proBarFrame.png", "petLvUp_proBar.png", {BAR_X, 0}),
         .percentage = &creLabel(services_, row, "", {BAR_X, 0}, outlinedText(23)),
         .arrow = &creSprite(services_, row, "pet_point.png", {ARROW_X, 0}),
         .increment =
             &creLabel(services_, row, "", {INCREMENT_X, 0}, {.size = 23, .color = INCREMENT_COLOR})});
    // Anchored at its left edge, the text keeps its distance from the arrow however long it gets.
    rows_.back().increment->setAnchor({0, 0.5F});
}

void PetValueList::changeValue(const PetEntry& pet) {
    const PetValues now = services_.pets.getPetValue(pet.id, pet.lv);
    // Asked for even at the top level, where the arrow and the increment are hidden; getPetValue
    // must accept that level too.
    const PetValues next = services_.pets.getPetValue(pet.id, pet.lv + 1);
    const bool canGrow = pet.lv < services_.pets.getPetLvMax(pet.id);
    for (std::size_t place = 0; place < rows_.size(); ++place) {
        Row& row = rows_[place];
        const int points = now.at(place).points;
        fillValueBar(*row.bar, now.at(place));
        row.percentage->setText("+" + percentText(points));
        // On the first showing shownPoints is empty and the points are compared with themselves,
        // so nothing pulses. Later a rise from 250 to 300 does, while a repeated 300 does not.
        if (points > row.shownPoints.value_or(points))
            row.percentage->runAction(act::sequence({act::scaleTo(0.15, 1.2F), act::scaleTo(0.15, 1)}));
        row.shownPoints = points;
        row.arrow->setVisible(canGrow);
        row.increment->setVisible(canGrow);
        row.increment->setText("+" + percentText(next.at(place).points - points));
    }
}

} // namespace quillomo
