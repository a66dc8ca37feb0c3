/*
 * Starts the game and ends it. `run` goes through a fixed order: files and search paths, then the
 * save, then the data tables, then the modules that need both, and only then the first scene.
 * Afterwards the director's steps do the work, among them a reseeding task and, when the save has
 * trouble, a task that keeps a message on screen. Both tasks call back into this object, so the
 * destructor stops them before the services go.
 */
#include "app/MyApp.h"

#include "app/AppServices.h"
#include "app/data/CoreTables.h"
#include "app/data/SaveViews.h"
#include "app/ui/Messages.h"
#include "base/RandomGenerator.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Action.h"
#include "platform/scene/Scene.h"

#include <array>
#include <utility>

namespace quillomo {
namespace {

/// A bare file name is tried in these, in this order.
constexpr std::array SEARCH_PATHS{"res",
                                  "res/fonts",
                                  "res/Shaders",
                                  "res/achievement",
                                  "res/font",
                                  "res/mainScene",
                                  "res/GameStartScene",
                                  "res/battle",
                                  "res/GameStateLayer",
                                  "res/common",
                                  "res/store",
                                  "res/pet",
                                  "res/sign",
                                  "res/sevenDayTask",
                                  "res/prop",
                                  "res/ready",
                                  "res/gameOver",
                                  "res/starReward",
                                  "res/petSkill",
                                  "res/noviceSpree",
                                  "res/exchange",
                                  "res/tips",
                                  "res/menu",
                                  "res/rank",
                                  "res/Guide",
                                  "res/HPWelfare",
                                  "res/creName",
                                  "res/active",
                                  "res/activityCenter",
                                  "res/task"};

constexpr const char* DEFAULT_FONT = "font/fang.ttf";
constexpr double RESEED_SECONDS = 1;
/// How long a message about the save stays up, whatever scenes come and go meanwhile.
constexpr double SAVE_NOTICE_SECONDS = 4;
// Comes on top of the time above: the fade starts when that has run out.
constexpr double NOTICE_FADE_SECONDS = 0.3;

} // namespace

CanvasLimits MyApp::canvas() {
    return {.height = config::CONFIG_SCREEN_HEIGHT, .width = config::CONFIG_SCREEN_WIDTH};
}

// `services_` refers into `*owned_`, so `owned_` has to be declared first in the class.
MyApp::MyApp(const AppEnvironment& environment)
    : owned_(std::make_unique<AppServices>(environment)), services_(owned_->services) {
    services_.random.seed(static_cast<std::uint32_t>(services_.clock.now()));
}

MyApp::~MyApp() {
    // The task captures `this`. Both calls stand in the destructor's body because the services are
    // destroyed only after it, so scenes that are shut down can still reach them.
    notice_.stop();
    services_.director.shutDown();
}

void MyApp::run(std::shared_ptr<Scene> firstScene) {
    // Before the search paths and the tables, so that neither picks up files of an update that is
    // about to be discarded.
    services_.assetManager.discardOutdatedUpdate();
    addSearchPaths();
    // Set before `init`, which reads the save and may already have trouble to report. No scene
    // runs at that point; `keepShowing` waits for one.
    owned_->saveFile.setTroubleNotice([this](SaveTrouble trouble) { tellOfSaveTrouble(trouble); });
    services_.dao.init(owned_->saveFile);
    // Nothing has been written up to here, so an exception for a bad data file leaves the save as
    // it was.
    services_.tables.loadTable();
    {
        // What the modules set up reaches the save in one write, which the first frame waits for.
        const SaveTransaction together(services_.dao);
        // The transaction inside `DataInit` nests in this one, so its end writes nothing yet.
        DataInit();
        services_.effects.loader().loadAllEffect();
        applySoundSwitches();
        services_.achievements.init();
        services_.tasks.init();
        services_.guide.init();
        services_.community.init();
        services_.sdk.init();
    }
    services_.director.every(RESEED_SECONDS, [this] { reseed(); });

    // Opened after the block above, so the first scene finds all modules set up and the save
    // written.
    if (firstScene)
        services_.director.replaceScene(std::move(firstScene));
    else
        services_.navigation.openTitle();

    if (services_.settings.platform != PlatformName::Windows)
        services_.online.request();
}

void MyApp::addSearchPaths() {
    Resources& resources = services_.resources;
    resources.setRoot(owned_->environment.appFolder);
    // Updated files go before the shipped ones.
    const std::string& updated = services_.assetManager.storageFolder();
    for (const char* folder : SEARCH_PATHS)
        resources.addSearchPath(updated + '/' + folder);
    // The update folder itself also serves names that already begin with "res/".
    resources.addSearchPath(updated);
    for (const char* folder : SEARCH_PATHS)
        resources.addSearchPath(folder);
    resources.setDefaultFont(DEFAULT_FONT);
}

void MyApp::DataInit() {
    const InitRow& first = services_.tables.get<CoreTables>().init;
    const SaveTransaction together(services_.dao);

    // Resources and bag are checked separately, so a save that has one but lacks the other gets
    // just the missing part.
    if (const ResourceSave resource(services_.dao); !resource.exists()) {
        resource.setAp(first.ap);
        resource.setCoin(first.coin);
        resource.setDiamond(first.diamond);
        maximumCoin(services_.dao).set(first.coin);
    }
    if (const BagSave bag(services_.dao); !bag.exists()) {
        // Done even when the table lists no items, so that the bag does not depend on the loop
        // below.
        bag.setEmpty();
        for (const Reward& held : first.bag)
            bag.setNum(held.item, held.count);
    }
}

void MyApp::applySoundSwitches() {
    const MenuOffSave switches(services_.dao);
    // The switches only ever turn sound off here; when on, nothing is called.
    if (!switches.audioOn())
        services_.sound.mute();
    if (!switches.musicOn())
        services_.sound.muteMusic();
}

void MyApp::reseed() {
    // The last three digits of the time, in reverse.
    const auto digits = static_cast<std::uint32_t>(services_.clock.now() % 1000);
    // For a time ending in 567 the seed is 7 * 100 + 6 * 10 + 5 = 765; for 120 it is 0 + 20 + 1 =
    // 21. The fastest changing digit thus weighs most, and seeds lie between 0 and 999.
    services_.random.seed(digits % 10 * 100 + digits / 10 % 10 * 10 + digits / 100);
}

void MyApp::tellOfSaveTrouble(SaveTrouble trouble) {
    keepShowing(trouble == SaveTrouble::Unreadable ? "存档无法读取，本次游戏进度不会保存"
                                                   : "游戏进度无法保存，请检查存储空间");
}

void MyApp::keepShowing(std::string text) {
    // Counted from the call, not from the first showing: called at 10 s, the message fades from 14
    // s even if a scene appeared only at 12 s.
    const double until = services_.director.seconds() + SAVE_NOTICE_SECONDS;
    // `shown` lives in the callback from step to step, hence `mutable`. It tests false before the
    // first showing and once its node is gone.
    notice_ =
        services_.director.everyStep([this, text = std::move(text), until, shown = NodeRef<>()]() mutable {
            if (services_.director.seconds() >= until) {
                if (shown)
                    shown->runAction(act::sequence({act::fadeOut(NOTICE_FADE_SECONDS), act::removeSelf()}));
                // The fade runs on the node itself, so it needs no further steps of this task.
                notice_.stop();
            } else if (!shown && services_.director.runningScene() != nullptr) {
                // Shown again over a scene that has taken the place of the last.
                shown = showTxtForever(services_, text);
            }
        });
}

} // namespace quillomo
