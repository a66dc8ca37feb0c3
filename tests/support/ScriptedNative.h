#pragma once

#include "native/desktop/DesktopCommunityBridge.h"
#include "native/desktop/DesktopExchangeBridge.h"
#include "native/desktop/DesktopPlatformBridge.h"
#include "platform/audio/Audio.h"
#include "platform/io/Http.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// The desktop's native layer, with each answer open to a test's say.

namespace quillomo {

/// What was asked for, in order, written as in "umengBuy(5001, 2, 7.5)".
struct CallList : std::vector<std::string> {
    [[nodiscard]] int count(std::string_view start) const {
        return static_cast<int>(std::count_if(
            begin(), end(), [start](const std::string& call) { return call.starts_with(start); }));
    }
};

/// It may be changed at any time, and outlasts a restart.
struct NativeScript {
    /// Replies of the three bridges wait for as long as this is set.
    bool holdReplies = false;
    /// Without a network the exchange and community bridges answer with failures.
    bool networkAvailable = true;
    bool refusePurchases = false;
    std::string channel = "desktop";
    std::string payChannel = "Sandbox";
    /// In place of those made from the shipped files.
    std::optional<std::string> onLineReply;
    std::optional<std::string> codeReply;
    /// In place of a real request's.
    std::optional<HttpReply> httpReply;

    /// Of the three bridges and of HTTP, as "get(url, seconds)".
    CallList calls;
};

class ScriptedPlatformBridge final : public DesktopPlatformBridge {
public:
    ScriptedPlatformBridge(NativeScript& script, Director& director, Mailbox& mailbox,
                           const std::string& folder)
        : DesktopPlatformBridge(director, mailbox, folder), script_(script) {}

    [[nodiscard]] bool isNetworkAvailable() const override { return script_.networkAvailable; }
    [[nodiscard]] std::string getChannel() const override { return script_.channel; }
    [[nodiscard]] std::string getPayChannel() const override { return script_.payChannel; }
    void buy(int productId) override;

private:
    void note(const std::string& call) override { script_.calls.push_back(call); }

    NativeScript& script_;
};

class ScriptedExchangeBridge final : public DesktopExchangeBridge {
public:
    ScriptedExchangeBridge(NativeScript& script, Resources& resources, Mailbox& mailbox,
                           const WallClock& clock, const std::string& folder)
        : DesktopExchangeBridge(resources, mailbox, clock, folder), script_(script) {}

private:
    [[nodiscard]] std::optional<std::string> onLineReply() override;
    [[nodiscard]] std::optional<std::string> codeReply(const std::string& code) override;

    NativeScript& script_;
};

class ScriptedCommunityBridge final : public DesktopCommunityBridge {
public:
    ScriptedCommunityBridge(NativeScript& script, Mailbox& mailbox, const std::string& folder)
        : DesktopCommunityBridge(mailbox, folder), script_(script) {}

    void login() override { script_.calls.emplace_back("login()"); }
    void updateName(const std::string& name) override;
    void getRankData(std::string_view board, int first, int count) override;
    void submitSocre(std::string_view board, int score) override;

private:
    [[nodiscard]] bool isReachable() const override { return script_.networkAvailable; }

    NativeScript& script_;
};

class ScriptedHttp final : public Http {
public:
    ScriptedHttp(NativeScript& script, Mailbox& mailbox)
        : script_(script), mailbox_(mailbox), real_(openHttp(mailbox)) {}

    void get(const std::string& url, double timeoutSeconds, Receiver receiver) override;

private:
    NativeScript& script_;
    Mailbox& mailbox_;
    std::unique_ptr<Http> real_;
};

/// Hears what is played. Sounds are named by their files, without the folder.
class RecordedAudio final : public SilentAudio {
public:
    struct Effect {
        enum class State { Playing, Paused, Stopped };

        std::string file;
        bool loops = false;
        float gain = 1;
        State state = State::Playing;
    };

    std::vector<Effect> effects;
    /// Empty while there is none.
    std::string music;
    float effectsVolume = 1;
    float musicVolume = 1;

    SoundHandle playEffect(const std::string& path, bool loop, float gain) override;
    void stopEffect(SoundHandle handle) override { change(handle, Effect::State::Stopped); }
    void pauseEffect(SoundHandle handle) override { change(handle, Effect::State::Paused); }
    void resumeEffect(SoundHandle handle) override { change(handle, Effect::State::Playing); }
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override { music.clear(); }
    void setMusicVolume(float volume) override { musicVolume = volume; }

private:
    void change(SoundHandle handle, Effect::State state);
};

} // namespace quillomo
