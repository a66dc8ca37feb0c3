/*
 * Decides what taps on the hub buttons lead to: a dialog, another screen, or a short message that
 * says what is missing. The two maps differ through profile_. Activities and the older map's task
 * board pass through passOnlineGate(), while the leaderboard and the extreme mode may first send a
 * waiting score through submitPendingScore(). Answers that can come late are wrapped in
 * whileAlive() with the map.
 */
#include "app/scenes/map/hub/HubActions.h"

#include "app/data/LevelTables.h"
#include "app/data/SaveViews.h"
#include "app/modules/BestScore.h"
#include "app/modules/GameName.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/Navigation.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "app/modules/WhileAlive.h"
#include "app/scenes/map/MapLayout.h"
#include "app/scenes/map/hub/HubFacts.h"
#include "app/ui/Messages.h"
#include "app/ui/myTool.h"
#include "native/CommunityBridge.h"
#include "native/PlatformBridge.h"

#include <string>
#include <string_view>

namespace quillomo {

namespace {

/// Reads true until the extreme-mode button has offered the nickname dialog.
constexpr std::string_view NAME_OFFER_KEY = "SecondOpen";
constexpr const char* NO_NETWORK = "需要网络连接";

} // namespace

bool HubActions::isPetLevelPassed() const {
    return SectionSave(services_.dao).isPassed(profile_.petLevel);
}

bool HubActions::isOnline() const {
    return services_.platformBridge.isNetworkAvailable();
}

void HubActions::tapService() {
    if (profile_.isOlder()) {
        passOnlineGate([this] { services_.navigation.showTaskBoard(map_); });
        return;
    }
    services_.sdk.readUMMessage();
    services_.platformBridge.feedback();
}

void HubActions::tapLeaderboard() {
    const auto openRank = whileAlive(map_, [this] { services_.navigation.showRank(map_); });
    if (!limitMode(services_.dao).get(false)) {
        showTxt(services_, "解锁极限模式后开启");
    } else if (services_.communityBridge.isUsePlatformName()) {
        services_.navigation.showCreateName(map_, mapDepths::DIALOG, openRank);
    } else {
        // submitPendingScore() has already told the player of a failure, so here the leaderboard
        // just stays shut.
        submitPendingScore([openRank](bool ok) {
            if (ok)
                openRank();
        });
    }
}

void HubActions::tapNovicePack() {
    if (isPetLevelPassed())
        services_.navigation.showNovicePack(map_);
    else
        tellUnlockLevel(profile_.petLevel);
}

void HubActions::tapSignIn() {
    const auto open = whileAlive(map_, [this] { services_.navigation.showSignIn(map_); });
    if (!isOnline())
        showTxt(services_, NO_NETWORK);
    else if (profile_.isOlder())
        open();
    else
        services_.online.getServerRealTime(open);
}

void HubActions::tapPets() {
    // The level is checked before the ownership, so the player hears first of what has to be
    // reached first.
    if (!isPetLevelPassed())
        tellUnlockLevel(profile_.petLevel);
    else if (!hubFacts::ownsPet(services_))
        showTxt(services_, "当前没拥有宠物");
    else
        services_.navigation.openPets();
}

void HubActions::tapActivity() {
    passOnlineGate([this] { services_.navigation.openActivityCenter(); });
}

void HubActions::tapClosedExtremeMode() {
    tellUnlockLevel(profile_.extremeLevel);
}

void HubActions::tapExtremeMode() {
    playControlSound(services_, sounds::CLICK);
    if (!wantsNickname()) {
        // The result is ignored, so a failed submission does not keep the player out of the
        // extreme mode. The nickname path below sends no score.
        submitPendingScore([this](bool) { enterExtremeMode(); });
        return;
    }
    // Saved before the dialog opens, so the older map makes the offer once, even if no name is
    // entered.
    services_.dao.save(NAME_OFFER_KEY, false);
    services_.navigation.showCreateName(map_, mapDepths::TOP_DIALOG,
                                        whileAlive(map_, [this] { enterExtremeMode(); }));
}

void HubActions::enterExtremeMode() {
    services_.guide.setCheckPoint(EXTREME_LEVEL);
    services_.navigation.showExtremeReady(map_);
}

void HubActions::tellUnlockLevel(int level) {
    showTxt(services_, "通过第" + std::to_string(level) + "关开启");
}

// A saved name ends the offers on both maps. Without one, the older map goes by NAME_OFFER_KEY,
// whereas the newer one ignores that key and asks at each tap while it is online and isPhone()
// holds.
bool HubActions::wantsNickname() const {
    if (services_.dao.has(GAME_NAME_KEY))
        return false;
    return profile_.isOlder() ? services_.dao.RGET(NAME_OFFER_KEY, true)
                              : isOnline() && services_.sdk.isPhone();
}

// `done(true)` means that nothing stands in the way, not that a score was sent: it also comes, at
// once, when no score is pending or isPhone() is false. Otherwise `done` waits for the answer and
// runs after the overlay has been removed.
void HubActions::submitPendingScore(const std::function<void(bool)>& done) {
    const BestScore best(services_);
    if (!best.isPending() || !services_.sdk.isPhone()) {
        done(true);
        return;
    }
    const auto report = whileAlive(
        map_, [this, done, overlay = showLoading(services_, "正在提交分数", &map_).display](bool ok) {
            overlay.remove();
            if (!ok)
                showTxt(services_, "网络连接失败");
            done(ok);
        });
    best.submitPending(report);
}

// Offline, the player gets a message. If the activity centre is already known, `action` runs at
// once; if not, a request goes out, and its success runs `action` without asking
// hasActivityCenter() again. On Windows no request is made and the tap has no effect.
void HubActions::passOnlineGate(const Callback& action) {
    if (!isOnline()) {
        showTxt(services_, NO_NETWORK);
    } else if (services_.online.hasActivityCenter()) {
        action();
    } else if (services_.settings.platform != PlatformName::Windows) {
        const NodeRef<> overlay = showLoading(services_, "网络连接中...", &map_).display;
        services_.online.request(whileAlive(map_, [this, action, overlay](bool ok) {
            overlay.remove();
            if (ok)
                action();
            else
                showTxt(services_, "网络超时");
        }));
    }
}

} // namespace quillomo
