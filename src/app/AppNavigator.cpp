/*
 * Turns requests for screens into concrete ones, so that a caller holding only the `Navigation`
 * interface needs no scene header. Dialogs are added as children of the node that is passed in, or
 * of the running scene; whole screens go to the director, which either replaces the running scene
 * or pushes one above it. Each screen receives the shared services, and callbacks are moved on
 * into the screen or function that will call them. Apart from the reference to the services,
 * nothing is kept here between calls.
 */
#include "app/AppNavigator.h"

#include "app/modules/Services.h"
#include "app/modules/tasks/SevenDayData.h"
#include "app/scenes/liveops/ActivityCenter.h"
#include "app/scenes/liveops/ActivityContent.h"
#include "app/scenes/liveops/EverySignLayer.h"
#include "app/scenes/liveops/WelfareLayer.h"
#include "app/scenes/loading/MiddleExScene.h"
#include "app/scenes/map/GameHallScene.h"
#include "app/scenes/map/GameMainScene.h"
#include "app/scenes/pets/PetScene.h"
#include "app/scenes/play/GameScene.h"
#include "app/scenes/prelevel/ExtremeReady.h"
#include "app/scenes/prelevel/ReadyScene.h"
#include "app/scenes/result/GameOverLayer.h"
#include "app/scenes/settings/MenuLayer.h"
#include "app/scenes/social/CreateNameLayer.h"
#include "app/scenes/social/RankView.h"
#include "app/scenes/store/BuyConfirm.h"
#include "app/scenes/store/DiamondTopUp.h"
#include "app/scenes/store/NoviceSpreeLayer.h"
#include "app/scenes/store/StarLevelList.h"
#include "app/scenes/store/StarRewardLayer.h"
#include "app/scenes/store/StoreScene.h"
#include "app/scenes/tasks/AchievementView.h"
#include "app/scenes/tasks/SevenDayMissionLayer.h"
#include "app/scenes/tasks/TaskLayer.h"
#include "app/scenes/tasks/TaskPopups.h"
#include "app/scenes/title/GameStartScene.h"
#include "app/ui/Messages.h"
#include "app/ui/dialogs/ShortageDialog.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace quillomo {

namespace {

/// Of the dialogs that the buttons of the map open.
constexpr int HUB_DIALOG_DEPTH = 10;

} // namespace

void AppNavigator::showTxt(const std::string& text) {
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function. The same holds for `showLoading` and `buyProp`.
    quillomo::showTxt(services_, text);
}

NodeRef<> AppNavigator::showLoading(const std::string& text) {
    // Only the display node of the result is handed on, as a `NodeRef`.
    return quillomo::showLoading(services_, text).display;
}

void AppNavigator::showShortage(ShortageKind kind) {
    showTipsSupplement(services_, {.type = kind});
}

void AppNavigator::announceTaskSuccess(int depth) {
    // Without a running scene the announcement is dropped. The answer of `show` is dropped too,
    // whereas `showTaskSuccess` passes it on.
    if (Scene* scene = services_.director.runningScene())
        TaskSucView::show(services_, *scene, depth);
}

void AppNavigator::showReadyAt(int depth, int level) {
    // The other fields of `ReadyParams` keep their defaults, so unlike in `showReplay` no start
    // callback or colours are passed.
    runningScene(services_).addAt<ReadyScene>(depth, services_, ReadyParams{.lv = level});
}

void AppNavigator::showExtremeReadyAt(int depth) {
    runningScene(services_).addAt<ExtremeReady>(depth, services_);
}

void AppNavigator::fillWithActivity(Node& area, int row) {
    // The content goes into a child at depth 1, placed at what `toLocal` makes of the point (0,
    // 0), so its position follows from where the area itself stands.
    upDataActivity(services_, row, area, area.addAt(1).setPosition(area.toLocal({0, 0})));
}

void AppNavigator::openTitle() {
    services_.director.replaceScene(std::make_shared<GameStartScene>(services_));
}

void AppNavigator::enterLevel() {
    enterLevelTransition(services_);
}

void AppNavigator::returnToMap(MapEntryParams params) {
    // The map opens only when the transition calls back, so the parameters move into the callback
    // and this navigator must still exist by then. The callback is not mutable, so `openMap` gets
    // a copy and the captured parameters stay intact.
    BackMainScene(services_, [this, params = std::move(params)] { openMap(params); });
}

