#pragma once

#include "app/rules/field/WinBombs.h"
#include "platform/Geometry.h"
#include "platform/scene/Task.h"

#include <vector>

namespace quillomo {

class FieldActions;
class LevelEnd;
class ProducedBombs;
struct PlayContext;

/// The end of a won level: the banner, meteors that turn what is left of the limit into bombs, the blast of
/// all bombs, the stars, an aerolite for each star, and the result.
class RewardSequence {
public:
    /// `onRewardTime` is called when the banner stands.
    RewardSequence(PlayContext& play, ProducedBombs& bombs, FieldActions& actions, LevelEnd& levelEnd,
                   Callback onRewardTime);

    void setWinRemainStep(int steps) { nWinRemainStep_ = steps; }

    /// Orders the banner, to be shown once `releaseBanner` has been called.
    void orderBanner();
    [[nodiscard]] bool isBannerOrdered() const { return nWaitingShowGamePass_ != BannerWait::NotOrdered; }
    void releaseBanner() { nWaitingShowGamePass_ = BannerWait::Released; }
    /// Orders the banner to be shown as soon as no produced bomb waits.
    void orderReleasedBanner();

    /// Goes on after the passes of the bombs or of an aerolite.
    void passesOver();
    void winAeroliteBehavior();

private:
    enum class BannerWait { NotOrdered, ForLastRaise, Released };

    void defineOrders();
    void showGamePass();
    void executeWinProduceBomb();
    void playMeteorAni(const std::vector<MeteorTarget>& targets);
    void winBombExplosionBehavior();
    void orderStars();
    void winStarMoveBehavior();
    void blastNextAerolite();
    void callfunAfterWinAeroliteAni();

    PlayContext& play_;
    ProducedBombs& bombs_;
    FieldActions& actions_;
    LevelEnd& levelEnd_;
    Callback onRewardTime_;
    Node& sprAeroliteNode_;
    BannerWait nWaitingShowGamePass_ = BannerWait::NotOrdered;
    int nWinRemainStep_ = 0;
    /// Where each earned star has flown to.
    std::vector<Vec2> tbAeroliteLandingPos_;
    std::size_t aerolitesBlasted_ = 0;
    bool bCanNextAeroliteFall_ = false;
    TaskHandle aerolitePoller_;
};

} // namespace quillomo
