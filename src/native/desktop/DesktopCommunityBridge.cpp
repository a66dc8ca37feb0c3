/*
 * Serves the leaderboard from a local JSON file, with players_ as its copy in memory. Each request
 * does its work at once, but its reply travels through the mailbox to the receiver. Changes are
 * made to a copy of the players, which replaces players_ only once store has written it, so a
 * failed write alters nothing in memory.
 */
#include "native/desktop/DesktopCommunityBridge.h"

#include "base/CallIfSet.h"
#include "base/JsonValues.h"
#include "native/desktop/StoredRecord.h"
#include "platform/io/Mailbox.h"

#include <algorithm>

namespace quillomo {
namespace {

using nlohmann::json;
using Kind = CommunityReply::Kind;

constexpr const char* SUPPLIED_NAME = "我#1";

std::string_view withoutAvatar(std::string_view name) {
    // The last "#" counts, so "a#b#2" gives "a#b"; a name without one stays whole.
    return name.substr(0, name.rfind('#'));
}

} // namespace

DesktopCommunityBridge::DesktopCommunityBridge(Mailbox& mailbox, const std::string& writableFolder)
    : mailbox_(mailbox), path_(writableFolder + "/community.json") {
    const json record = loadRecord(path_);
    for (const json& player : jsonMember(record, "players"))
        players_.push_back(
            {jsonField<std::string>(player, "name").value_or(""), jsonField<int>(player, "best")});
    // The other methods call back() unchecked and need this nameless player on a first start.
    if (players_.empty())
        players_.emplace_back();
}

void DesktopCommunityBridge::updateName(const std::string& name) {
    const auto hasThatName = [&name](const Player& player) {
        return withoutAvatar(player.name) == withoutAvatar(name);
    };
    // The search leaves out the last player, who may keep the name and change the avatar.
    const bool isFree =
        !withoutAvatar(name).empty() && std::none_of(players_.begin(), players_.end() - 1, hasThatName);

    auto players = players_;
    // From "Ann#1", "Ann#3" only changes the avatar and keeps the best score, while "Bob#1" starts
    // a new player without one. A nameless player is named in place.
    if (!isUsePlatformName() && !hasThatName(players.back()))
        players.emplace_back();
    players.back().name = name;
    answer({.ok = isReachable() && isFree && store(std::move(players)), .kind = Kind::SetName});
}

void DesktopCommunityBridge::submitSocre(std::string_view board, int score) {
    auto players = players_;
    // The first score stands as it is, even below zero; later ones can only raise it.
    players.back().best = std::max(score, players.back().best.value_or(score));
    answer(
        {.ok = isReachable() && board == LEADERBOARD_ID && store(std::move(players)), .kind = Kind::Score});
}

void DesktopCommunityBridge::getRankData(std::string_view board, int first, int count) {
    if (!isReachable() || board != LEADERBOARD_ID) {
        answer({.ok = false, .kind = Kind::Rank});
        answer({.ok = false, .kind = Kind::Role});
        return;
    }
    answer({.ok = true, .kind = Kind::Rank, .list = page(first, count)});
    answer({.ok = true, .kind = Kind::Role, .list = {entryOf(players_.back())}});
}

RankEntry DesktopCommunityBridge::entryOf(const Player& player) const {
    // Of two equal scores the earlier player's is ahead, and any score is ahead of none.
    const auto ahead = std::ranges::count_if(players_, [&player](const Player& other) {
        // An empty best compares lower than any number. Bests of 50, 80 and 50 rank 2, 1 and 3.
        // Equal scores are told apart by address, so `player` must be an element of players_, not
        // a copy.
        return other.best && (other.best > player.best || (other.best == player.best && &other < &player));
    });
    return {.rank = static_cast<int>(ahead) + 1,
            .name = player.name.empty() ? SUPPLIED_NAME : player.name,
            .score = player.best.value_or(0)};
}

RankList DesktopCommunityBridge::page(int first, int count) const {
    RankList entries;
    for (const Player& player : players_) {
        RankEntry entry = entryOf(player);
        // With first 10 and count 10 this takes ranks 11 to 20. Players without a score stay out,
        // though entryOf gives them a rank.
        if (player.best && entry.rank > first && entry.rank <= first + count)
            entries.push_back(std::move(entry));
    }
    std::ranges::sort(entries, {}, &RankEntry::rank);
    return entries;
}

bool DesktopCommunityBridge::store(std::vector<Player> players) {
    json list = json::array();
    for (const Player& player : players)
        list.push_back({{"name", player.name}, {"best", player.best ? json(*player.best) : json()}});
    if (!storeRecord(path_, {{"players", list}}))
        return false;
    players_ = std::move(players);
    return true;
}

void DesktopCommunityBridge::answer(CommunityReply reply) {
    // The receiver is read at delivery, so one registered after the request still gets the reply;
    // the bridge must live until then.
    mailbox_.post([this, reply = std::move(reply)] { callIfSet(receiver_, reply); });
}

} // namespace quillomo
