#pragma once

#include <vector>

namespace quillomo {

struct Services;
struct StarRewardTier;

/// The series of rewards for the player's total of stars, claimed one tier at a time. It holds no state.
class StarRewards {
public:
    explicit StarRewards(Services& services) : services_(services) {}

    [[nodiscard]] int getAllStarNum() const;
    /// Null once all are claimed.
    [[nodiscard]] const StarRewardTier* nextTier() const;
    /// How many tiers are reached and not yet claimed.
    [[nodiscard]] int getRewardNum() const;
    /// The open and passed levels that have fewer than three stars.
    [[nodiscard]] std::vector<int> levelsLackingStars() const;

    /// Grants the next tier, if it is reached, and brings the map's button up to date.
    void claim() const;

private:
    Services& services_;
};

} // namespace quillomo
