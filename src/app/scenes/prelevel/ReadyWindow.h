#pragma once

#include "app/data/LevelTables.h"
#include "app/rules/level/PreLevelParams.h"
#include "app/ui/Popup.h"

#include <optional>

namespace quillomo {

struct ReadyParams {
    int lv = EXTREME_LEVEL;
    /// Called after the player has closed the screen.
    Callback fn;
    /// Called just before the new play is set up.
    Callback fn2;
    /// The colours of the play that is repeated.
    std::optional<LevelColors> tbColor;
};

/// What the two pre-level screens share: the fight pet, and the start that pays stamina and enters the level.
class ReadyWindow : public Popup {
public:
    /// Does nothing once the level is starting.
    void close() override;

protected:
    ReadyWindow(Services& services, ReadyParams params, const PopupOptions& options);

    /// The start button, with the fight pet's button beside it if there is such a pet.
    Button& addStartRow(float aboveBottom);
    /// Takes payment for whatever was chosen for this play.
    [[nodiscard]] virtual PreLevelParams settleChoices() { return {}; }

    [[nodiscard]] int level() const { return params_.lv; }

private:
    void addPetButton(Vec2 at);
    void changePet(Callback onChanged);
    void start(Vec2 buttonPlace);
    void flyStamina(Vec2 to, Callback done);
    void enterLevel(const PreLevelParams& record);

    ReadyParams params_;
    bool starting_ = false;
};

} // namespace quillomo
