#pragma once

#include <functional>

namespace quillomo {

struct Services;

/// The player's best score in the extreme mode, and its way to and from the leaderboard.
class BestScore {
public:
    explicit BestScore(Services& services) : services_(services) {}

    [[nodiscard]] int value() const;
    /// Keeps the score if it is better, and reports the best to the achievements.
    void record(int score) const;
    /// Sends the best. A refusal leaves it pending, whatever has become of the screen that asked.
    void submit(std::function<void(bool stored)> receiver = {}) const;
    /// The map sends a pending score again before it opens the leaderboard.
    void leavePending() const;
    [[nodiscard]] bool isPending() const;
    /// Sends the pending score again. It stays pending until the leaderboard has stored it.
    void submitPending(std::function<void(bool stored)> receiver) const;
    /// Gives the better of the two scores to the side that lacks it.
    void rankUpData(int boardScore) const;

private:
    Services& services_;
};

} // namespace quillomo
