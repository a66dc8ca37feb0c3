#pragma once

#include "native/CommunityBridge.h"

#include <optional>

namespace quillomo {

class Mailbox;

/// One leaderboard, kept in the writable folder, of the best scores made there. The first accepted name goes
/// to the player who has played so far; each further one, as after the save was deleted, is a new player's.
class DesktopCommunityBridge : public CommunityBridge {
public:
    DesktopCommunityBridge(Mailbox& mailbox, const std::string& writableFolder);

    void onRankBackFunc(Receiver receiver) override { receiver_ = std::move(receiver); }

    void login() override {}
    [[nodiscard]] bool isUsePlatformName() const override { return players_.back().name.empty(); }
    /// Refuses an empty name and that of an earlier player.
    void updateName(const std::string& name) override;
    void getRankData(std::string_view board, int first, int count) override;
    void submitSocre(std::string_view board, int score) override;

protected:
    /// False makes every request fail.
    [[nodiscard]] virtual bool isReachable() const { return true; }

private:
    struct Player {
        std::string name;
        std::optional<int> best;
    };

    [[nodiscard]] RankEntry entryOf(const Player& player) const;
    [[nodiscard]] RankList page(int first, int count) const;
    [[nodiscard]] bool store(std::vector<Player> players);
    void answer(CommunityReply reply);

    Mailbox& mailbox_;
    std::string path_;
    /// Never empty; the present player is last.
    std::vector<Player> players_;
    Receiver receiver_;
};

} // namespace quillomo
