/*
 * Lays the player's pets out as a row of icons that scrolls sideways, and reports taps by place in
 * the row. Places count from 1 in the order of the pet data, and the callback and both mark
 * methods use the same count. A tap does not mark anything by itself: the owner calls markShown()
 * and markFighting() to set the looks.
 */
#include "app/scenes/pets/PetIconList.h"

#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/scenes/pets/PetWidgets.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

constexpr float STRIP_HEIGHT = 200;
constexpr float MARGINS = 40;
constexpr float PITCH = 146;
constexpr Vec2 FIRST_ICON{93, 10};
constexpr float OTHERS_SCALE = 0.8F;
constexpr Vec2 TICK_PLACE{46, 112};
constexpr float GLOW_SCALE = 4.3F;

/// A tap on an icon before this one shows the strip's start; on one after it, the end.
constexpr int MIDDLE_PET = 3;
constexpr int LAST_PET = 5;
constexpr float LAST_PET_OFFSET = 60;

} // namespace

PetIconList::PetIconList(Services& services, std::function<void(int)> onTap)
    : ScrollView({screenSize(services).width, STRIP_HEIGHT}, ScrollAxis::Horizontal), services_(services),
      onTap_(std::move(onTap)) {
    const std::vector<PetEntry> pets = services.pets.getPetData();
    const float length = MARGINS + PITCH * static_cast<float>(pets.size());
    setContentLength(length);
    // A strip shorter than the view is centred. Two pets need 332, so in a view of 640 the first
    // icon moves right by 154 to x = 247, while five pets need 770 and start at 93.
    Vec2 at = FIRST_ICON + Vec2(std::max(viewLength() - length, 0.0F) / 2, 0);
    for (const PetEntry& pet : pets) {
        addIcon(services.pets.getPetTableData(pet.id).icon, at);
        at.x += PITCH;
    }
}

void PetIconList::addIcon(const std::string& picture, Vec2 at) {
    // The number is taken before the icon joins the list, so the first one gets 1.
    const int index = static_cast<int>(icons_.size()) + 1;
    Button& button = creButton(services_, content(), picture, at, [this, index] { tapped(index); });
    // Anchored at the bottom, icons of different scale still stand on one line.
    button.setAnchor(anchors::BOTTOM);
    Node& glow = services_.effects.createSkeletonEffect({.target = button,
                                                         .id = effectId::PET_HALO,
                                                         .position = {0, button.face().size().height / 2},
                                                         .z = -1});
    glow.setScale(GLOW_SCALE).setVisible(false);
    Node& tick = creSprite(services_, button, "pet_warTick.png", TICK_PLACE).setVisible(false);
    icons_.push_back({&button, &tick, &glow});
}

void PetIconList::tapped(int index) {
    onTap_(index);
    playPetVoice(services_, index);
    // This scroll comes after the callback, so it has the last word over an offset set from there.
    // The middle pet leaves the strip where it is.
    if (index != MIDDLE_PET)
        setOffset(index < MIDDLE_PET ? 0 : maxOffset());
}

void PetIconList::markShown(int index) {
    for (int place = 1; const Icon& icon : icons_) {
        const bool isShown = place++ == index;
        // The icon already shown is disabled, so tapping it again does not report it or play its
        // voice.
        icon.button->setEnabled(!isShown);
        icon.button->setScale(isShown ? 1 : OTHERS_SCALE);
    }
    if (index == LAST_PET)
        setOffset(std::min(LAST_PET_OFFSET, maxOffset()));
}

// At most one icon is marked, and a place outside the list, such as 0, clears them all.
void PetIconList::markFighting(int index) {
    for (int place = 1; const Icon& icon : icons_) {
        const bool fights = place++ == index;
        icon.tick->setVisible(fights);
        icon.glow->setVisible(fights);
    }
}

} // namespace quillomo
