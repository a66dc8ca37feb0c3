#pragma once

#include "platform/scene/NodeRef.h"
#include "platform/scene/Task.h"

#include <optional>
#include <string>

namespace quillomo {

struct LevelColors;

struct LevelResult;

/// What the player lacks.
enum class ShortageKind { Diamonds = 1, Coins, Stamina, Steps, Time, Revive };

/// Where the player's stocks are shown: along the top of the map, or where the store has them.
enum class StockPlaces { Map = 1, Store = 2 };

enum class StoreTab { Packages = 1, Coins, Stamina, Items };

/// What the level map does as it opens.
struct MapEntryParams {
    /// The level whose pre-level screen opens.
    std::optional<int> lv;
    /// The level that the player comes back from.
    std::optional<int> returnLv;
    /// Plays the unlocking of the next level.
    bool showNext = false;
    bool noviceSpree = false;
    /// Run once, when the map stands.
    Callback showAd;
};

/// How a service, or one family of screens, opens a screen that it may not include. `AppNavigator`
/// implements it. Overlays go on the running scene.
class Navigation {
public:
    static constexpr int TASK_POPUP_DEPTH = 10000;

    virtual ~Navigation() = default;

    /// A floating message.
    virtual void showTxt(const std::string& text) = 0;
    /// The loading overlay, which the caller removes.
    [[nodiscard]] virtual NodeRef<> showLoading(const std::string& text) = 0;
    /// The shortage dialog with its usual offer.
    virtual void showShortage(ShortageKind kind) = 0;

    /// The pop-up of the current main-line task, if that is complete and no such pop-up stands.
    virtual void announceTaskSuccess(int depth) = 0;

    // The pre-level screens, for a task's go button.
    virtual void showReadyAt(int depth, int level) = 0;
    virtual void showExtremeReadyAt(int depth) = 0;
    /// Builds the content of the activity in that row of `activity_count_table` into the area.
    virtual void fillWithActivity(Node& area, int row) = 0;

    virtual void openTitle() = 0;

    /// Empties the running scene and goes, through the loading screen, into the level of `getPreProps`.
    virtual void enterLevel() = 0;
    /// Goes from a level, through the loading screen, back to the map.
    virtual void returnToMap(MapEntryParams params) = 0;

    /// Lays the result screen of a level, or the settlement of an extreme game, over the play scene.
    virtual void showResult(Node& playScene, const LevelResult& result) = 0;

    // These replace the running scene at once.
    virtual void openPlayScene() = 0;
    virtual void openMap(MapEntryParams params) = 0;
    /// Also drops every scene below.
    virtual void openOlderMap(MapEntryParams params) = 0;

    /// Puts the level's pre-level screen over its paused play, to be played in the same colours. `onStart` is
    /// called before the new play is set up.
    virtual void showReplay(Node& playScene, int level, const LevelColors& colors, Callback onStart) = 0;

    /// Offers one unit of an item. `onSuccess` is called once it is in the bag, else `onClose`.
    virtual void buyProp(int item, Callback onSuccess, Callback onClose) = 0;
    /// Pushes the store over the running scene.
    virtual void openStore(StoreTab tab) = 0;
    /// The diamond top-up, with or without its opening motion.
    virtual void showDiamondTopUp(StockPlaces places, bool animated) = 0;
    /// The stamina welfare offer.
    virtual void showWelfare() = 0;

    // What the buttons of the map open. The map may still be under construction.

    virtual void showReady(Node& map, int level) = 0;
    virtual void showExtremeReady(Node& map) = 0;
    virtual void showAchievements(Node& map) = 0;
    virtual void showTaskBoard(Node& map) = 0;
    /// The pop-up of a completed main-line task; false when none is complete.
    virtual bool showTaskSuccess(Node& map) = 0;
    /// Does nothing while the seven-day tasks have not been started.
    virtual void showSevenDayMissions(Node& map) = 0;
    virtual void showMenu(Node& map) = 0;
    virtual void showNovicePack(Node& map) = 0;
    virtual void showRank(Node& map) = 0;
    virtual void showCreateName(Node& map, int depth, Callback onSuccess) = 0;
    /// With a callback it opens at its list of the levels that still lack stars.
    virtual void showStarRewards(Node& map, Callback onListClosed) = 0;
    virtual void showSignIn(Node& map) = 0;
    /// Pushes its scene.
    virtual void openActivityCenter() = 0;
    /// Pushes its scene.
    virtual void openPets() = 0;
};

} // namespace quillomo
