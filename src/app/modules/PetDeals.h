#pragma once

#include "app/data/PetTables.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the pet screens decide. Pets are paid for past the wallet, so that no coin total or task moves.

namespace quillomo {

struct PetEntry;
struct Services;

// Buying.

/// How a pet that is not owned can be had.
[[nodiscard]] std::string petLockText(Services& services, const PetRow& pet);

/// Buys the pet at this index of the list, or tells the player why not.
[[nodiscard]] bool buyPet(Services& services, int index);

// Growing.

enum class LevelUpResult { Raised, TooPoor, AtTop };

/// One attempt to raise the pet at this index by a level. Too little money opens the shortage dialog.
/// `celebrate` is told of a raise as soon as it is saved, before the tasks, the tutorial and the
/// achievements hear of the attempt.
[[nodiscard]] LevelUpResult levelUpPet(Services& services, int index,
                                       const std::function<void(const PetEntry&)>& celebrate = {});

struct SkillNews {
    std::string text;
    /// In seconds.
    int delay = 0;
};

/// Tells of the skills that the pet gains on reaching this level.
[[nodiscard]] std::vector<SkillNews> unlockedSkillNews(Services& services, int petId, int level);

/// The diamonds for the highest of the four total bonuses. The tiers are claimed in order.
class PetRewards {
public:
    explicit PetRewards(Services& services) : services_(services) {}

    /// The highest total, in hundredths of a percent.
    [[nodiscard]] int getTopValue() const;
    /// How many of the tiers left are reached.
    [[nodiscard]] int getRewardCount() const;

    /// Nothing once all are claimed.
    [[nodiscard]] std::optional<PetRewardRow> nextTier() const;
    [[nodiscard]] bool isReached(const PetRewardRow& tier) const;
    /// Pays the next tier, if it is reached.
    [[nodiscard]] bool claim();

private:
    [[nodiscard]] std::vector<PetRewardRow> tiersLeft() const;

    Services& services_;
};

} // namespace quillomo
