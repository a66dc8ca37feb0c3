#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

/// The leaderboard of the extreme mode.
constexpr std::string_view LEADERBOARD_ID = "1002";

struct RankEntry {
    int rank = 0; ///< 1 is the best.
    /// The name, "#" and the number of the avatar.
    std::string name;
    int score = 0;

    bool operator==(const RankEntry&) const = default;
};

using RankList = std::vector<RankEntry>;

struct CommunityReply {
    /// `Rank` brings a page, which is empty past the end; `Role`, the player's own entry.
    enum class Kind { Rank, Role, SetName, Score };

    bool ok = false;
    Kind kind = Kind::Rank;
    RankList list;
};

/// The leaderboard and the players' names. Every request but `login` is answered in a later frame.
class CommunityBridge {
public:
    using Receiver = std::function<void(const CommunityReply&)>;

    virtual ~CommunityBridge() = default;

    /// The one registration; `KTPlayManage` holds it.
    virtual void onRankBackFunc(Receiver receiver) = 0;

    virtual void login() = 0;
    /// True while the player goes by a name that the service supplied.
    [[nodiscard]] virtual bool isUsePlatformName() const = 0;
    virtual void updateName(const std::string& name) = 0;
    /// Answered with a `Rank` and a `Role` reply; `first` counts from 0.
    virtual void getRankData(std::string_view board, int first, int count) = 0;
    virtual void submitSocre(std::string_view board, int score) = 0;
};

} // namespace quillomo
