#pragma once

#include "config.h"

namespace quillomo {

class AssetManager;
class CommunityBridge;
class DAO;
class Dice;
class Director;
class ExchangeBridge;
class GuideLayer;
class Http;
class Hub;
class KeyEventManage;
class KTPlayManage;
class LevelSession;
class LoadingManager;
class Mailbox;
class Navigation;
class OnlineParams;
class PetUtils;
class PlatformBridge;
class RandomGenerator;
class Redeem;
class Resources;
class Sdk;
class SevenDayData;
class SoundManage;
class SpecialEffect;
class Stamina;
class TableLoader;
class TaskManage;
class TaskManageEx;
class Wallet;
class WallClock;

/// What screens and services work with. `MyApp` owns all of it (see "app/AppServices.h"), and it outlives
/// every node and timer. Include the header of each service that you use.
struct Services {
    const Settings& settings;

    // The device.
    Director& director;
    Resources& resources;
    const WallClock& clock;
    RandomGenerator& random;
    Mailbox& mailbox;
    Http& http;

    // The native layer.
    PlatformBridge& platformBridge;
    ExchangeBridge& exchangeBridge;
    CommunityBridge& communityBridge;
    AssetManager& assetManager;

    // The game's own.
    Navigation& navigation;
    DAO& dao;
    TableLoader& tables;
    Dice& dice;
    SoundManage& sound;
    Wallet& wallet;
    PetUtils& pets;
    Stamina& stamina;
    Hub& hub;
    TaskManage& achievements;
    TaskManageEx& tasks;
    SevenDayData& sevenDays;
    Sdk& sdk;
    OnlineParams& online;
    Redeem& redeem;
    KTPlayManage& community;
    KeyEventManage& keys;
    LoadingManager& loading;
    LevelSession& level;
    GuideLayer& guide;
    SpecialEffect& effects;
};

} // namespace quillomo
