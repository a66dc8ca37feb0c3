#pragma once

#include "app/scenes/pets/PetScreen.h"

namespace quillomo {

class Button;
class FightButton;
class Label;
class PetIconList;
class QualityBadge;
class SkillList;
class Sprite;
struct PetEntry;
struct PetRow;

/// Where the player looks at the pets, buys them and chooses the one that fights.
class PetScene : public PetScreen {
public:
    explicit PetScene(Services& services);

private:
    void onEnter() override;

    void createShowPet();
    void addPlates();
    void addSkillList();

    /// Shows the pet at this index on every part of the screen.
    void petChange(int index);
    void showFigure();
    void lvUpBtnChange(const PetEntry& pet, const PetRow& row);
    void addPrice(int price);

    void pressMainButton();
    void openLevelUp();
    void leaveForNovicePack();
    [[nodiscard]] PetEntry shownPet() const;

    int selectIndex_ = 0;
    NodeRef<> figure_;
    PetIconList* icons_ = nullptr;
    QualityBadge* quality_ = nullptr;
    Label* petName_ = nullptr;
    Label* petLevel_ = nullptr;
    Sprite* lockPanel_ = nullptr;
    Label* lockText_ = nullptr;
    FightButton* warBtn_ = nullptr;
    /// Over the pet: a tap on an owned one leads to the level-up screen.
    Button* touchArea_ = nullptr;
    SkillList* skills_ = nullptr;
    /// Leads to the level-up screen, or gets a pet that is not owned.
    Button* lvUpBtn_ = nullptr;
    Node* lvUpCaption_ = nullptr;
};

} // namespace quillomo
