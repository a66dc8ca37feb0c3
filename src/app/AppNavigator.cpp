#include "app/AppNavigator.h"

#include "app/modules/Services.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

namespace quillomo {

void AppNavigator::showTxt(const std::string& /*text*/) {
    // WIRE(toolkit): showTxt
}

NodeRef<> AppNavigator::showLoading(const std::string& /*text*/) {
    // WIRE(toolkit): showLoading on the running scene
    return {};
}

void AppNavigator::showShortage(ShortageKind /*kind*/) {
    // WIRE(toolkit): showTipsSupplement
}

void AppNavigator::openTitle() {
    // WIRE(toolkit): GameStartScene
    services_.director.replaceScene(std::make_shared<Scene>(services_.director));
}

void AppNavigator::enterLevel() {
    // WIRE(toolkit): enterLevel
}

void AppNavigator::returnToMap(MapEntryParams /*params*/) {
    // WIRE(toolkit): returnToMap
}

void AppNavigator::showResult(Node& /*playScene*/, const LevelResult& /*result*/) {
    // WIRE(road): playScene.addAt<GameOverLayer>(601, services_, result)
}

void AppNavigator::openPlayScene() {
    // WIRE(play): openPlayScene
}

void AppNavigator::openMap(MapEntryParams /*params*/) {
    // WIRE(map): openMap
}

void AppNavigator::openOlderMap() {
    // WIRE(map): openOlderMap
}

void AppNavigator::showReplay(Node& /*playScene*/, int /*level*/, const LevelColors& /*colors*/,
                              Callback /*onStart*/) {
    // WIRE(road): the pre-level screen (tbColor, fn2 = onStart) or the extreme one, on playScene at depth 600
}

void AppNavigator::buyProp(int /*item*/, Callback /*onSuccess*/, Callback onClose) {
    // WIRE(store): buyProp
    onClose();
}

void AppNavigator::openStore(StoreTab /*tab*/) {
    // WIRE(store): openStore
}

void AppNavigator::showDiamondTopUp(StockPlaces /*places*/) {
    // WIRE(store): showDiamondTopUp
}

void AppNavigator::showWelfare(Callback /*onStaminaChanged*/) {
    // WIRE(liveops): showWelfare
}

} // namespace quillomo
