/*
 * Runs a lucky draw on a ring of weighted cells and plans how long the light rests on each cell. A
 * draw goes through `start`, `finish` and `payOut` in that order: the first picks the cell, the
 * second turns it into an owed prize, the third hands it to the wallet. Which draws are used is
 * kept by the daily tasks, while the picked cell and the owed prizes live only in the object.
 */
#include "app/modules/tasks/LuckyDraw.h"

#include "app/data/DAO.h"
#include "app/modules/Services.h"
#include "app/modules/TableLoader.h"
#include "app/modules/Wallet.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/rules/Dice.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

constexpr int CLASS_RANGE = 1'000'000;
constexpr int CELL_RANGE = 100'000;

constexpr int LAPS = 4;
constexpr int STARTING_MOVES = 4;
constexpr int CREEPING_MOVES = 4;
constexpr double STARTING_HOLD = 0.3;
constexpr double RUNNING_HOLD = 0.08;
constexpr double SLOWING_HOLD = 0.23;
constexpr double CREEPING_HOLD = 0.43;
constexpr double TEASING_HOLD = 1.3;

// Tiers 30, 60 and 100 use rings 0, 1 and 2; an unknown tier falls back to ring 0.
const DrawRing& ringOf(Services& services, int tier) {
    const auto& tiers = DailyTasks::DRAW_TIERS;
    const auto* const found = std::ranges::find(tiers, tier);
    return services.tables.get<TaskTables>().activityReward.at(
        found == tiers.end() ? 0 : static_cast<std::size_t>(found - tiers.begin()));
}

} // namespace

int getRandomForWeight(const DrawRing& ring, Dice& dice) {
    std::map<int, std::vector<int>> cellsByWeight;
    for (int number = 1; const DrawCell& cell : ring)
        cellsByWeight[cell.weight].push_back(number++);
    // Each distinct weight is added once. For cells weighing 10, 10 and 30 the sum is 40: a rest
    // of 1 to 10 picks the first class and then either of its cells, and 11 to 40 picks the third
    // cell. The sum must be above 0.
    int sum = 0;
    for (const auto& [weight, cells] : cellsByWeight)
        sum += weight;

    auto chosen = cellsByWeight.begin();
    for (int rest = dice.myRandomRange(1, CLASS_RANGE) % sum + 1; rest > chosen->first; ++chosen)
        rest -= chosen->first;
    const std::vector<int>& cells = chosen->second;
    return cells[static_cast<std::size_t>(dice.myRandomRange(1, CELL_RANGE)) % cells.size()];
}

std::vector<double> planChase(int pickedCell, Dice& dice) {
    // Four to seven moves.
    const int slowing = 4 + dice.myRandomRange(1, 1000) % 4;
    // A teasing light waits on the cell before the prize, and then hops onto it.
    const int teases = dice.myRandomRange(1, 500) % 2;
    int moves = LAPS * DRAW_CELLS + slowing + teases;
    // Move 1 lights cell 1, so the number of moves must match the picked cell modulo the ring.
    // Both sides are reduced because the last cell leaves 0. At most one move short of a lap is
    // cut, so more than three laps remain.
    while (moves % DRAW_CELLS != pickedCell % DRAW_CELLS)
        --moves;

    // With 30 moves, 5 slowing and a tease, creeping starts at move 25: moves 20 to 24 slow down,
    // 25 to 28 creep, 29 waits for 1.3 and 30 hops on. Without a tease, the creeping lasts through
    // the final move.
    const int firstCreeping = moves - teases - CREEPING_MOVES;
    const auto holdOf = [&](int move) {
        if (move <= STARTING_MOVES)
            return STARTING_HOLD;
        if (move < firstCreeping)
            return move >= firstCreeping - slowing ? SLOWING_HOLD : RUNNING_HOLD;
        if (teases == 0 || move < moves - 1)
            return CREEPING_HOLD;
        return move == moves ? RUNNING_HOLD : TEASING_HOLD;
    };
    std::vector<double> holds;
    for (int move = 1; move <= moves; ++move)
        holds.push_back(holdOf(move));
    return holds;
}

LuckyDraw::LuckyDraw(Services& services, int tier)
    : services_(services), tier_(tier), ring_(ringOf(services, tier)) {}

LuckyDraw::Offer LuckyDraw::offer() const {
    const DailyTasks& daily = services_.tasks.daily();
    if (daily.activityPoints() < tier_)
        return Offer::TooFewPoints;
    if (!daily.freeDrawUsed(tier_).get(false))
        return Offer::Free;
    return daily.paidDrawUsed(tier_).get(false) ? Offer::Used : Offer::Paid;
}

std::optional<int> LuckyDraw::start() {
    const Offer offered = offer();
    // A picked cell means that a draw is still under way, so a second `start` takes nothing until
    // `finish` has run.
    if (pickedCell_ || (offered != Offer::Free && offered != Offer::Paid))
        return std::nullopt;
    const SaveTransaction together(services_.dao);
    if (offered == Offer::Paid) {
        // Too few diamonds leave before the draw is marked as used or a cell is picked. A paid
        // draw is marked here, a free one in `finish`.
        if (!services_.wallet.consumeDiamond(PRICE))
            return std::nullopt;
        services_.tasks.daily().paidDrawUsed(tier_).set(true);
    }
    services_.tasks.upDateTask({.type = TaskType::Raffle});
    pickedCell_ = getRandomForWeight(ring_, services_.dice);
    return pickedCell_;
}

void LuckyDraw::finish() {
    const std::optional<int> cell = std::exchange(pickedCell_, std::nullopt);
    if (!cell)
        return;
    services_.tasks.daily().freeDrawUsed(tier_).set(true);
    const RewardList& prize = ring_.at(static_cast<std::size_t>(*cell - 1)).prize.rewards;
    // Must be read before the insert: the flag of a prize survives only if nothing else was owed.
    owed_.single = owed_.empty() && prize.single;
    owed_.insert(owed_.end(), prize.begin(), prize.end());
}

RewardList LuckyDraw::payOut() {
    // Emptied before paying, so a second call pays nothing and returns an empty list.
    RewardList paid = std::exchange(owed_, {});
    if (!paid.empty())
        services_.wallet.setPropData(paid);
    return paid;
}

} // namespace quillomo
