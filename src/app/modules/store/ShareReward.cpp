/*
 * Shares the game and, when the share succeeds, pays a fixed diamond reward at most once per date,
 * with a message for each of the three outcomes.
 */
#include "app/modules/store/ShareReward.h"

#include "app/data/DAO.h"
#include "app/data/ItemId.h"
#include "app/modules/Navigation.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "app/modules/Statistics.h"
#include "app/modules/Wallet.h"
#include "base/DateText.h"

#include <string>
#include <utility>

namespace quillomo {

namespace {

constexpr Reward REWARD{ItemId::DIAMOND, 50};

/// False when the last reward was earned today, or on a day that the device has not reached.
bool grantOnceADay(Services& services) {
    const std::string today = dateText(services.clock.now());
    const SaveValue shareDay = services.dao["shareDay"];
    // Texts are compared, which matches date order only while `dateText` writes year, month and
    // day in that order at fixed width. With the 5th stored, the 4th and 5th are refused and the
    // 6th pays.
    if (shareDay.get("") >= today)
        return false;
    const SaveTransaction together(services.dao);
    services.wallet.setPropData({REWARD});
    shareDay.set(today);
    Statistics(services, AnalyticsKind::BonusCoin, {.coin = REWARD.count});
    return true;
}

} // namespace

void shareForReward(Services& services, std::function<void(Reward)> onRewarded) {
    const auto finish = [&services, onRewarded = std::move(onRewarded)](const ShareReply& reply) {
        if (!reply.isSuccess) {
            services.navigation.showTxt("分享失败！");
        } else if (grantOnceADay(services)) {
            onRewarded(REWARD);
            // The message spells out the 50 diamonds, so it has to change together with `REWARD`.
            services.navigation.showTxt("成功领取50个钻石！");
        } else {
            services.navigation.showTxt("钻石每天只能领取一次哦！");
        }
    };
    services.sdk.share({.content = "你们城里“鸟”真会玩！", .onFinished = finish});
}

} // namespace quillomo
