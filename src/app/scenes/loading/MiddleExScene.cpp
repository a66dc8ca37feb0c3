#include "app/scenes/loading/MiddleExScene.h"

#include "app/modules/LoadingManager.h"
#include "app/modules/Services.h"
#include "app/modules/WhileAlive.h"
#include "app/scenes/loading/LoadingWave.h"
#include "app/scenes/loading/StartScene.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "base/CallIfSet.h"
#include "base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Director.h"

namespace quillomo {

namespace {

constexpr float WAVE_BELOW_CENTRE = 280;
constexpr int COMIC_DEPTH = 99999;

void loadEffects(Services& services, EffectTarget target, Callback done) {
    const auto awaitLast = [done = std::move(done)](int percent, const std::string&) {
        if (percent == 100)
            done();
    };
    services.effects.loader().loadAllEffectAsync(awaitLast, target);
}

/// Takes down the screen that is left. Its own timers and actions go with its nodes: the screen runs on to
/// the end of this step, and they would run with it on what is gone.
void emptyRunningScene(Services& services) {
    Scene& scene = runningScene(services);
    scene.stopAllTimers();
    scene.stopAllActions();
    scene.removeAllChildren();
}

} // namespace

MiddleExScene::MiddleExScene(Services& services, TransitionKind kind) : Scene(services.director) {
    setName("MiddleExScene");
    creBackground(services, *this, "loading/bg2.png");
    addLoadingWave(services, *this, size().centre().y - WAVE_BELOW_CENTRE);
    // The nodes of the last screen hold on to their pictures until the end of this step.
    after(0, [this, &services, kind] {
        services.resources.releaseUnused();
        load(services, kind);
    });
}

void MiddleExScene::load(Services& services, TransitionKind kind) {
    LoadingManager& loading = services.loading;
    switch (kind) {
    case TransitionKind::In:
        loadEffects(services, EffectTarget::MainScene, [&loading] { loading.LoadGameSceneRes(); });
        break;
    case TransitionKind::Out:
        loadEffects(services, EffectTarget::StartScene,
                    [&loading] { loading.LoadMainSceneRes(loading.GetCallBackMainFun()); });
        break;
    case TransitionKind::Ai:
        loadEffects(services, EffectTarget::AiScene,
                    whileAlive(*this, [this, &services] { showComic(services); }));
        break;
    }
}

void MiddleExScene::showComic(Services& services) {
    logDebug("加载完毕");
    callIfSet(services.loading.GetCallBackMainFun());
    addAt<StartScene>(COMIC_DEPTH, services);
}

void enterLevelTransition(Services& services) {
    emptyRunningScene(services);
    services.director.replaceAllScenes(std::make_shared<MiddleExScene>(services, TransitionKind::In));
}

void BackMainScene(Services& services, Callback continuation, TransitionKind kind) {
    if (!continuation)
        return;
    services.loading.setCallBackMainFun(std::move(continuation));
    if (services.settings.platform != PlatformName::Windows)
        emptyRunningScene(services);
    services.director.replaceScene(std::make_shared<MiddleExScene>(services, kind));
}

} // namespace quillomo
