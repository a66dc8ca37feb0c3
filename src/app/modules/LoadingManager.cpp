/*
 * Loads sprite sheets asynchronously and moves on once they are all in. Both loaders go through
 * loadSheets, which counts arrivals and runs a final callback at the last one: for the map it
 * takes down the overlay and runs the caller's continuation, for the play scene it opens that
 * scene. The callbacks hold this, so the manager must outlive a running load.
 */
#include "app/modules/LoadingManager.h"

#include "app/data/DAO.h"
#include "app/data/LevelTables.h"
#include "app/modules/LevelSession.h"
#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "base/CallIfSet.h"
#include "base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"

#include <memory>

namespace quillomo {

namespace {

/// The percentage that the progress heads for once all sheets of the map are in.
constexpr double MAP_SHARE = 50;
constexpr double PROGRESS_EASING = 0.03;

} // namespace

void LoadingManager::LoadMainSceneRes(Callback continuation) {
    loadingMain_ = true;
    if (services_.dao.RGET(FIRST_PLAY_KEY, true))
        RemoveAiRes();

    const std::vector<std::string> sheets{"mainScene", "mainScene2", "Guide", "tips",
                                          "com",       "prop",       "battle"};
    // Each arrival closes 3% of the gap to its target. With seven sheets the first aims at 1 / 7 *
    // 50 = 7.14 and adds about 0.21; the second aims at 14.29 and brings the sum to about 0.64.
    const auto advance = [this, count = static_cast<double>(sheets.size())](int arrived) {
        progress_ += (arrived / count * MAP_SHARE - progress_) * PROGRESS_EASING;
    };
    loadSheets(sheets, advance, [this, continuation = std::move(continuation)] {
        overlay_.remove();
        callIfSet(continuation);
    });
}

void LoadingManager::LoadGameSceneRes() {
    std::vector<std::string> sheets{"GameStateLayer", "prop",      "battle",  "Guide", "ready",
                                    "tips",           "HPWelfare", "creName", "store", "com"};
    if (services_.level.getCheckPoint() == EXTREME_LEVEL)
        sheets.emplace_back("rank");
    loadSheets(sheets, {}, [this] { services_.navigation.openPlayScene(); });
}

void LoadingManager::ShowLoadingLayer(const std::string& text) {
    // Stored before loading starts, because the load's final callback removes it.
    overlay_ = services_.navigation.showLoading(text);
    LoadMainSceneRes([this] { services_.navigation.openMap({}); });
}

Callback LoadingManager::GetCallBackMainFun() const {
    if (!returnContinuation_)
        logError("回调为空....");
    // Returned even when empty, so callers have to test it.
    return returnContinuation_;
}

void LoadingManager::RemoveAiRes() {
    logDebug("释放开场动画");
    for (const char* picture : {"effect/start_1/texture.png", "effect/start_2/texture.png",
                                "effect/start_3/texture.png", "GameStartScene/loading.png"})
        services_.resources.release(picture);
}

void LoadingManager::RemovGameSceneRes() {
    logDebug("释放主场景资源");
    services_.resources.releaseUnused();
}

void LoadingManager::loadSheets(const std::vector<std::string>& sheets,
                                const std::function<void(int arrived)>& onArrival, Callback done) {
    // Each sheet's request gets its own copy of this closure, so the count sits behind a shared
    // pointer; with a plain int every copy would count alone. An empty list never calls done.
    const auto countArrival = [arrived = std::make_shared<int>(0), count = static_cast<int>(sheets.size()),
                               onArrival, done = std::move(done)] {
        ++*arrived;
        if (onArrival)
            onArrival(*arrived);
        if (*arrived == count)
            done();
    };
    for (const std::string& sheet : sheets)
        services_.resources.loadAsync(sheet + ".plist", countArrival);
}

} // namespace quillomo
