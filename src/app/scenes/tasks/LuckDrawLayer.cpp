/*
 * Runs a draw as a light that travels round the prizes and stops on the one picked. The outcome is
 * fixed by draw_.start() before the light moves, so the chase is mere display. When it ends, the
 * draw is finished, the next offer appears and the prize follows after a short delay. If the popup
 * is closed or discarded earlier, the draw is finished and paid on the way out.
 */
#include "app/scenes/tasks/LuckDrawLayer.h"

#include "app/data/ItemId.h"
#include "app/modules/Services.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/scenes/tasks/TaskViews.h"
#include "app/ui/UIUtils.h"

#include <fmt/core.h>

#include <array>
#include <utility>

namespace quillomo {
namespace {

constexpr Size PANEL_SIZE{620, 650};
constexpr int DRAW_DIM_ALPHA = 230;
constexpr Vec2 RING_CENTRE{310, 308};
constexpr float CELL_SIDE = 122;
constexpr float CELL_PITCH = 130;
/// Column and row on a grid of four by four, clockwise from the top left corner.
constexpr std::array<Vec2, DRAW_CELLS> RING{
    {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {3, 1}, {3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}, {0, 2}}};

constexpr Color UNLIT{121, 121, 121};
constexpr float LIT_SCALE = 1.2F;
constexpr int LIT_DEPTH = 1;
constexpr int SELECTION_DEPTH = 2;
constexpr Vec2 PRICE_AT{0, -52};

constexpr double PRIZE_DELAY = 0.5;
constexpr double RELIGHT_DELAY = 1.5;

} // namespace

LuckDrawLayer::LuckDrawLayer(Services& services, int tier)
    : Popup(
          services,
          {.size = PANEL_SIZE, .title = "幸运抽奖", .motion = PopupMotion::None, .dimAlpha = DRAW_DIM_ALPHA}),
      draw_(services, tier),
      selection_(
          creSprite(services, frame(), "task_select_frame.png", {}, SELECTION_DEPTH).setVisible(false)) {
    addRing();
    showOffer();
}

void LuckDrawLayer::addRing() {
    for (std::size_t i = 0; i < RING.size(); ++i) {
        // Subtracting 1.5 centres the four by four grid on the ring: the first cell, {0, 3},
        // becomes (-1.5, 1.5) * 130 = (-195, 195) and so lands at (115, 503).
        const Vec2 at = RING_CENTRE + (RING.at(i) - Vec2(1.5F, 1.5F)) * CELL_PITCH;
        cells_.push_back(
            &addPrizeTile(services(), frame(), draw_.getCutAllElement().at(i).prize, at, CELL_SIDE));
    }
}

void LuckDrawLayer::showOffer() {
    using Offer = LuckyDraw::Offer;
    const Offer offer = draw_.offer();
    button_.remove();
    if (offer == Offer::Free || offer == Offer::Paid) {
        button_ =
            creButton(services(), frame(), offer == Offer::Free ? "task_btn_start.png" : "task_btn_again.png",
                      RING_CENTRE, [this] { onDrawTapped(); });
    } else {
        // With no draw on offer the centre holds a plain picture that has no click handler.
        button_ = creSprite(services(), frame(), "task_huoyue_power_not.png", RING_CENTRE);
    }
    // Lets the price on the button darken with it when onDrawTapped tints it.
    button_->setCascadeColor(true);
    if (offer == Offer::Paid)
        addIconText(services(), *button_, ItemId::DIAMOND, fmt::format("x{}", LuckyDraw::PRICE), PRICE_AT);
    if (offer == Offer::TooFewPoints) {
        creLabel(services(), *button_,
                 fmt::format("活跃度不足\n{}/{}", services().tasks.daily().activityPoints(), draw_.tier()),
                 button_->size().at(0.5F, 0.3F),
                 {.size = 30, .color = Color::hex(0x444852), .align = TextAlign::Centre});
    }
}

void LuckDrawLayer::onDrawTapped() {
    // Read before start(), which may change what is on offer.
    const bool paid = draw_.offer() == LuckyDraw::Offer::Paid;
    const std::optional<int> picked = draw_.start();
    if (!picked)
        return;
    if (paid) {
        showCost(services(), {.id = ItemId::DIAMOND});
        // Builds the button anew after a payment, so the dimming below must come after it: applied
        // earlier, it would be lost with the old button.
        showOffer();
    }
    // Blocks a second draw during the chase. The button comes back when endChase calls showOffer.
    button_->setColor(UNLIT).setTouchEnabled(false);
    startLucky(*picked);
}

void LuckDrawLayer::startLucky(int pickedCell) {
    // A draw begun within 1.5 seconds of the last one would otherwise have all its cells lit in
    // mid-chase by the old timer.
    relight_.stop();
    tintCells(UNLIT);
    std::vector<Action> chase;
    for (std::size_t move = 0; const double hold : planChase(pickedCell, services().dice)) {
        // The index wraps round the ring, so with twelve cells move 12 is back at cell 0. The
        // actions run long after the loop, and what they hold is the node itself, which lives on
        // in the frame.
        Node& cell = *cells_[move++ % cells_.size()];
        chase.push_back(act::call([this, &cell] { light(cell, true); }));
        chase.push_back(act::delay(hold));
        chase.push_back(act::call([this, &cell] { light(cell, false); }));
    }
    // Picked cells count from 1 and the vector from 0, so 12 stands for the last entry.
    chase.push_back(
        act::call([this, pickedCell] { endChase(*cells_[static_cast<std::size_t>(pickedCell - 1)]); }));
    runAction(act::sequence(std::move(chase)));
}

void LuckDrawLayer::light(Node& cell, bool lit) const {
    cell.setScale(lit ? LIT_SCALE : 1).setColor(lit ? WHITE : UNLIT).setDepth(lit ? LIT_DEPTH : 0);
    selection_.setPosition(cell.position()).setVisible(lit);
}

void LuckDrawLayer::endChase(Node& pickedCell) {
    pickedCell.setColor(WHITE);
    // Must come before showOffer, so that the offer is asked for after the draw is over.
    draw_.finish();
    showOffer();
    after(PRIZE_DELAY, [this] { payOut(); });
    relight_ = after(RELIGHT_DELAY, [this] { tintCells(WHITE); });
}

void LuckDrawLayer::payOut() {
    const RewardList prize = draw_.payOut();
    RewardShowOptions options;
    for (const Reward& reward : prize) {
        // Relies on the order of the item ids: those up to STAMINA are passed on as bars, the
        // others are not.
        if (reward.item <= ItemId::STAMINA)
            options.bars.push_back(reward.item);
    }
    showReward(services(), prize, std::move(options));
}

void LuckDrawLayer::tintCells(Color tint) const {
    for (Node* cell : cells_)
        cell->setColor(tint);
}

void LuckDrawLayer::onClosing() {
    // A chase may still be running, so the draw is finished first and its prize is then paid and
    // shown.
    draw_.finish();
    payOut();
}

void LuckDrawLayer::onDiscard() {
    draw_.finish();
    // Goes straight to the draw, so the prize is paid without a reward display.
    draw_.payOut();
}

} // namespace quillomo
