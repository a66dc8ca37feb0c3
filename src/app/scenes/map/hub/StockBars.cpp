/*
 * Draws the stock bars and keeps their figures in step with the save and the stamina module. The
 * base bar supplies the background, the place, the figure and the tap, and the two kinds add their
 * icons and a task for every step. A money bar moves its shown number towards the saved one, while
 * the stamina bar first updates the stamina and then redraws from it. Nobody has to tell the bars
 * about a change, because they read the amounts again each time.
 */
#include "app/scenes/map/hub/StockBars.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "app/modules/Stamina.h"
#include "app/ui/CurrencyBar.h"
#include "app/ui/Layout.h"
#include "app/ui/myTool.h"
#include "platform/widgets/ProgressIndicator.h"

#include <fmt/core.h>

#include <cstdint>

namespace quillomo {

namespace {

// The icon mirrors the plus sign about the figure: one is placed at minus END_OFFSET from it, the
// other at plus.
constexpr Vec2 ICON_PLACE = CurrencyBar::FIGURE_OFFSET - CurrencyBar::END_OFFSET;
constexpr float MONEY_ICON_SCALE = 0.88F;
/// In each step a figure moves by its gap divided by this, rounded away from zero.
constexpr int ROLL = 10;
constexpr Vec2 COUNTDOWN_PLACE{6, -44};
constexpr float COUNTDOWN_GAP = 4;
constexpr EpochSeconds HOUR = 3600;

// The font draws these as the units, and a full stop as a slash.
constexpr const char* MINUTES_SIGN = "@";
constexpr const char* HOURS_SIGN = "~";

// Minutes are not wrapped into hours, so 3600 seconds give "60:00" and 125 give "02:05".
std::string clockText(EpochSeconds seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace

StockBar::StockBar(Services& services, int currency)
    : Button(services.resources, "main_state_bg.png"), services_(services),
      figure_(creBitmapLabel(services, *this, "", "head_num1.fnt", CurrencyBar::FIGURE_OFFSET)) {
    makePushButton(services, *this);
    setPosition(CurrencyBar::placeOf(currency, screenSize(services)));
    creSprite(services, *this, "main_state_add.png", CurrencyBar::FIGURE_OFFSET + CurrencyBar::END_OFFSET);
    onClick([&navigation = services.navigation, currency] {
        if (currency == ItemId::DIAMOND)
            navigation.showDiamondTopUp(StockPlaces::Map, true);
        else
            navigation.openStore(currency == ItemId::COIN ? StoreTab::Coins : StoreTab::Stamina);
    });
}

Sprite& StockBar::addIcon(const std::string& picture, int depth) {
    return creSprite(services_, *this, picture, ICON_PLACE, depth);
}

void StockBar::showFigure(const std::string& text) {
    figure_.setText(text);
    // The scale goes back to 1 before the fit, or a figure once shrunk for a long text would stay
    // small for a short one.
    shrinkToWidth(figure_.setScale(1), CurrencyBar::FIGURE_ROOM);
}

RollingBar::RollingBar(Services& services, int currency) : StockBar(services, currency), currency_(currency) {
    addIcon(currency == ItemId::COIN ? "main_state_props2.png" : "main_state_props3.png")
        .setScale(MONEY_ICON_SCALE);
    everyStep([this] { roll(); });
}

void RollingBar::onEnter() {
    shown_ = savedAmount();
    roll();
}

int RollingBar::savedAmount() const {
    const ResourceSave saved(services().dao);
    return currency_ == ItemId::COIN ? saved.coin() : saved.diamond();
}

void RollingBar::roll() {
    // The gap is taken in 64 bits so that the subtraction cannot overflow. Adding 9 away from zero
    // before the division makes even the smallest gap move by one: 25 gives a step of 3, -4 a step
    // of -1, and 0 stays 0, so the figure lands exactly.
    const std::int64_t gap = std::int64_t{savedAmount()} - shown_;
    shown_ += static_cast<int>((gap + (gap > 0 ? ROLL - 1 : 1 - ROLL)) / ROLL);
    showFigure(std::to_string(shown_));
}

StaminaBar::StaminaBar(Services& services)
    : StockBar(services, ItemId::STAMINA),
      heart_(addAt<ProgressIndicator>(1, services.resources, "main_state_props1.png",
                                      ProgressIndicator::Fill::BottomToTop)),
      countdown_(creSprite(services, *this, "main_state_time.png", COUNTDOWN_PLACE, -1)),
      time_(creBitmapLabel(services, countdown_, "", "time.fnt")),
      suffix_(creBitmapLabel(services, countdown_, "", "time.fnt")) {
    addIcon("main_state_props1_2.png");
    heart_.setPosition(ICON_PLACE);
    addIcon("main_state_props1_3.png", 2);
    everyStep([this, &stamina = services.stamina] {
        // The update comes first, so that a point gained in this step is already in the figure,
        // the heart and the countdown.
        stamina.update();
        redraw();
    });
}

void StaminaBar::redraw() {
    const Stamina& stamina = services().stamina;
    const EpochSeconds unlimited = stamina.unlimitedSecondsLeft();
    showFigure(unlimited > 0 ? "max" : fmt::format("{}.{}", stamina.points(), ResourceSave::FULL_STAMINA));
    heart_.setPercent(100.F * static_cast<float>(stamina.points()) / ResourceSave::FULL_STAMINA);

    // The countdown is hidden for more than a day of unlimited stamina, and for full stamina
    // without it. Above an hour only whole hours show, so 7300 seconds read 2, and exactly one
    // hour still reads "60:00".
    if (unlimited > SECONDS_PER_DAY || (unlimited == 0 && stamina.isFull()))
        countdown_.setVisible(false);
    else if (unlimited > HOUR)
        showCountdown(std::to_string(unlimited / HOUR), HOURS_SIGN);
    else if (unlimited > 0)
        showCountdown(clockText(unlimited), MINUTES_SIGN);
    else
        showCountdown(clockText(stamina.secondsToNextPoint()), "+1");
}

void StaminaBar::showCountdown(const std::string& time, const std::string& suffix) {
    countdown_.setVisible(true);
    time_.setText(time);
    suffix_.setText(suffix);
    // The row is laid out after both texts are set, as its places depend on their widths.
    layOutRow({&time_, &suffix_}, countdown_.size().at(0.5F, 0.42F), COUNTDOWN_GAP);
}

} // namespace quillomo
