#pragma once

#include "app/rules/level/LevelResult.h"
#include "app/scenes/result/ResultPanel.h"

namespace quillomo {

struct Payout;

/// The settlement of an extreme game. It only shows what has been granted already.
class ExtremePanel : public ResultPanel {
public:
    ExtremePanel(Services& services, const LevelResult& result, const Payout& payout,
                 Callback showScoreDetail);
};

/// Tells where the points of an extreme game came from, and offers to share the score.
class ScoreDetailPanel : public ResultPanel {
public:
    ScoreDetailPanel(Services& services, const LevelResult& result, Callback onReturn);

private:
    void addBreakdown(const ScoreDetail& detail);
    void share(int score);
};

} // namespace quillomo
