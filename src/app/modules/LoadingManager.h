#pragma once

#include "platform/scene/NodeRef.h"
#include "platform/scene/Task.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

struct Services;

/// The save key that reads true until the title's play button has been pressed once.
inline constexpr std::string_view FIRST_PLAY_KEY = "isFristPalyAi";

/// Loads the sprite sheets of the map and of the play scene before they are built, and keeps what must
/// outlast a change of scene. A sheet that cannot be loaded is logged and counts as arrived.
class LoadingManager {
public:
    explicit LoadingManager(Services& services) : services_(services) {}

    // NOLINTBEGIN(readability-identifier-naming)

    /// Loads the map's sheets, then removes the loading overlay, if one is up, and calls the continuation.
    void LoadMainSceneRes(Callback continuation = {});
    /// Loads the play scene's sheets and then opens it.
    void LoadGameSceneRes();
    /// Loads the map's sheets behind the loading overlay and then opens the map.
    void ShowLoadingLayer(const std::string& text);

    void setCallBackMainFun(Callback continuation) { returnContinuation_ = std::move(continuation); }
    /// What builds the map at the end of the way back from a level.
    [[nodiscard]] Callback GetCallBackMainFun() const;

    /// Releases the pictures of the opening comic.
    void RemoveAiRes();
    void RemovGameSceneRes();

    // NOLINTEND(readability-identifier-naming)

    /// The share, far below 100, that the map's sheets add to the title's loading bar.
    [[nodiscard]] double getProNumber() const { return progress_; }
    [[nodiscard]] bool getIsLoadingMain() const { return loadingMain_; }

    /// The last level with stars before the first without, as the map last saw it.
    void setTopCheckPoint(int level) { topCheckPoint_ = level; }
    [[nodiscard]] int getTopCheckPoint() const { return topCheckPoint_; }

    /// Every opening comic built from now on calls this when it closes.
    void onComicClose(Callback callback) { comicCloseCallback_ = std::move(callback); }
    [[nodiscard]] const Callback& comicCloseCallback() const { return comicCloseCallback_; }

private:
    void loadSheets(const std::vector<std::string>& sheets, const std::function<void(int arrived)>& onArrival,
                    Callback done);

    Services& services_;
    NodeRef<> overlay_;
    Callback returnContinuation_;
    Callback comicCloseCallback_;
    double progress_ = 0;
    int topCheckPoint_ = 0;
    bool loadingMain_ = false;
};

} // namespace quillomo
