/*
 * Fills a framed panel with one row per bomb, each with pictures, a ball that carries the bomb and
 * a demo to play, over a dim that closes the panel when a touch begins outside the frame. Opened
 * as part of the tutorial, it holds the fall, and closing shrinks the frame away before the next
 * guide starts and the fall restarts. Opened as help, it leaves the fall alone and is removed
 * through the guide layer.
 */
#include "app/scenes/guide/BubblePanel.h"

#include "app/modules/Services.h"
#include "app/scenes/guide/BombDemo.h"
#include "app/scenes/guide/GuideKit.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/GuidedPlay.h"
#include "app/ui/Popup.h"
#include "app/ui/WindowMotion.h"

#include <array>
#include <string>

namespace quillomo {
namespace {

constexpr Size FRAME_SIZE{611, 811};
constexpr Size ROW_SIZE{532, 154};
constexpr float FIRST_ROW = 162;
constexpr float ROW_PITCH = 172;
// The order is tied to the picture names: Column, in second place, shows guide_more_2_1.png and
// guide_more_2_2.png.
constexpr std::array ROWS{BombType::Range, BombType::Column, BombType::Row, BombType::SameColor};

// In a row.
constexpr Vec2 RECIPE_PLACE{82, 77};
constexpr Vec2 BALL_PLACE{201, 95};
constexpr Vec2 NAME_PLACE{201, 30};
constexpr Vec2 DEMO_PLACE{395, 77};

constexpr double CLOSE_SECONDS = 0.4;

} // namespace

BubblePanel::BubblePanel(GuidedPlay& play, BubblePanelUse use)
    : play_(play), services_(play.services()), use_(use), dim_(createGuideBG(services_, *this, 0)),
      frame_(add<Panel>(services_, FRAME_SIZE)) {
    if (use == BubblePanelUse::Tutorial)
        play.holdFall();
    frame_.setPosition(screenCentre(services_));
    frame_.addHeading("guide_moreGroup.png");
    for (int number = 1; const BombType bomb : ROWS)
        addRow(number++, bomb);
    createNextGuide(services_, dim_);

    dim_.setName("guideScreen").setTouchHandler([this](const Touch& touch) {
        if (touch.phase == TouchPhase::Began && !frame_.worldBounds().contains(touch.position))
            close();
        return true;
    });
}

void BubblePanel::addRow(int number, BombType bomb) {
    // Rows are 154 high and 172 apart, which leaves 18 between them.
    Node& row =
        frame_.addInset(ROW_SIZE, frame_.belowTop(FIRST_ROW + static_cast<float>(number - 1) * ROW_PITCH));
    const std::string pictures = "guide_more_" + std::to_string(number);
    creSprite(services_, row, pictures + "_1.png", RECIPE_PLACE);
    createBombEffect(services_, createStillElement(services_, row, ElementId::BlueBall, BALL_PLACE), bomb);
    creSprite(services_, row, pictures + "_2.png", NAME_PLACE);
    row.add<BombDemo>(services_, bomb).setPosition(DEMO_PLACE);
}

void BubblePanel::close() {
    if (use_ == BubblePanelUse::Help) {
        services_.guide.removeTeshuPaoPao();
        return;
    }
    // A second touch during the closing motion would otherwise start close() again and run
    // handOnToLesson() twice.
    dim_.setTouchEnabled(false);
    // It shrinks into the pause button, behind which it can be found again.
    closeAction(
        services_, frame_,
        {.to = play_.pauseButtonPosition(), .fn = [this] { handOnToLesson(); }, .speed = CLOSE_SECONDS});
}

void BubblePanel::handOnToLesson() {
    removeFromParent();
    play_.setPauseEnabled(false);
    services_.guide.goOnTo(play_.stage(), guideId::MAKE_BOMB);
    services_.guide.quickDown();
    // Ends the hold from the constructor, which the help use neither sets nor has to end.
    play_.restartFall();
}

} // namespace quillomo
