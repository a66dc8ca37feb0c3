/*
 * Builds the shared part of a pre-level screen and carries one press of the start button through
 * to the level. The press checks stamina, settles the chosen boosts, pays, and then hands over to
 * a chain of callbacks: an icon flies to the button, a burst plays, and only then is the level
 * entered. starting_ joins these steps, since it blocks close() from the moment payment begins.
 * The pet button opens a picker over the window and redraws its own icon after a choice.
 */
#include "app/scenes/prelevel/ReadyWindow.h"

#include "app/data/DAO.h"
#include "app/data/ItemId.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/LevelSession.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/modules/Stamina.h"
#include "app/modules/TableLoader.h"
#include "app/ui/PortraitPicker.h"
#include "app/ui/UIUtils.h"
#include "app/ui/effects/EffectId.h"
#include "app/ui/effects/SpecialEffect.h"
#include "base/CallIfSet.h"
#include "platform/scene/Action.h"

#include <utility>

namespace quillomo {
namespace {

constexpr float START_BESIDE_PET = 95;
constexpr float PET_FROM_MIDDLE = -150;
constexpr int START_SOUND = 2010;
constexpr int OVERLAY_DEPTH = 100;

ComingLevel describeLevel(Services& services, int level) {
    ComingLevel coming{.hasFightPet = services.pets.fightPet().has_value(),
                       .isExtreme = level == EXTREME_LEVEL};
    // An extreme game skips the section table and leaves newElements at its default.
    if (!coming.isExtreme)
        coming.newElements = services.tables.get<LevelTables>().section.at(level).new_Element;
    return coming;
}

} // namespace

ReadyWindow::ReadyWindow(Services& services, ReadyParams params, const PopupOptions& options)
    : Popup(services, options), params_(std::move(params)) {
    // Reads params_ because params has already been moved from.
    setOnClosed(params_.fn);
}

void ReadyWindow::close() {
    if (!starting_)
        Popup::close();
}

Button& ReadyWindow::addStartRow(float aboveBottom) {
    const bool hasPet = services().pets.fightPet().has_value();
    if (hasPet)
        addPetButton(frame().aboveBottom(aboveBottom, PET_FROM_MIDDLE));
    // With a pet the two buttons stand at 95 and -150 from the middle; without one the start
    // button is centred.
    Button& button = creButton(services(), frame(), "ready_startBtn.png",
                               frame().aboveBottom(aboveBottom, hasPet ? START_BESIDE_PET : 0));
    button.onClick([this, &button] { start(button.worldPosition()); });
    button.face().runAction(
        act::forever(act::sequence({act::scaleTo(0.7, 1.04F), act::scaleTo(0.7, 1)}).eased(Ease::SineInOut)));
    return button;
}

void ReadyWindow::addPetButton(Vec2 at) {
    Button& button = creButton(services(), frame(), "reday_petBg.png", at);
    Sprite& icon = creSprite(services(), button, "com_blank.png", {0, 3});
    icon.setScale(0.85F);
    creSprite(services(), button, "ready_petChangeBtn.png", {44, -34});
    // Shared by the first drawing, the enter hook and the picker, so the icon follows the current
    // fight pet. With no fight pet the picture stays as it was.
    const auto showPet = [this, &icon] {
        if (const auto pet = services().pets.fightPet())
            icon.setPicture(services().pets.getPetTableData(pet->id).icon);
    };
    showPet();
    icon.addEnterHook(showPet);
    button.onClick([this, showPet] { changePet(showPet); });
}

void ReadyWindow::changePet(Callback onChanged) {
    PortraitChoice choice{.title = "ready_petChange_title.png",
                          .confirmCaption = "出战",
                          .current = services().pets.getPetWarIndex()};
    int index = 0;
    for (const PetEntry& pet : services().pets.getPetData()) {
        // Counted before the test, so positions start at 1: if only the second of three pets is
        // locked, locked holds 2.
        ++index;
        if (!pet.unlock)
            choice.locked.push_back(index);
    }
    // The new index must be stored first, because onChanged reads the fight pet again to draw it.
    choice.onConfirm = [this, onChanged = std::move(onChanged)](int pet) {
        services().pets.setPetWarIndex(pet);
        onChanged();
    };
    addAt<PortraitPicker>(OVERLAY_DEPTH, services(), std::move(choice));
}

void ReadyWindow::start(Vec2 buttonPlace) {
    services().guide.setCheckPoint(level());
    // Leaving here keeps starting_ false, so the window can still be closed or start pressed
    // again.
    if (!services().stamina.canPayForLevel()) {
        services().navigation.showShortage(ShortageKind::Stamina);
        return;
    }
    starting_ = true;
    // Lives until start returns, so the boosts and the stamina are settled within one transaction.
    const SaveTransaction together(services().dao);
    PreLevelParams record = settleChoices();
    record.level = level();
    record.tbColor = params_.tbColor;
    record.petAddScore = services().pets.totalBonus(PetBonus::Score);
    creTouchLayer(services(), *this, 0, OVERLAY_DEPTH);
    services().stamina.payForLevel();
    if (services().settings.platform == PlatformName::Ios && !services().stamina.isUnlimited())
        services().sdk.remindOfStamina();
    services().keys.setOpenWindow({});
    // The record is copied, since this function has returned long before the flight ends.
    flyStamina(buttonPlace, [this, record] { enterLevel(record); });
}

void ReadyWindow::flyStamina(Vec2 to, Callback done) {
    const Size screen = screenSize(services());
    // On a 640 by 960 screen this is (42.8, 921), near the top left corner.
    const Vec2 counter{0.365F * screen.width / 2 - 74, screen.height - 39};
    // Runs 0.6 seconds after the start, when the icon has arrived and is hidden. The burst's own
    // callback continues to done, so the level waits for the effect and not for the sound.
    const auto land = [this, to, done = std::move(done)] {
        services().effects.createSkeletonEffect({.target = *this,
                                                 .id = effectId::START_BURST,
                                                 .position = to,
                                                 .z = OVERLAY_DEPTH,
                                                 .fun = [done](auto&&...) { done(); },
                                                 .autoRemove = true});
        after(0.3, [this] { services().sound.play(START_SOUND); });
    };
    addItemIcon(services(), *this, ItemId::STAMINA, counter, 72)
        .runAction(act::sequence(
            {act::delay(0.1), act::moveTo(0.5, to).eased(Ease::SineIn), act::hide(), act::call(land)}));
}

// Navigation comes last, after the session has its record and the effects loader knows what the
// level needs.
void ReadyWindow::enterLevel(const PreLevelParams& record) {
    services().sdk.level(LevelEvent::Start, record.level);
    callIfSet(params_.fn2);
    services().level.getPreProps(record);
    services().effects.loader().extraEffJudge(describeLevel(services(), record.level));
    services().navigation.enterLevel();
}

} // namespace quillomo
