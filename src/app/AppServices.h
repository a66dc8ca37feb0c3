/*
 * Builds the whole set of services and ties them together through one `Services` struct of
 * references, which most of them take in turn. Members are initialized in the order of their
 * declaration and destroyed in reverse, so that order is part of the design: whatever a
 * constructor really uses must stand above it. What is merely referred to may stand below.
 */
#pragma once

#include "app/AppEnvironment.h"
#include "app/AppNavigator.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/Hub.h"
#include "app/modules/KTPlayManage.h"
#include "app/modules/LevelSession.h"
#include "app/modules/LoadingManager.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/PetUtils.h"
#include "app/modules/SaveFile.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/modules/Stamina.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "app/modules/store/Redeem.h"
#include "app/modules/tasks/SevenDayData.h"
#include "app/modules/tasks/TaskManage.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/rules/Dice.h"
#include "app/scenes/guide/GuideScreens.h"
#include "app/ui/KeyEventManage.h"
#include "app/ui/effects/SpecialEffect.h"
#include "native/update/AssetManager.h"
#include "platform/scene/Director.h"

namespace quillomo {

/// Owns one of each service. A constructor here only keeps its references: what reads the save or the data
/// file belongs in an `init` that `MyApp::run` calls.
struct AppServices {
    // First, because the initializers below read it. It is a copy: settings and folders are its
    // own, while its references still lead to the caller's objects.
    const AppEnvironment environment;

    // Many of these initializers name members declared further down, whose constructors have not
    // run yet. They may be bound here but not used before they are built. The designators must
    // also keep the order in which `Services` declares its fields.
    Services services{
        .settings = environment.settings,
        .director = environment.director,
        .resources = environment.director.resources(),
        .clock = environment.clock,
        .random = environment.random,
        .mailbox = environment.mailbox,
        .http = environment.http,
        .platformBridge = environment.platformBridge,
        .exchangeBridge = environment.exchangeBridge,
        .communityBridge = environment.communityBridge,
        .assetManager = assetManager,
        .navigation = navigator,
        .dao = dao,
        .tables = tables,
        .dice = dice,
        .sound = sound,
        .wallet = wallet,
        .pets = pets,
        .stamina = stamina,
        .hub = hub,
        .achievements = achievements,
        .tasks = tasks,
        .sevenDays = sevenDays,
        .sdk = sdk,
        .online = online,
        .redeem = redeem,
        .community = community,
        .keys = keys,
        .loading = loading,
        .level = level,
        .guide = guide,
        .effects = effects,
    };

    // Must stand above `tables`, which calls `storageFolder` while it is being constructed.
    AssetManager assetManager{environment.http, environment.mailbox, environment.appFolder,
                              environment.writableFolder + "/new_version"};
    AppNavigator navigator{services};
    SaveFile saveFile{environment.writableFolder, environment.settings};
    DAO dao;
    // Two candidates for the same file: the one in the update storage and the one in the app
    // folder.
    TableLoader tables{assetManager.storageFolder() + "/res/table.json",
                       environment.appFolder + "/res/table.json"};
    // Draws from the same generator that `MyApp` seeds again and again.
    GeneratorDice dice{environment.random};
    SoundManage sound{environment.audio, environment.director, tables};
    Wallet wallet{services};
    PetUtils pets{services};
    Stamina stamina{dao, environment.clock};
    Hub hub;
    TaskManage achievements{services};
    TaskManageEx tasks{services};
    SevenDayData sevenDays{services};
    Sdk sdk{services};
    OnlineParams online{services};
    Redeem redeem{services};
    KTPlayManage community{environment.communityBridge};
    KeyEventManage keys;
    LoadingManager loading{services};
    LevelSession level;
    GuideScreens guideScreens{services};
    // Takes `guideScreens`, which therefore comes before it.
    GuideLayer guide{services, guideScreens};
    SpecialEffect effects{environment.director, dao, dice, EffectHooks::of(services)};

    // All other members come from their default initializers. The struct cannot be copied, since
    // `DAO` forbids it; a copy's services would otherwise still refer to the members of the first.
    explicit AppServices(const AppEnvironment& given) : environment(given) {}
};

} // namespace quillomo
