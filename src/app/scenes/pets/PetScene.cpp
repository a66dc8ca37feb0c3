/*
 * Shows one pet at a time and lets the player choose it as fighter, buy it or go on to raise it.
 * petChange is the hub: a tap on an icon, a purchase and each onEnter go through it, and it passes
 * the pet on to the parts of the screen. The constructor builds those parts and settles the index;
 * they are first filled in onEnter. The index is held in selectIndex_ and also written to the
 * services, from which onEnter takes it back.
 */
#include "app/scenes/pets/PetScene.h"

#include "app/data/ItemId.h"
#include "app/modules/GuideChains.h"
#include "app/modules/Navigation.h"
#include "app/modules/PetDeals.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/scenes/pets/PetIconList.h"
#include "app/scenes/pets/PetLvUpScene.h"
#include "app/scenes/pets/PetWidgets.h"
#include "app/scenes/pets/SkillList.h"
#include "app/ui/ItemViews.h"
#include "app/ui/Layout.h"
#include "app/ui/Popup.h"
#include "app/ui/ResourceManager.h"
#include "app/ui/effects/SpecialEffect.h"
#include "platform/scene/Action.h"
#include "platform/scene/Director.h"

#include <fmt/format.h>

#include <algorithm>

namespace quillomo {
namespace {

constexpr float PANEL_HEIGHT = 328;
constexpr float SKILLS_HEIGHT = 192;
constexpr float ICONS_ABOVE_PANEL_BOTTOM = 325;

constexpr float PET_Y = 770;
constexpr float PET_SCALE = 1.15F;
constexpr Size PET_TOUCH_AREA{300, 300};
constexpr float STAGE_Y = 636;
constexpr float NAME_Y = 978;
constexpr float QUALITY_DX = -132;
constexpr float LEVEL_DX = -226;
constexpr float FIGHT_DX = 228;
constexpr float BESIDE_PET_Y = 720;
constexpr float LOCK_Y = 606;
// The figure is made anew at each change of pet, so its depth, not the order of adding, keeps it
// behind the plates.
constexpr int FIGURE_DEPTH = 1;
constexpr int PLATE_DEPTH = 2;

constexpr Vec2 CAPTION_PLACE{0, 5};
constexpr Color NAME_LINE = Color::hex(0xbe5a1f);
constexpr Color BUY_LINE = Color::hex(0x3b8d1f);

} // namespace

PetScene::PetScene(Services& services) : PetScreen(services, PANEL_HEIGHT) {
    setName("PetScene");
    ResourceManager::setSceneAutoCleanup(services, *this);
    createShowPet();
    addPlates();
    addSkillList();
    icons_ = &add<PetIconList>(services, [this](int index) { petChange(index); });
    // The strip stands at 72 + 325 = 397, just under the panel's upper edge at 72 + 328 = 400.
    icons_->setY(PANEL_BOTTOM + ICONS_ABOVE_PANEL_BOTTOM);
    lvUpBtn_ = &creButton(services, *this, "pet_lvUpBtn.png", fromMiddle(0, PANEL_BOTTOM),
                          [this] { pressMainButton(); });
    // An empty holder for the caption, so that lvUpBtnChange can clear and refill it without
    // touching the button's other children.
    lvUpCaption_ = &lvUpBtn_->add().setPosition(CAPTION_PLACE);

    const int fighting = services.pets.getPetWarIndex();
    // The fighting pet comes first, then the stored choice, but never less than 1, as indices
    // count from 1. With a fighter at 3 the screen opens on 3; with none (0) and a stored 0 it
    // opens on 1.
    services.pets.setPetSelectIndex(fighting > 0 ? fighting
                                                 : std::max(services.pets.getCurPetSelectIndex(), 1));
    guideChains::petScreenBuilt(services, *this, *warBtn_, *lvUpBtn_);
}

// Makes the screen usable again after openLevelUp has disabled both ways off it: the area over the
// pet is enabled here, the main button through petChange, which also reads the pet's present
// level.
void PetScene::onEnter() {
    touchArea_->setEnabled(true);
    petChange(services().pets.getPetSelectIndex().value_or(1));
    icons_->markFighting(services().pets.getPetWarIndex());
    PetScreen::onEnter();
}

void PetScene::createShowPet() {
    const Vec2 place = fromMiddle(0, PET_Y);
    creSprite(services(), *this, "pet_light.png", place).runAction(act::forever(act::rotateBy(30, 360)));
    creSprite(services(), *this, "pet_stage.png", fromMiddle(0, STAGE_Y));
    services().effects.createSkeletonEffect({.target = *this, .id = effectId::PRIZE_GLOW, .position = place});
    touchArea_ = &creButton(services(), *this, "pet_frame1.png", place, [this] { openLevelUp(); },
                            {.size = PET_TOUCH_AREA});
    // Fully transparent, the button gives the pet a tap area of 300 by 300, whatever the size of
    // its figure.
    touchArea_->setOpacity(0);
    // The callback reads selectIndex_ when it runs, so the mark goes to the pet shown at that
    // moment.
    warBtn_ = &addAt<FightButton>(PLATE_DEPTH, services(), fromMiddle(FIGHT_DX, BESIDE_PET_Y),
                                  [this] { icons_->markFighting(selectIndex_); });
}

void PetScene::addPlates() {
    Sprite& name = creSprite(services(), *this, "pet_nameFrame.png", fromMiddle(0, NAME_Y), PLATE_DEPTH);
    petName_ = &creLabel(services(), name, "", name.size().at(0.5F, 0.55F), outlinedText(36, NAME_LINE));
    quality_ = &addAt<QualityBadge>(PLATE_DEPTH, services(), fromMiddle(QUALITY_DX, NAME_Y + 2));

    Sprite& level =
        creSprite(services(), *this, "pet_LvFrame.png", fromMiddle(LEVEL_DX, BESIDE_PET_Y), PLATE_DEPTH);
    petLevel_ = &creLabel(services(), level, "", level.size().at(0.5F, 0.55F), outlinedText(27));

    lockPanel_ = &creSprite(services(), *this, "pet_lock.png", fromMiddle(0, LOCK_Y), PLATE_DEPTH);
    lockText_ =
        &creLabel(services(), *lockPanel_, "未解锁", lockPanel_->size().at(0.56F, 0.5F), {.size = 27});
}

void PetScene::addSkillList() {
    skills_ = &frame().add<SkillList>(services(), Size{contentWidth(), SKILLS_HEIGHT},
                                      SkillList::Descriptions::OnTap);
    skills_->setPosition(frame().aboveBottom(CONTENT_BOTTOM + SKILLS_HEIGHT / 2));
}

PetEntry PetScene::shownPet() const {
    return services().pets.petAt(selectIndex_).value_or(PetEntry{});
}

void PetScene::petChange(int index) {
    // Set before anything else, because shownPet and showFigure read it.
    selectIndex_ = index;
    services().pets.setPetSelectIndex(index);
    const PetEntry pet = shownPet();
    const PetRow& row = services().pets.getPetTableData(pet.id);

    icons_->markShown(index);
    warBtn_->showPet(index);
    showFigure();
    petName_->setText(row.name);
    quality_->setQuality(row.quality);
    petLevel_->setText(fmt::format("Lv.{}/{}", pet.lv, services().pets.getPetLvMax(pet.id)));
    skills_->showPet(pet);
    lvUpBtnChange(pet, row);
    lockPanel_->setVisible(!pet.unlock);
    lockText_->setText(petLockText(services(), row));
}

void PetScene::showFigure() {
    figure_.remove();
    AnimationNode& figure = addPetFigure(services(), *this, selectIndex_, fromMiddle(0, PET_Y), FIGURE_DEPTH);
    figure.setScale(PET_SCALE);
    // The figure jumps, attacks once and then stays with "normal", since the end of any motion but
    // the jump starts that one again.
    figure.onMotionEnd([](AnimationNode& pet, const std::string& ended) {
        pet.play(ended == "jump" ? "attack" : "normal");
    });
    figure.play("jump");
    figure_ = figure;
}

// An owned pet gets the level-up caption, one from the novice pack an invitation to go there, and
// another its price. A tutorial pet that is not owned has no button to press, so the price built
// for it stays hidden.
void PetScene::lvUpBtnChange(const PetEntry& pet, const PetRow& row) {
    lvUpBtn_->setVisible(pet.unlock || row.source != PetSource::Tutorial);
    lvUpBtn_->setEnabled(true);
    lvUpBtn_->face().setPicture(pet.unlock ? "pet_lvUpBtn.png" : "pet_lvUpBtn2.png");
    // Without this the captions of the pets shown before would pile up on the button.
    lvUpCaption_->removeAllChildren();
    if (pet.unlock)
        creRichLabel(services(), *lvUpCaption_, "升级", {}, {.size = 40, .charSpace = 10});
    else if (row.source == PetSource::NovicePack)
        creLabel(services(), *lvUpCaption_, "去瞧瞧!", {}, outlinedText(37, BUY_LINE));
    else
        addPrice(row.price);
}

void PetScene::addPrice(int price) {
    Node& caption = *lvUpCaption_;
    layOutRow({&addItemIcon(services(), caption, ItemId::DIAMOND, {}, 54),
               &creLabel(services(), caption, std::to_string(price), {}, outlinedText(34, BUY_LINE)),
               &creLabel(services(), caption, "购买", {}, outlinedText(33, BUY_LINE))},
              {}, 12);
}

// The branches follow the same order as the captions in lvUpBtnChange, so that a press does what
// the button says; change the two together. After a purchase petChange shows the pet again, now
// with what an owned one offers; a refused purchase leaves the screen as it is.
void PetScene::pressMainButton() {
    const PetEntry pet = shownPet();
    if (pet.unlock)
        openLevelUp();
    else if (services().pets.getPetTableData(pet.id).source == PetSource::NovicePack)
        leaveForNovicePack();
    else if (buyPet(services(), selectIndex_))
        petChange(selectIndex_);
}

// Each way off the screen closes behind it, so that a second tap cannot take it twice.

void PetScene::openLevelUp() {
    // Needed for the area over the pet, which stays enabled for a pet that is not owned. The main
    // button has already made this test.
    if (!shownPet().unlock)
        return;
    // Both buttons lead to the same screen, so disabling just the one pressed would let the other
    // push it a second time.
    touchArea_->setEnabled(false);
    lvUpBtn_->setEnabled(false);
    services().director.pushScene(std::make_shared<PetLvUpScene>(services(), selectIndex_));
}

void PetScene::leaveForNovicePack() {
    // The area over the pet can stay enabled, as openLevelUp ignores a pet that is not owned.
    lvUpBtn_->setEnabled(false);
    services().navigation.openOlderMap({.noviceSpree = true});
}

} // namespace quillomo
