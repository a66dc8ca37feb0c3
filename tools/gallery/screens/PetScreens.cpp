/*
 * Registers screens of the pets window and one of a pet during play. The window's stagings first
 * store which pets are owned and at what level, then open the window, and most go on to tap a
 * single picture. Pairs of screens share a tap and differ only in the level of the first pet.
 */
#include "app/modules/Navigation.h"
#include "gallery/Gallery.h"
#include "support/PetSaves.h"
#include "support/StagedField.h"

namespace quillomo {
namespace {

constexpr const char* FIELD = R"(
    y  b  g  g  r  .  r  y  b  y  y
    b  y  y  r  r  r  r  g  b  g  b
    g  b  g  b  y  y  b  g  y  b  g
)";

// Both pets are stored before the window opens. Only the first pet's level varies; the other stays
// at 9.
void openPets(AppHarness& app, int foxLevel = 5) {
    fightWithPet(app, 1, foxLevel);
    ownPet(app, 3, 9);
    app.services().navigation.openPets();
    app.wait(3);
}

// The 3 seconds inside openPets pass before the tap, so the picture is there to be found. Picture
// and level are copied for the later staging.
void addAfterTap(Gallery& gallery, const std::string& name, const std::string& picture, int foxLevel = 5) {
    gallery.add("pets-" + name, [picture, foxLevel](AppHarness& app) {
        openPets(app, foxLevel);
        app.tapPicture(picture);
        app.wait(3);
    });
}

} // namespace

void addPetScreens(Gallery& gallery) {
    gallery.add("pets-fighting", [](AppHarness& app) { openPets(app); });
    addAfterTap(gallery, "owned", "pet_icon_3.png");
    addAfterTap(gallery, "novice-pack", "pet_icon_2.png");
    addAfterTap(gallery, "for-sale", "pet_icon_4.png");
    addAfterTap(gallery, "skill", "pet_AboutSkillBtn.png");
    addAfterTap(gallery, "level-up", "pet_lvUpBtn.png");
    // Taps the same button as "level-up"; level 15 instead of 5 makes the difference.
    addAfterTap(gallery, "top-level", "pet_lvUpBtn.png", 15);
    addAfterTap(gallery, "total", "pet_totalBonusBtn.png", 15);
    addAfterTap(gallery, "total-unreached", "pet_totalBonusBtn.png", 1);

    gallery.add("pets-in-play", StagedField::level(), [](AppHarness& app) {
        // The pet is chosen before the field is staged, so that play starts with it.
        fightWithPet(app, 1);
        StagedField(app, FIELD).place(6);
        app.wait(0.6);
    });
}

} // namespace quillomo
