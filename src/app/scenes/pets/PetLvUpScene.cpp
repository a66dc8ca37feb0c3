/*
 * Builds the screen that raises one pet and runs its level-up cycle. A tap on the button and each
 * turn of a hold end in lvUp, which leaves the deal to levelUpPet and hands it celebrate as the
 * callback that refreshes level, skills and values. After each attempt lvUpBtnChange replaces the
 * button, so a hold is tracked by a separate, invisible area that stays. The pet is read from the
 * services by its index whenever it is needed; the screen keeps no copy.
 */
#include "app/scenes/pets/PetLvUpScene.h"

#include "app/modules/GuideChains.h"
#include "app/modules/PetDeals.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/scenes/pets/PetValueList.h"
#include "app/scenes/pets/PetWidgets.h"
#include "app/scenes/pets/SkillList.h"
#include "app/ui/ItemViews.h"
#include "app/ui/Layout.h"
#include "app/ui/Messages.h"
#include "app/ui/Popup.h"
#include "app/ui/effects/SpecialEffect.h"
#include "platform/scene/Director.h"
#include "platform/scene/InputDispatcher.h"

#include <fmt/format.h>

namespace quillomo {
namespace {

constexpr float PANEL_HEIGHT = 614;
constexpr float SKILLS_HEIGHT = 192;
constexpr float VALUES_HEIGHT = 274;
constexpr float LIST_GAP = 12;

constexpr float PET_DX = -160;
constexpr float PET_Y = 858;
constexpr float PET_SCALE = 0.9F;
constexpr float STAGE_Y = 754;
constexpr float STAGE_SCALE = 0.76F;
constexpr float INFO_DX = 146;
constexpr float INFO_Y = 918;
constexpr Size INFO_SIZE{300, 136};
constexpr float FIGHT_Y = 776;
constexpr int HOLD_AREA_DEPTH = 1;

constexpr int LEVEL_UP_SOUND = 2008;
constexpr double HOLD_SECONDS = 0.5;
/// A new button ignores touches for so long.
constexpr double DEAF_SECONDS = 0.1;

} // namespace

// The order counts: showLevel writes to the label and the list made by the two calls before it,
// and addHoldArea takes its position from the button that lvUpBtnChange has just placed.
PetLvUpScene::PetLvUpScene(Services& services, int index) : PetScreen(services, PANEL_HEIGHT), index_(index) {
    setName("PetLvUpScene");
    createShowPet();
    addLists();
    showLevel();
    lvUpBtnChange();
    addHoldArea();
    guideChains::petLevelUpBuilt(services, *this, *lvUpBtn_);
}

// An index without a pet yields a default entry instead of a failure.
PetEntry PetLvUpScene::pet() const {
    return services().pets.petAt(index_).value_or(PetEntry{});
}

void PetLvUpScene::createShowPet() {
    creSprite(services(), *this, "pet_stage.png", fromMiddle(PET_DX, STAGE_Y)).setScale(STAGE_SCALE);
    addPetFigure(services(), *this, index_, fromMiddle(PET_DX, PET_Y)).setScale(PET_SCALE);

    const PetRow& row = services().pets.getPetTableData(pet().id);
    Sprite& plate = creNineSlice(services(), *this, "pet_frame2.png", INFO_SIZE, fromMiddle(INFO_DX, INFO_Y));
    plate.add<QualityBadge>(services(), INFO_SIZE.at(0.23F, 0.52F)).setQuality(row.quality);
    creLabel(services(), plate, row.name, INFO_SIZE.at(0.66F, 0.68F), outlinedText(36));
    petLevel_ = &creLabel(services(), plate, "", INFO_SIZE.at(0.66F, 0.33F), inkText(30));
    add<FightButton>(services(), fromMiddle(INFO_DX, FIGHT_Y)).showPet(index_);
}

void PetLvUpScene::addLists() {
    skills_ = &frame().add<SkillList>(services(), Size{contentWidth(), SKILLS_HEIGHT},
                                      SkillList::Descriptions::InRows);
    skills_->setPosition(frame().aboveBottom(CONTENT_BOTTOM + SKILLS_HEIGHT / 2));
    values_ = &frame().add<PetValueList>(services(), Size{contentWidth(), VALUES_HEIGHT}, pet());
    // Stacked on the skills by its middle: 96 + 192 + 12 + 274 / 2 = 437, so its upper edge
    // reaches 574 of the panel's 614.
    values_->setPosition(frame().aboveBottom(CONTENT_BOTTOM + SKILLS_HEIGHT + LIST_GAP + VALUES_HEIGHT / 2));
}

void PetLvUpScene::showLevel() {
    petLevel_->setText(fmt::format("Lv.{}", pet().lv));
    skills_->showPet(pet());
}

void PetLvUpScene::lvUpBtnChange() {
    const Vec2 place = fromMiddle(0, PANEL_BOTTOM);
    const PetEntry shown = pet();
    lvUpBtn_.remove();
    if (shown.lv >= services().pets.getPetLvMax(shown.id)) {
        lvUpBtn_ = creSprite(services(), *this, "pet_lvMax2.png", place);
        return;
    }
    Button& button = creButton(services(), *this, "petLvUp_btn.png", place, [this] { lvUp(); });
    // The button may appear under a finger that is still down, so it starts disabled. The 0.1
    // seconds are over well before the next turn of a hold, which comes after 0.5.
    button.setEnabled(false);
    button.after(DEAF_SECONDS, [&button] { button.setEnabled(true); });
    const PetLevelRow& row = services().pets.getPetLvData(shown.id, shown.lv);
    layOutRow(
        {&creLabel(services(), button, "升级", {}, outlinedText(38, colors::GREEN_LINE)),
         &addItemIcon(services(), button, row.currency, {}, 52),
         &creLabel(services(), button, std::to_string(row.cost), {}, outlinedText(32, colors::GREEN_LINE))},
        {0, 5}, 10);
    lvUpBtn_ = button;
}

void PetLvUpScene::addHoldArea() {
    // Lies over the button but does not swallow touches, so that the button still gets its own
    // taps.
    Sprite& area = creSprite(services(), *this, "petLvUp_btn.png", lvUpBtn_->position(), HOLD_AREA_DEPTH);
    area.setOpacity(0).setSwallowsTouches(false).setTouchHandler([this, &area](const Touch& touch) {
        // A move inside the area leaves the repetition running; a move out of it, or any phase
        // other than Began and Moved, stops it. Sliding back in does not start it again.
        if (touch.phase == TouchPhase::Began)
            holding_ = every(HOLD_SECONDS, [this] { lvUpHeld(); });
        else if (touch.phase != TouchPhase::Moved || !area.worldBounds().contains(touch.position))
            holding_.stop();
        return true;
    });
}

// The cover is tested on both sides of the attempt: before it, so that nothing is bought under a
// pop-up already there, and after it, because lvUp itself may bring one up.
void PetLvUpScene::lvUpHeld() {
    if (!isCovered())
        lvUp();
    // A pop-up over the screen, such as that of a task the level-up has finished, ends the hold as a lifted
    // finger does: the player cannot see what more would be bought behind it.
    if (isCovered()) {
        holding_.stop();
        director()->input().cancelTouch();
    }
}

bool PetLvUpScene::isCovered() const {
    return findDescendant([](const Node& node) { return dynamic_cast<const Popup*>(&node) != nullptr; }) !=
           nullptr;
}

void PetLvUpScene::lvUp() {
    // Any other result ends the hold, or a refused attempt would be repeated every half second.
    if (levelUpPet(services(), index_, [this](const PetEntry& raised) { celebrate(raised); }) !=
        LevelUpResult::Raised)
        holding_.stop();
    // With a new button under the finger, the release that ends a hold is no further attempt.
    lvUpBtnChange();
}

void PetLvUpScene::celebrate(const PetEntry& raised) {
    services().sound.play(LEVEL_UP_SOUND);
    // showLevel reads the services while the value list takes `raised`, so the new level must
    // already be stored when this callback runs.
    showLevel();
    values_->changeValue(raised);
    services().effects.createSkeletonEffect({.target = *this,
                                             .id = effectId::PET_LEVEL_UP,
                                             .position = fromMiddle(PET_DX, PET_Y),
                                             .autoRemove = true});
    for (const SkillNews& news : unlockedSkillNews(services(), raised.id, raised.lv))
        showTxt(services(), news.text, 1, news.delay);
    totalBtn().updataRewardCount();
}

} // namespace quillomo
