#pragma once

#include "app/scenes/pets/PetScreen.h"

namespace quillomo {

class Label;
class PetValueList;
class SkillList;
struct PetEntry;

/// Where one owned pet is raised, a level for each tap and again and again while the button is held.
class PetLvUpScene : public PetScreen {
public:
    /// `index` is the pet's in the list.
    PetLvUpScene(Services& services, int index);

private:
    void createShowPet();
    void addLists();
    void addHoldArea();
    void lvUpBtnChange();
    void showLevel();

    void lvUp();
    /// One turn of the repetition while the button is held.
    void lvUpHeld();
    /// Whether a pop-up stands over the screen.
    [[nodiscard]] bool isCovered() const;
    void celebrate(const PetEntry& raised);
    [[nodiscard]] PetEntry pet() const;

    int index_;
    Label* petLevel_ = nullptr;
    PetValueList* values_ = nullptr;
    SkillList* skills_ = nullptr;
    /// At the top level, the picture that says so.
    NodeRef<> lvUpBtn_;
    TaskHandle holding_;
};

} // namespace quillomo
