#pragma once

namespace quillomo {

/// Counts the result screens of this run. Every second win and every third loss shows an advert at once;
/// otherwise the map does, when the player returns to it.
class AdRhythm {
public:
    // Both answer whether an advert is due.
    [[nodiscard]] bool countWin() { return ++win_ % WINS_PER_AD == 0; }
    [[nodiscard]] bool countLoss() { return ++faile_ % LOSSES_PER_AD == 0; }

    [[nodiscard]] bool isDueOnMap() const {
        return (win_ == 0 || win_ % WINS_PER_AD != 0) && (faile_ == 0 || faile_ % LOSSES_PER_AD != 0);
    }

private:
    static constexpr int WINS_PER_AD = 2;
    static constexpr int LOSSES_PER_AD = 3;

    int win_ = 0;
    int faile_ = 0;
};

} // namespace quillomo
