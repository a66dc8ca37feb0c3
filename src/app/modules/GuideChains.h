#pragma once

// Where the screens outside play start a chain of guides, or hand it on. Each is called unconditionally, and
// does nothing when its guide is not due. A control is the button that a spotlight's hole is centred on; the
// hole has the shape of the picture named here, at scale 1.

namespace quillomo {

class Node;
struct Services;

namespace guideChains {

// The map.

/// The hand appears at the centre of the button.
void levelOneButtonBuilt(Services& services, Node& button, bool hasStar);
/// Sets the checkpoint.
void levelTapped(Services& services, int level);
/// "main_pet.png" and "main_limitMode_open.png". True when a guide takes over: the map's touch catcher must
/// then let touches through.
bool mapArrived(Services& services, Node& map, Node& petsButton, Node& extremeButton);
/// The map's `UnlockLimitGuide`.
void extremeButtonOpened(Services& services, Node& map, Node& extremeButton);

// The pre-level and result screens.

/// Whether the boosts cost nothing, because the tutorial is about to show them.
[[nodiscard]] bool isBootMode(Services& services);
/// "ready_startBtn.png". `stepBoost` is the tile of the +5 steps boost; a level without steps has none.
void readyBuilt(Services& services, Node& screen, Node& startButton, Node* stepBoost);
/// Saves the guides of the level as finished, and starts those that follow its win. "win_btn1.png".
void levelWon(Services& services, Node& resultScreen, Node& returnButton);

// The pet screens and the novice pack.

/// "pet_warBtn1.png" and "pet_lvUpBtn.png".
void petScreenBuilt(Services& services, Node& screen, Node& fightButton, Node& levelUpButton);
/// "petLvUp_btn.png".
void petLevelUpBuilt(Services& services, Node& screen, Node& levelUpButton);
/// After each attempt below the top level, paid or refused.
void petLevelUpTried(Services& services);
/// "novice_button.png".
void novicePackBuilt(Services& services, Node& dialog, Node& buyButton);

} // namespace guideChains
} // namespace quillomo
