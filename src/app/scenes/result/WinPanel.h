#pragma once

#include "app/scenes/result/ResultPanel.h"

namespace quillomo {

struct LevelResult;
struct Payout;

/// Celebrates a won level. It only shows what has been granted already.
class WinPanel : public ResultPanel {
public:
    WinPanel(Services& services, const LevelResult& result, const Payout& payout);

private:
    /// `side` is -1 on the left and 1 on the right.
    void addLeapingPet(const std::string& pet, float side, double delay);
    void showStar(int count);
    void showLittleStar(Vec2 at);
    void addScoreBonus(double bonus);
    void addScore(int score);
    void addRewards(const Payout& payout);
    void showDoubling(Label& coinText, int coins, Vec2 badgePlace);
};

} // namespace quillomo
