/*
 * Stands in for the native layer, giving the answers a test has scripted and recording what was
 * asked. Where the script sets no answer, the bridges and HTTP pass the request on to the real
 * implementation. The audio recorder keeps a list of effects, and a sound's handle is its place in
 * that list.
 */
#include "support/ScriptedNative.h"

#include "platform/io/Mailbox.h"

#include <fmt/core.h>

namespace quillomo {
namespace {

std::string fileName(const std::string& path) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is kept.
    return path.substr(path.rfind('/') + 1);
}

} // namespace

void ScriptedPlatformBridge::buy(int productId) {
    // A refused purchase does not reach the base class, so its call is noted here.
    if (!script_.refusePurchases)
        return DesktopPlatformBridge::buy(productId);
    note(fmt::format("buy({})", productId));
    answerPurchase(productId, false);
}

std::optional<std::string> ScriptedExchangeBridge::onLineReply() {
    // Recorded before the network is looked at, so failed attempts are in the list too.
    script_.calls.emplace_back("createSendOnLine()");
    if (!script_.networkAvailable)
        return std::nullopt;
    return script_.onLineReply ? script_.onLineReply : DesktopExchangeBridge::onLineReply();
}

std::optional<std::string> ScriptedExchangeBridge::codeReply(const std::string& code) {
    script_.calls.push_back(fmt::format("createSendCodeKey({})", code));
    if (!script_.networkAvailable)
        return std::nullopt;
    return script_.codeReply ? script_.codeReply : DesktopExchangeBridge::codeReply(code);
}

void ScriptedCommunityBridge::updateName(const std::string& name) {
    script_.calls.push_back(fmt::format("updateName({})", name));
    DesktopCommunityBridge::updateName(name);
}

void ScriptedCommunityBridge::getRankData(std::string_view board, int first, int count) {
    script_.calls.push_back(fmt::format("getRankData({}, {}, {})", board, first, count));
    DesktopCommunityBridge::getRankData(board, first, count);
}

void ScriptedCommunityBridge::submitSocre(std::string_view board, int score) {
    script_.calls.push_back(fmt::format("submitSocre({}, {})", board, score));
    DesktopCommunityBridge::submitSocre(board, score);
}

void ScriptedHttp::get(const std::string& url, double timeoutSeconds, Receiver receiver) {
    script_.calls.push_back(fmt::format("get({}, {})", url, timeoutSeconds));
    // Posted rather than called, so the receiver does not run inside get(). The reply is copied
    // now, and a later change of the script does not touch it.
    if (script_.httpReply)
        mailbox_.post([receiver = std::move(receiver), reply = *script_.httpReply] { receiver(reply); });
    else
        real_->get(url, timeoutSeconds, std::move(receiver));
}

SoundHandle RecordedAudio::playEffect(const std::string& path, bool loop, float gain) {
    effects.push_back({.file = fileName(path), .loops = loop, .gain = gain});
    // Handles start at 1: the first effect gets 1 and lies at index 0.
    return static_cast<SoundHandle>(effects.size());
}

void RecordedAudio::stopAllEffects() {
    for (Effect& effect : effects)
        effect.state = Effect::State::Stopped;
}

void RecordedAudio::playMusic(const std::string& path, bool /*loop*/) {
    music = fileName(path);
}

void RecordedAudio::change(SoundHandle handle, Effect::State state) {
    // Handle 0 wraps to the largest index and fails the size test, so it is ignored. A stopped
    // effect stays stopped, even if it is resumed.
    const auto index = static_cast<std::size_t>(handle) - 1;
    if (index < effects.size() && effects[index].state != Effect::State::Stopped)
        effects[index].state = state;
}

} // namespace quillomo
