/*
 * Shows one saved amount and keeps up with it by reading the save again in every step, so code
 * that changes the amount need not tell the bar. The constructor shows the current amount at once;
 * later differences are worked off by `follow`, and `show` is the one place that sets figure and
 * label together.
 */
#include "app/ui/CurrencyBar.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/Services.h"
#include "app/ui/ItemViews.h"
#include "app/ui/Layout.h"
#include "app/ui/myTool.h"

#include <cmath>
#include <string>

namespace quillomo {

namespace {

/// From one bar to the next, as a share of half the screen's width.
constexpr float PITCH = 0.653F;
constexpr float BELOW_TOP = 38.5F;
constexpr float ICON_SIDE = 60;
/// In each step the figure climbs by its gap divided by this.
constexpr double CLIMB = 10;

} // namespace

CurrencyBar::CurrencyBar(Services& services, int currency)
    : Sprite(services.resources, "main_state_bg.png"), services_(services), currency_(currency),
      label_(creBitmapLabel(services, *this, "", "head_num1.fnt", size().centre() + FIGURE_OFFSET)) {
    setPosition(placeOf(currency, screenSize(services)));
    setCascadeOpacity(true);
    addItemIcon(services, *this, currency, label_.position() - END_OFFSET, ICON_SIDE);
    creSprite(services, *this, "main_state_add.png", label_.position() + END_OFFSET);
    show(savedAmount());
    everyStep([this] { follow(); });
}

Vec2 CurrencyBar::placeOf(int currency, Size screen) {
    // Coins stand in the middle, higher ids to the left and lower ones to the right. On a screen
    // 640 wide that is 320 for coins, about 111 for the next id and 529 for the one before.
    return {screen.width / 2 * (1 - static_cast<float>(currency - ItemId::COIN) * PITCH),
            screen.height - BELOW_TOP};
}

int CurrencyBar::savedAmount() const {
    const ResourceSave saved(services_.dao);
    // An id that is neither diamonds nor coins is read as stamina.
    if (currency_ == ItemId::DIAMOND)
        return saved.diamond();
    return currency_ == ItemId::COIN ? saved.coin() : saved.ap();
}

void CurrencyBar::follow() {
    const int saved = savedAmount();
    // Rounding up makes the step at least 1 while a gap is left, and never more than the gap: a
    // gap of 25 gives 3, a gap of 1 gives 1. So the figure lands exactly on the amount.
    const auto step = static_cast<int>(std::ceil(std::abs(static_cast<double>(saved) - figure_) / CLIMB));
    if (saved > figure_)
        show(figure_ + step);
    else if (saved < figure_)
        show(rollsDown_ ? figure_ - step : saved);
}

void CurrencyBar::show(int figure) {
    figure_ = figure;
    label_.setText(std::to_string(figure));
    shrinkToWidth(label_.setScale(1), FIGURE_ROOM);
}

} // namespace quillomo
