#pragma once

#include "app/data/RewardList.h"
#include "app/scenes/result/ResultPanel.h"

namespace quillomo {

struct LevelResult;
struct Payout;

/// Celebrates a won level.
class WinPanel : public ResultPanel {
public:
    WinPanel(Services& services, const LevelResult& result);

    /// Shows what has been granted already.
    void addRewards(const Payout& payout);
    /// Shows dropped items in the reward box, and grants them.
    void showGetProps(const RewardList& items);

private:
    /// `side` is -1 on the left and 1 on the right.
    void addLeapingPet(const std::string& pet, float side, double delay);
    void showStar(int count);
    void showLittleStar(Vec2 at);
    void addScoreBonus(double bonus);
    void addScore(int score);
    void showDoubling(Label& coinText, int coins, Vec2 badgePlace);
    /// Where the stamina flies: under a guide that speaks over the result, else where all rewards fly.
    [[nodiscard]] Node* flightLayer();

    Node* guideFlights_ = nullptr;
};

} // namespace quillomo