void AppNavigator::showResult(Node& playScene, const LevelResult& result) {
    // One more than the depth 600 of the dialogs in `showReplay`, which share the same parent.
    playScene.addAt<GameOverLayer>(601, services_, result);
}

void AppNavigator::openPlayScene() {
    services_.director.replaceScene(std::make_shared<GameScene>(services_));
}

void AppNavigator::openMap(MapEntryParams params) {
    services_.director.replaceScene(std::make_shared<GameHallScene>(services_, std::move(params)));
}

void AppNavigator::openOlderMap(MapEntryParams params) {
    // Drops all scenes, while `openMap` replaces just the running one.
    services_.director.replaceAllScenes(std::make_shared<GameMainScene>(services_, std::move(params)));
}

void AppNavigator::showReplay(Node& playScene, int level, const LevelColors& colors, Callback onStart) {
    // The extreme level has a dialog of its own that takes neither colours nor a callback, so
    // `onStart` is never called from here in that case.
    if (level == EXTREME_LEVEL)
        playScene.addAt<ExtremeReady>(600, services_);
    else
        playScene.addAt<ReadyScene>(600, services_,
                                    ReadyParams{.lv = level, .fn2 = std::move(onStart), .tbColor = colors});
}

void AppNavigator::buyProp(int item, Callback onSuccess, Callback onClose) {
    quillomo::buyProp(services_, item, std::move(onSuccess), std::move(onClose));
}

void AppNavigator::openStore(StoreTab tab) {
    // Pushed above the running scene instead of replacing it, as are the activity center and the
    // pets; the scene below stays on the director's stack.
    services_.director.pushScene(std::make_shared<StoreScene>(services_, tab));
}

void AppNavigator::showDiamondTopUp(StockPlaces places, bool animated) {
    showDialog<DiamondTopUp>(services_, places, animated);
}

void AppNavigator::showWelfare() {
    showDialog<WelfareLayer>(services_);
}

void AppNavigator::showReady(Node& map, int level) {
    map.addAt<ReadyScene>(10, services_, ReadyParams{.lv = level});
}

void AppNavigator::showExtremeReady(Node& map) {
    map.addAt<ExtremeReady>(10, services_);
}

void AppNavigator::showAchievements(Node& map) {
    map.addAt<AchievementView>(100, services_);
}

void AppNavigator::showTaskBoard(Node& map) {
    map.addAt<TaskLayer>(10, services_);
}

bool AppNavigator::showTaskSuccess(Node& map) {
    // The caller learns from the result whether `show` put anything up.
    return TaskSucView::show(services_, map, 100);
}

void AppNavigator::showSevenDayMissions(Node& map) {
    // Before the seven days have started this does nothing, and the caller is not told.
    if (services_.sevenDays.isStarted())
        map.addAt<SevenDayMissionLayer>(10, services_);
}

void AppNavigator::showMenu(Node& map) {
    map.addAt<MenuLayer>(HUB_DIALOG_DEPTH, services_);
}

void AppNavigator::showNovicePack(Node& map) {
    map.addAt<NoviceSpreeLayer>(HUB_DIALOG_DEPTH, services_);
}

void AppNavigator::showRank(Node& map) {
    map.addAt<RankDialog>(10, services_);
}

void AppNavigator::showCreateName(Node& map, int depth, Callback onSuccess) {
    map.addAt<CreateNameLayer>(depth, services_, std::move(onSuccess));
}

void AppNavigator::showStarRewards(Node& map, Callback onListClosed) {
    // The callback also selects the dialog: with one, the list of levels opens and takes it over;
    // an empty one tests false and opens the reward layer.
    if (onListClosed)
        map.addAt<StarLevelList>(HUB_DIALOG_DEPTH, services_, std::move(onListClosed));
    else
        map.addAt<StarRewardLayer>(HUB_DIALOG_DEPTH, services_);
}

void AppNavigator::showSignIn(Node& map) {
    map.addAt<EverySignLayer>(10, services_);
}

void AppNavigator::openActivityCenter() {
    services_.director.pushScene(std::make_shared<ActivityCenter>(services_));
}

void AppNavigator::openPets() {
    services_.director.pushScene(std::make_shared<PetScene>(services_));
}

} // namespace quillomo
