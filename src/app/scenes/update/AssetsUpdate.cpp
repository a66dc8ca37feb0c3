/*
 * Runs the update step as a small state machine driven by the asset manager's events. A new
 * version leads to an offer; accepting it starts the download behind an overlay, while declining
 * it, an error or being up to date leads straight to `goOn`. Every path that ends the step passes
 * through `goOn`, which takes the overlay away and hands control to the stored callback.
 */
#include "app/scenes/update/AssetsUpdate.h"

#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/WhileAlive.h"
#include "app/ui/Popup.h"
#include "base/CallIfSet.h"
#include "base/Log.h"
#include "native/update/AssetManager.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Action.h"

#include <utility>

namespace quillomo {
namespace {

constexpr int DEPTH = 1000;
constexpr Size OFFER_SIZE{550, 300};
constexpr int OFFER_DIM_ALPHA = 120;
constexpr double OFFER_GROW_SECONDS = 0.2;
constexpr float CHOICE_HEIGHT = 0.42F;
constexpr double PAUSE_BEFORE_UPDATE = 0.2;

} // namespace

void AssetsUpdate::init(Services& services, Callback loading, Node& target) {
    // The node comes first because its constructor sets the listener that hears the outcome of the
    // check.
    target.addAt<AssetsUpdate>(DEPTH, services, std::move(loading));
    services.assetManager.checkUpdate();
}

AssetsUpdate::AssetsUpdate(Services& services, Callback loading)
    : services_(services), loading_(std::move(loading)) {
    services_.assetManager.setListener(
        whileAlive(*this, [this](const UpdateEvent& event) { handle(event); }));
}

void AssetsUpdate::handle(const UpdateEvent& event) {
    logInfo("hot update: event {}", static_cast<int>(event.code));
    switch (event.code) {
    case UpdateCode::NewVersionFound:
        // Once the download has begun, another report of the new version must not bring up a
        // second offer.
        if (!isUpdateIng_)
            showOffer();
        break;
    case UpdateCode::UpdateProgression:
        showProgress(event.percent);
        break;
    case UpdateCode::AssetUpdated:
        break;
    case UpdateCode::UpdateFinished:
        // The order matters: the files are rescanned, then the tables are loaded again, and only
        // then does the game go on, so the callback starts with the new data.
        services_.resources.rescan();
        services_.tables.loadTable();
        goOn();
        break;
    // A failed check or download does not block the game: it goes on as if there were nothing to
    // update.
    case UpdateCode::ErrorNoLocalManifest:
    case UpdateCode::ErrorDownloadManifest:
    case UpdateCode::ErrorParseManifest:
    case UpdateCode::AlreadyUpToDate:
    case UpdateCode::ErrorUpdating:
        goOn();
        break;
    }
}

void AssetsUpdate::showOffer() {
    // Without a close button or back key the player has to pick one of the two choices, and each
    // leads on; otherwise the callback could be left waiting.
    auto& offer = add<Popup>(services_, PopupOptions{.size = OFFER_SIZE,
                                                     .title = "发现新版本，是否更新？",
                                                     .motion = PopupMotion::None,
                                                     .dimAlpha = OFFER_DIM_ALPHA,
                                                     .closeButton = false,
                                                     .backKey = false});
    // `choice` is the member function that runs once the offer has been taken down.
    const auto addChoice = [&](const char* caption, float across, ButtonColor color,
                               void (AssetsUpdate::*choice)()) {
        const auto choose = [this, &offer, choice] {
            offer.removeFromParent();
            (this->*choice)();
        };
        creTextButton(services_, offer.frame(), caption, offer.frame().at(across, CHOICE_HEIGHT), choose,
                      color);
    };
    // The offer dims the screen at once and grows without a window's sound.
    offer.frame().setScale(0).runAction(act::scaleTo(OFFER_GROW_SECONDS, 1));
    addChoice("取消", 0.29F, ButtonColor::Orange, &AssetsUpdate::goOn);
    addChoice("更新", 0.71F, ButtonColor::Green, &AssetsUpdate::beginUpdate);
}

void AssetsUpdate::beginUpdate() {
    overlay_.display.remove();
    overlay_ = showLoading(services_, "正在初始化游戏", this);
    // The pause gives the overlay time to appear before the update starts.
    after(PAUSE_BEFORE_UPDATE, [this] {
        isUpdateIng_ = true;
        services_.assetManager.update();
    });
}

void AssetsUpdate::showProgress(double percent) {
    // Progress that arrives while there is no overlay text is dropped. 12.5 is shown as 12.50%.
    if (overlay_.text)
        overlay_.text->setText(fmt::format("正在更新游戏{:.2f}%", percent));
}

void AssetsUpdate::goOn() {
    overlay_.display.remove();
    // The callback is taken out before it is called, so a later event that ends up here again
    // finds nothing to call.
    callIfSet(std::exchange(loading_, nullptr));
}

} // namespace quillomo
