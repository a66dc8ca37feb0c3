/*
 * Picks one of three panels from the result's status, settles what was won, and wires the panel's
 * buttons to the ways out. The constructor runs the chosen branch to its end, and panel_ must be
 * set there before a foot button is added. Going back and going on end in leave(), while a replay
 * first lays a ready screen over this layer and comes to leave() only if that screen is closed.
 */
#include "app/scenes/result/GameOverLayer.h"

#include "app/data/SaveViews.h"
#include "app/modules/BestScore.h"
#include "app/modules/GuideChains.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/LevelSession.h"
#include "app/modules/Services.h"
#include "app/modules/Settlement.h"
#include "app/modules/SoundManage.h"
#include "app/scenes/prelevel/ExtremeReady.h"
#include "app/scenes/prelevel/ReadyScene.h"
#include "app/scenes/result/ExtremePanel.h"
#include "app/scenes/result/FailPanel.h"
#include "app/scenes/result/WinPanel.h"
#include "app/ui/UIUtils.h"
#include "native/PlatformBridge.h"

#include <utility>

namespace quillomo {
namespace {

constexpr int WIN_JINGLE = 1005;
constexpr int LOSS_JINGLE = 1006;
constexpr int RATING_LEVEL = 11;
constexpr const char* RATING_ASKED_KEY = "isComment";
constexpr double SUBMISSION_PATIENCE = 10;
constexpr double MAP_MUSIC_DELAY = 1.5;
constexpr int OVERLAY_DEPTH = 10;

} // namespace

// The save is read here, before settleWin runs, so wasUnpassed_ tells how the level stood before
// this win. It is initialised from result_, which must stay declared ahead of it.
GameOverLayer::GameOverLayer(Services& services, LevelResult result)
    : ModalLayer(services), services_(services), result_(std::move(result)),
      wasUnpassed_(SectionSave(services.dao).at(result_.lv) == SectionSave::OPEN) {
    const bool isLost = result_.status == LevelStatus::Failed;
    services.sound.stopMusic();
    sound_ = services.sound.play(isLost ? LOSS_JINGLE : WIN_JINGLE);
    services.sdk.level(isLost ? LevelEvent::Fail : LevelEvent::Finish, result_.lv);
    if (isLost)
        showLoss();
    else if (result_.status == LevelStatus::Won)
        showWin();
    else
        showSettlement();
}

void GameOverLayer::showLoss() {
    panel_ = &add<FailPanel>(services_, result_.lv);
    addReturnButton();
    panel_->addOnwardButton(
        "重玩", [this] { replay(); }, ResultPanel::SPREAD_CAPTION);
    if (services_.level.adRhythm().countLoss())
        services_.sdk.showInterstitialAd();
}

void GameOverLayer::showWin() {
    auto& panel = add<WinPanel>(services_, result_);
    panel_ = &panel;
    // The guide is handed the return button, so the button has to exist before the rewards are
    // added.
    guideChains::levelWon(services_, *this, addReturnButton());
    panel.addRewards(settleWin(services_, result_));
    panel_->addOnwardButton("下一关", [this] { goToNextLevel(); });
    askForRatingOrAdvertise();
}

void GameOverLayer::showSettlement() {
    // The payout is settled while the arguments are evaluated, so the panel shows a finished
    // result.
    panel_ = &add<ExtremePanel>(services_, result_, settleExtreme(services_, result_),
                                [this] { showScoreDetail(); });
    addReturnButton();
    panel_->addOnwardButton("再来一次", [this] { replay(); });
    if (services_.sdk.isPhone())
        submitBestScore();
    services_.sdk.showInterstitialAd();
}

Button& GameOverLayer::addReturnButton() {
    Button& button = panel_->addReturnButton([this] { goBack(); });
    // A tap in the first 0.3 seconds does nothing. The timer belongs to the button and so cannot
    // outlive it.
    button.setEnabled(false);
    button.after(0.3, [&button] { button.setEnabled(true); });
    return button;
}

void GameOverLayer::askForRatingOrAdvertise() {
    if (result_.lv == RATING_LEVEL && !services_.dao.RGET(RATING_ASKED_KEY, false)) {
        // Saved before the dialog opens, so the question comes once whatever the answer. On that
        // win countWin is not called and no advertisement is shown from here.
        services_.dao.save(RATING_ASKED_KEY, true);
        services_.platformBridge.comment({.title = "求评价！",
                                          .text = "程序猿哥哥说了，给个评价，下次一定做得更好！ ",
                                          .accept = "评价并不再显示",
                                          .refuse = "残忍拒绝"});
    } else if (services_.level.adRhythm().countWin()) {
        services_.sdk.showInterstitialAd();
    }
}

void GameOverLayer::submitBestScore() {
    const NodeRef<> overlay = showLoading(services_, "正在提交分数", this).display;
    // Called by the reply or by the timeout, whichever is first; the second finds the overlay gone
    // and does nothing. It captures the services and not this layer, which may have been left by
    // then.
    const auto finish = [&services = services_, overlay](bool stored) {
        if (!overlay)
            return;
        overlay.remove();
        showTxt(services, stored ? "提交成功" : "提交失败");
    };
    const BestScore best(services_);
    // Set before submit, because an immediate answer would already have removed the overlay. The
    // timer sits on the overlay, so a reply in time also cancels leavePending.
    overlay->after(SUBMISSION_PATIENCE, [best, finish] {
        best.leavePending();
        finish(false);
    });
    best.submit(finish);
}

void GameOverLayer::showScoreDetail() {
    panel_->setVisible(false);
    Node& page = addAt(OVERLAY_DEPTH);
    // The panel is only hidden, so it can be shown again. Removing the page must be the last step,
    // since it takes away the panel whose callback is running.
    page.add<ScoreDetailPanel>(services_, result_, [this, &page] {
        panel_->setVisible(true);
        page.removeFromParent();
    });
}

void GameOverLayer::goBack() {
    // showNext needs a win on a level that was still open: winning a passed level again leaves it
    // false.
    MapEntryParams params{.returnLv = result_.lv,
                          .showNext = result_.status == LevelStatus::Won && wasUnpassed_};
    if (result_.status != LevelStatus::ExtremeOver) {
        // Captures the services alone, because the map calls this after the layer has been left.
        // An extreme game has had its advertisement in showSettlement.
        params.showAd = [&services = services_] {
            if (services.level.adRhythm().isDueOnMap())
                services.sdk.showInterstitialAd();
        };
    }
    leave(std::move(params));
}

void GameOverLayer::goToNextLevel() {
    services_.guide.setCheckPoint(services_.guide.getCheckPoint() + 1);
    // With 100 levels, winning 99 leads to level 100, while winning 100 only returns to the map at
    // 100.
    if (result_.lv < SectionSave(services_.dao).levelCount())
        leave({.lv = result_.lv + 1});
    else
        leave({.returnLv = result_.lv});
}

void GameOverLayer::replay() {
    ReadyParams params{.lv = result_.lv, .tbColor = result_.tbLevelColor};
    // Runs when the ready screen is closed without starting. leave() stops just the jingle by its
    // handle, so the map music requested here goes on.
    params.fn = [this] {
        services_.sound.play(Music::MAP, MAP_MUSIC_DELAY);
        leave({});
    };
    if (result_.status == LevelStatus::ExtremeOver)
        addAt<ExtremeReady>(OVERLAY_DEPTH, services_, std::move(params));
    else
        addAt<ReadyScene>(OVERLAY_DEPTH, services_, std::move(params));
}

void GameOverLayer::leave(MapEntryParams params) {
    creTouchLayer(services_, *this, 0, OVERLAY_DEPTH);
    services_.sound.stop(sound_);
    services_.navigation.returnToMap(std::move(params));
}

} // namespace quillomo
