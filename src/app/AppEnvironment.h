#pragma once

#include "config.h"

#include <string>

namespace quillomo {

class Audio;
class CommunityBridge;
class Director;
class ExchangeBridge;
class Http;
class Mailbox;
class PlatformBridge;
class RandomGenerator;
class WallClock;

/// All that the game takes from the world around it, and which must outlive it. With the same clock, replies
/// and touches it plays the same game.
struct AppEnvironment {
    Settings settings;
    /// Holds "res".
    std::string appFolder;
    std::string writableFolder;

    Director& director;
    Audio& audio;
    const WallClock& clock;
    RandomGenerator& random;
    Mailbox& mailbox;
    Http& http;
    PlatformBridge& platformBridge;
    ExchangeBridge& exchangeBridge;
    CommunityBridge& communityBridge;
};

} // namespace quillomo
