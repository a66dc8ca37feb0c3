/*
 * Settles a finished game by reporting it to the tasks, updating the records and granting coins,
 * all within one save transaction per game. In `settleWin` the order matters: the three-star
 * reward depends on the stars saved before this game, so it is worked out before `recordStars`
 * overwrites them. `randomDropProps` stands apart: it only turns a table row and dice draws into a
 * list, and grants nothing itself.
 */
#include "app/modules/Settlement.h"

#include "app/data/ItemId.h"
#include "app/data/LevelTables.h"
#include "app/data/MapTables.h"
#include "app/data/SaveViews.h"
#include "app/modules/BestScore.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/modules/Statistics.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "app/modules/tasks/TaskManage.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/rules/Dice.h"
#include "app/rules/level/LevelResult.h"
#include "base/Numbers.h"

#include <algorithm>
#include <tuple>

namespace quillomo {
namespace {

constexpr int ALL_STARS = 3;
constexpr double POINTS_PER_COIN = 250;
constexpr int WHOLE_CHANCE = 10000;
/// A drop with a lower id is coins.
constexpr int FIRST_DROPPED_ITEM = 10;

// Only the last level of a chapter can have a gate, and a chapter without a gate row is open. The
// star total must exceed the row's number: at a gate of 30, 30 stars keep it shut and 31 open it.
bool isGateShutAfter(Services& services, int level) {
    if (level % LEVELS_PER_CHAPTER != 0)
        return false;
    const auto& gates = services.tables.get<MapTables>().starNum;
    const auto gate = gates.find(chapterOf(level));
    return gate != gates.end() && SectionSave(services.dao).getAllStarNum() <= gate->second.star;
}

void recordStars(Services& services, int level, int stars) {
    const SectionSave section(services.dao);
    const int before = section.at(level);
    // A locked level records nothing, and a replay can only raise the stars.
    if (before == SectionSave::LOCKED || stars <= before)
        return;
    section.set(level, stars);
    // Only the first win, which finds the level merely open, tries to open the next one. The
    // `isPassed` test keeps stars already won there from being overwritten. The gate is asked
    // after this level's stars are set, so that they can count towards it.
    if (before == SectionSave::OPEN && !section.isPassed(level + 1) && !isGateShutAfter(services, level))
        section.set(level + 1, SectionSave::OPEN);
}

void grantCoins(Services& services, int coins) {
    const RewardList reward{{ItemId::COIN, coins}};
    services.wallet.setPropData(reward);
    // A payout of 0 still passes through the wallet but is not reported as a reward.
    if (coins > 0)
        reportRewards(services, reward);
}

} // namespace

Payout settleWin(Services& services, const LevelResult& result) {
    const SaveTransaction together(services.dao);
    services.achievements.updateData({.level = result.lv, .star = result.starCount});
    services.tasks.upDateTask({.type = TaskType::PassLevel, .value = result.lv});
    services.tasks.upDateTask({.type = TaskType::PassNum});
    const PropsFallRow& row = services.tables.get<LevelTables>().props_fall.at(result.lv);
    Payout payout{.petCoinBonus = services.pets.totalBonus(PetBonus::Coins),
                  .isDoubled = services.online.getIsDoubleBonus()};
    const double factor = 1 + payout.petCoinBonus;
    double coins = row.level_drop * factor;
    // Compares with the stars of earlier games, so a second three-star win pays only the level
    // drop.
    if (result.starCount == ALL_STARS && SectionSave(services.dao).at(result.lv) != ALL_STARS) {
        payout.stamina = row.ap;
        ResourceSave(services.dao).addAp(row.ap);
        coins += row.coin * factor;
    }
    recordStars(services, result.lv, result.starCount);
    // With `level_drop` 100, `coin` 50 and a pet bonus of 0.1, a first three-star win makes 110 +
    // 55 = 165, or 330 when doubled. Rounding comes before doubling, so a doubled payout is always
    // even: 110.5 becomes 111, then 222.
    payout.coins = roundHalfUp(coins) * (payout.isDoubled ? 2 : 1);
    grantCoins(services, payout.coins);
    return payout;
}

Payout settleExtreme(Services& services, const LevelResult& result) {
    const SaveTransaction together(services.dao);
    BestScore(services).record(result.score);
    services.tasks.upDateTask({.type = TaskType::TopScoreNum, .key = 0});
    // A score of 0 leaves the flag as it was.
    if (result.score > 0)
        services.dao.save("ExtremeOpen", true);
    const double bonus = services.pets.totalBonus(PetBonus::Coins);
    // Rounded twice: a score of 625 gives 2.5, rounded to 3; with 10 collected coins that is 13,
    // and a bonus of 0.5 makes 19.5, paid as 20.
    const int coins = roundHalfUp((roundHalfUp(result.score / POINTS_PER_COIN) + result.coin) * (1 + bonus));
    grantCoins(services, coins);
    return {.coins = coins, .petCoinBonus = bonus};
}

RewardList randomDropProps(const PropsFallRow& row, Dice& dice) {
    RewardList drops;
    // The three lists run in parallel; the shortest sets the limit, so an uneven row is not read
    // past an end.
    const std::size_t kinds = std::min({row.chance.size(), row.prop_id.size(), row.prop_count.size()});
    // The first draw is thrown away.
    if (row.output > 0)
        std::ignore = dice.myRandomRange(1, WHOLE_CHANCE);
    for (int drop = 0; drop < row.output; ++drop) {
        int draw = dice.myRandomRange(1, WHOLE_CHANCE);
        std::size_t kind = 0;
        // Walks through the chances, taking each off the draw until the rest falls below one. With
        // chances 3000 and 2000, a draw of 3500 leaves 500 and picks the second kind; 6000 leaves
        // 1000 after both and picks none.
        for (; kind < kinds && draw >= row.chance[kind]; ++kind)
            draw -= row.chance[kind];
        // An id of 0 in the row also means no drop, so it can take up a share of the chances.
        const int id = kind < kinds ? row.prop_id[kind] : 0;
        if (id != 0)
            drops.push_back({id < FIRST_DROPPED_ITEM ? ItemId::COIN : id, row.prop_count[kind]});
    }
    return drops;
}

} // namespace quillomo
