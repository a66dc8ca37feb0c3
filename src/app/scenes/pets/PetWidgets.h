#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/ProgressIndicator.h"

#include <string>

// The small pieces that the pet screens share.

namespace quillomo {

class AnimationNode;
class Badge;
struct PetValue;
struct Services;

/// The animation of the pet at this index of the list, with its belly at `at`.
AnimationNode& addPetFigure(Services& services, Node& parent, int index, Vec2 at, int z = 0);
void playPetVoice(Services& services, int index);

/// The icon of the value at this place of the four, counted from 0.
[[nodiscard]] std::string valueIcon(std::size_t place);
/// A bar that fills from the left, in its frame.
ProgressIndicator& addValueBar(Services& services, Node& parent, const std::string& frame,
                               const std::string& filling, Vec2 at);
/// Lets the bar run to the value's share of its maximum.
void fillValueBar(ProgressIndicator& bar, const PetValue& value);

/// A pet's quality on a round plate, circled by a glint.
class QualityBadge : public Sprite {
public:
    QualityBadge(Services& services, Vec2 at);

    void setQuality(int quality);

private:
    void circle();

    Sprite& badge_;
    Sprite& glint_;
    /// In radians, clockwise from the top.
    float angle_ = 0;
};

/// Makes the shown pet the one that fights.
class FightButton : public Button {
public:
    FightButton(Services& services, Vec2 at, Callback onChosen = {});

    /// The button is hidden for a pet that is not owned, and disabled for the fight pet.
    void showPet(int index);

private:
    void choose();
    void flash();

    Services& services_;
    Callback onChosen_;
    int index_ = 0;
};

/// Opens the total bonus. It pulses, and wears their count, while rewards wait there.
class TotalBonusButton : public Button {
public:
    explicit TotalBonusButton(Services& services);

    void updataRewardCount();

private:
    void onEnter() override { updataRewardCount(); }

    Services& services_;
    Badge& badge_;
};

} // namespace quillomo
