/*
 * Ties large pictures to the life of a scene. A table gives the pictures for a scene's name; they
 * can be loaded ahead by that name, and a node added to the scene releases them when it is
 * discarded. Loading and releasing are separate steps: `setSceneAutoCleanup` loads nothing, and
 * `preload` arranges no release.
 */
#include "app/ui/ResourceManager.h"

#include "app/modules/Services.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quillomo {

namespace {

using Pictures = std::vector<std::string>;

const Pictures& picturesOf(const std::string& sceneName) {
    // Built on the first call and kept until the program ends, so the references returned from it
    // stay valid for nodes that hold on to them.
    static const std::map<std::string, Pictures> MODULE_RESOURCE{
        {"GameScene",
         {"battle/battle1.png", "prop/prop1.png", "GameStateLayer/GameStateLayer.png",
          "gameOver/gameOver.png"}},
        {"GameMainScene",
         {"mainScene/mainscene.png", "mainScene/birdMainScene2.png", "mainScene/birdmain.png",
          "ready/ready1.png"}},
        {"PetScene", {"pet/pet.png", "pet/pet_bg.png"}},
        {"StoreScene",
         {"store/store.png", "store/add_num5.png", "store/store_package_frame_1.png",
          "store/store_package_frame_2.png", "store/store_package_frame_3.png"}},
        {"GameStartScene", {"GameStartScene/GSS_bg.png"}},
        {"ActivityCenter", {"activityCenter/activityCenter.png"}},
        {"EverySignLayer", {"sign/sign.png"}},
    };
    if (sceneName.empty())
        throw std::logic_error("scene.name is nil!!");
    const auto found = MODULE_RESOURCE.find(sceneName);
    if (found == MODULE_RESOURCE.end())
        throw std::logic_error("not find this scene resource : " + sceneName);
    return found->second;
}

/// Releases pictures when its scene leaves the stack or is emptied.
template <typename Held>
class PictureRelease : public Node {
public:
    // `Held` is a reference for lists in the static table, and a vector of its own for a caller's
    // list, which may be gone before the scene is.
    PictureRelease(Resources& resources, Held pictures)
        : resources_(resources), pictures_(std::move(pictures)) {}

private:
    // Uses `resources_` as late as this, so the resources must outlive the scene.
    void onDiscard() override {
        for (const std::string& picture : pictures_)
            resources_.release(picture);
    }

    Resources& resources_;
    Held pictures_;
};

} // namespace

void ResourceManager::setSceneAutoCleanup(Services& services, Scene& scene) {
    // An unknown name throws while the arguments are worked out, before a node is added.
    scene.add<PictureRelease<const Pictures&>>(services.resources, picturesOf(scene.name()));
}

void ResourceManager::loadAhead(Services& services, Scene& scene, const std::vector<std::string>& pictures) {
    // All the loads are requested at once, without waiting for one another or reporting, unlike in
    // `preload`.
    for (const std::string& picture : pictures)
        services.resources.loadAsync(picture, {});
    scene.add<PictureRelease<Pictures>>(services.resources, pictures);
}

void ResourceManager::preload(Services& services, const std::string& sceneName, PreloadReport report) {
    // The name is looked up before `preloadInTurn` starts, so an unknown one throws before
    // anything is released.
    preloadInTurn(services.resources, picturesOf(sceneName), std::move(report));
}

} // namespace quillomo
