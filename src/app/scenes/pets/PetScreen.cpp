/*
 * Lays the common ground of the pet screens and handles the way out of them. The panel and the
 * total bonus button are made in the initialiser list, so a derived constructor can use them at
 * once. The top bar and the back key both end in close.
 */
#include "app/scenes/pets/PetScreen.h"

#include "app/modules/GuideLayer.h"
#include "app/modules/Services.h"
#include "app/scenes/pets/PetTotalValueLayer.h"
#include "app/scenes/pets/PetWidgets.h"
#include "app/ui/Popup.h"
#include "app/ui/TopStatusBar.h"
#include "platform/scene/Director.h"

#include <algorithm>
#include <utility>

namespace quillomo {
namespace {

constexpr float WIDEST_PANEL = 720;
constexpr float PANEL_MARGINS = 12;
constexpr float CONTENT_MARGIN = 40;
constexpr float TIP_HEIGHT = 76;
constexpr int TOP_BAR_DEPTH = 10;
constexpr int TOTAL_BONUS_DEPTH = 99;

} // namespace

// The panel leaves 12 of the screen's width free but grows no wider than 720: a screen 640 wide
// gives 628, one 800 wide gives 720.
PetScreen::PetScreen(Services& services, float panelHeight)
    : Scene(services.director), services_(services),
      frame_(add<Panel>(services, Size{std::min(size().width - PANEL_MARGINS, WIDEST_PANEL), panelHeight})),
      totalBtn_(addAt<TotalBonusButton>(TOP_BAR_DEPTH, services)) {
    // The panel and the button already exist here, so the background needs a depth below theirs.
    creBackground(services, *this, "pet_bg.png", -1);
    addAt<TopStatusBar>(TOP_BAR_DEPTH, services,
                        TopStatusOptions{.onBack = [this] { close(); }, .isPetScene = true});
    totalBtn_.onClick([this] { showTotalBonus(); });
    frame_.setPosition(fromMiddle(0, PANEL_BOTTOM + panelHeight / 2));
    creLabel(services, frame_, "Tips:所有宠物的属性都是可以叠加哦!", frame_.aboveBottom(TIP_HEIGHT),
             inkText(21));
}

float PetScreen::contentWidth() const {
    return frame_.size().width - 2 * CONTENT_MARGIN;
}

void PetScreen::onEnter() {
    if (services_.guide.getIsOpenGUide())
        return;
    // The back action serves when no window is left open over the screen, itself included.
    services_.keys.eventToLayer(*this, [this] { close(); });
    services_.keys.setOpenWindow(*this);
}

void PetScreen::close() {
    // The flag lets one call through; a second pop would take away the screen underneath as well.
    if (!std::exchange(closing_, true))
        services_.director.popScene();
}

void PetScreen::showTotalBonus() {
    addAt<PetTotalValueLayer>(TOTAL_BONUS_DEPTH, services_, totalBtn_.position(),
                              [this] { totalBtn_.updataRewardCount(); });
}

} // namespace quillomo
