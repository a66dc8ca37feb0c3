#include "app/scenes/update/AssetsUpdate.h"

#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/WhileAlive.h"
#include "base/CallIfSet.h"
#include "base/Log.h"
#include "native/update/AssetManager.h"
#include "platform/resources/Resources.h"
#include "platform/text/TextNode.h"

#include <utility>

namespace quillomo {
namespace {

constexpr int DEPTH = 1000;
constexpr double PAUSE_BEFORE_UPDATE = 0.2;

} // namespace

void AssetsUpdate::init(Services& services, Callback loading, Node& target) {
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
        if (!isUpdateIng_)
            showOffer();
        break;
    case UpdateCode::UpdateProgression:
        showProgress(event.percent);
        break;
    case UpdateCode::AssetUpdated:
        break;
    case UpdateCode::UpdateFinished:
        services_.resources.rescan();
        services_.tables.loadTable();
        goOn();
        break;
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
    // WIRE(core): the offer's dialog
    goOn();
}

void AssetsUpdate::beginUpdate() {
    // WIRE(core): the overlay
    after(PAUSE_BEFORE_UPDATE, [this] {
        isUpdateIng_ = true;
        services_.assetManager.update();
    });
}

void AssetsUpdate::showProgress(double percent) {
    if (overlayText_)
        overlayText_->setText(fmt::format("正在更新游戏{:.2f}%", percent));
}

void AssetsUpdate::goOn() {
    overlay_.remove();
    callIfSet(std::exchange(loading_, nullptr));
}

} // namespace quillomo
