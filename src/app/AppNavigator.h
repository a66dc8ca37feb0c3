/*
 * Declares the implementation of `Navigation` that the services carry. Modules call it through
 * that interface, and each override builds the screen asked for from the one stored reference to
 * the services. The methods fall into those that take a parent node, those that find the running
 * scene themselves, and those that change the director's scenes.
 */
#pragma once

#include "app/modules/Navigation.h"

namespace quillomo {

// A forward declaration is enough, as the header only stores a reference.
struct Services;

/// The one place that knows every family of screens.
class AppNavigator final : public Navigation {
public:
    // Must do no more than bind the reference: in `AppServices` most of the members that the
    // services refer to are built after the navigator.
    explicit AppNavigator(Services& services) : services_(services) {}

    void showTxt(const std::string& text) override;
    [[nodiscard]] NodeRef<> showLoading(const std::string& text) override;
    void showShortage(ShortageKind kind) override;

    void announceTaskSuccess(int depth) override;
    void showReadyAt(int depth, int level) override;
    void showExtremeReadyAt(int depth) override;
    void fillWithActivity(Node& area, int row) override;
    void openTitle() override;

    void enterLevel() override;
    void returnToMap(MapEntryParams params) override;
    void showResult(Node& playScene, const LevelResult& result) override;

    void openPlayScene() override;
    void openMap(MapEntryParams params) override;
    void openOlderMap(MapEntryParams params) override;

    void showReplay(Node& playScene, int level, const LevelColors& colors, Callback onStart) override;

    void buyProp(int item, Callback onSuccess, Callback onClose) override;
    void openStore(StoreTab tab) override;
    void showDiamondTopUp(StockPlaces places, bool animated) override;
    void showWelfare() override;

    void showReady(Node& map, int level) override;
    void showExtremeReady(Node& map) override;
    void showAchievements(Node& map) override;
    void showTaskBoard(Node& map) override;
    bool showTaskSuccess(Node& map) override;
    void showSevenDayMissions(Node& map) override;
    void showMenu(Node& map) override;
    void showNovicePack(Node& map) override;
    void showRank(Node& map) override;
    void showCreateName(Node& map, int depth, Callback onSuccess) override;
    // An empty callback is meaningful here: it selects another dialog.
    void showStarRewards(Node& map, Callback onListClosed) override;
    void showSignIn(Node& map) override;
    void openActivityCenter() override;
    void openPets() override;

private:
    // Not owned; it must outlive the navigator and any callback that `returnToMap` has left
    // waiting.
    Services& services_;
};

} // namespace quillomo
