/*
 * Fills the pop-up that sums up the bonuses of the pets and pays out diamonds for the highest one.
 * The upper box lists the totals from the services; the lower one has a gauge with the reward
 * button in its middle. PetRewards decides which tier comes next and whether it is reached, and
 * showNextTier turns that into the button's state, once at the start and again after each claim.
 * The button's parts must exist before showNextTier runs.
 */
#include "app/scenes/pets/PetTotalValueLayer.h"

#include "app/data/ItemId.h"
#include "app/modules/PetUtils.h"
#include "app/modules/Services.h"
#include "app/scenes/pets/PetWidgets.h"
#include "app/ui/Rewards.h"
#include "base/CallIfSet.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillomo {
namespace {

constexpr Size WINDOW_SIZE{600, 930};
constexpr Vec2 WINDOW_OFFSET{0, -30};
constexpr Size TOTALS_BOX{510, 392};
constexpr float TOTALS_BELOW_TOP = 272;
constexpr Size REWARDS_BOX{510, 400};
constexpr float REWARDS_ABOVE_BOTTOM = 246;
constexpr float HEADING_DROP = 32;

constexpr float FIRST_ROW_DROP = 100;
constexpr float ROW_PITCH = 82;
constexpr Vec2 ICON_PLACE{-196, 0};
constexpr Vec2 BAR_PLACE{38, 15};
constexpr Vec2 NAME_PLACE{38, -19};

constexpr Vec2 GAUGE_OFFSET{0, -40};
constexpr double GAUGE_SECONDS = 0.8;
constexpr float DIAMONDS_ABOVE_BOTTOM = 10;

struct GaugeMark {
    const char* text;
    Vec2 place;
};

// The marks follow the clockwise filling of the gauge, from 0% at the top to 75% on the left.
constexpr std::array<GaugeMark, 4> GAUGE_MARKS{
    {{"0%", {0, 140}}, {"25%", {160, 0}}, {"50%", {0, -140}}, {"75%", {-160, 0}}}};

void addBoxHeading(Services& services, Node& box, const std::string& picture) {
    creSprite(services, box, picture, box.size().at(0.5F, 1) - Vec2(0, HEADING_DROP));
}

} // namespace

PetTotalValueLayer::PetTotalValueLayer(Services& services, Vec2 origin, Callback onClaimed)
    : Popup(services,
            {.size = WINDOW_SIZE, .title = "total_title.png", .origin = origin, .offset = WINDOW_OFFSET}),
      rewards_(services), onClaimed_(std::move(onClaimed)) {
    setName("PetTotalValueLayer");
    addTotals();
    Sprite& box = frame().addInset(REWARDS_BOX, frame().aboveBottom(REWARDS_ABOVE_BOTTOM));
    addBoxHeading(services, box, "total_txt2.png");
    addGauge(box, REWARDS_BOX.centre() + GAUGE_OFFSET);
    addRewardButton(box, REWARDS_BOX.centre() + GAUGE_OFFSET);
    showNextTier();
}

void PetTotalValueLayer::addTotals() {
    Sprite& box = frame().addInset(TOTALS_BOX, frame().belowTop(TOTALS_BELOW_TOP));
    addBoxHeading(services(), box, "total_txt1.png");
    for (std::size_t place = 0; const PetValue& total : services().pets.getPetTotalValue())
        addTotalRow(box, place++, total);
}

void PetTotalValueLayer::addTotalRow(Node& box, std::size_t place, const PetValue& total) {
    // Rows hang from the top of the box at 100, 182, 264 and 346, which fits four of them into its
    // height of 392.
    const float drop = FIRST_ROW_DROP + ROW_PITCH * static_cast<float>(place);
    Node& row = box.add().setPosition(TOTALS_BOX.at(0.5F, 1) - Vec2(0, drop));
    // The line lies half a pitch above the row, midway to the previous one, so the first row has
    // none.
    if (place > 0)
        creSprite(services(), row, "pet_line.png", {0, ROW_PITCH / 2});
    // The icon is picked by place alone, so it matches the name only while getPetTotalValue keeps
    // its order.
    creSprite(services(), row, valueIcon(place), ICON_PLACE);
    fillValueBar(addValueBar(services(), row, "total_proBarFrame.png", "total_proBar.png", BAR_PLACE), total);
    creLabel(services(), row, percentText(total.points), BAR_PLACE, outlinedText(23));
    creLabel(services(), row, std::string(total.name), NAME_PLACE, inkText(23));
}

void PetTotalValueLayer::addGauge(Node& box, Vec2 centre) {
    // The cast before the division keeps fractions of a percent. The gauge stops at 100 even if
    // the bonus goes beyond it.
    const float percent = static_cast<float>(rewards_.getTopValue()) / PetValue::POINTS_PER_PERCENT;
    box.add<ProgressIndicator>(services().resources, "total_percent.png", ProgressIndicator::Fill::Clockwise)
        .setPosition(centre)
        .runAction(act::progressTo(GAUGE_SECONDS, std::min(percent, 100.0F)));
    creSprite(services(), box, "total_percentFrame.png", centre);
    for (const GaugeMark& mark : GAUGE_MARKS)
        creLabel(services(), box, mark.text, centre + mark.place, inkText(23));
}

void PetTotalValueLayer::addRewardButton(Node& box, Vec2 centre) {
    rewardButton_ = &creButton(services(), box, "total_reward.png", centre, [this] { claim(); });
    greyCover_ = &creSprite(services(), *rewardButton_, "total_reward2.png");
    // The place counts from the button's middle: with a face 120 high the label's lower edge is at
    // 10 - 60 = -50, which is 10 above the button's edge.
    diamonds_ = &creBitmapLabel(services(), *rewardButton_, "", "total_num1.fnt",
                                {0, DIAMONDS_ABOVE_BOTTOM - rewardButton_->face().size().height / 2});
    diamonds_->setAnchor(anchors::BOTTOM);
}

void PetTotalValueLayer::showNextTier() {
    const std::optional<PetRewardRow> tier = rewards_.nextTier();
    rewardButton_->setVisible(tier.has_value());
    // With no tier left the button stays hidden, and there is nothing to read a count from.
    if (!tier)
        return;
    const bool isReached = rewards_.isReached(*tier);
    diamonds_->setText(";" + std::to_string(tier->count));
    // A tier out of reach still shows its count, but under the grey cover and without taking taps.
    greyCover_->setVisible(!isReached);
    rewardButton_->setEnabled(isReached);
}

// A refused claim changes nothing. After a successful one the button moves on to the next tier and
// stays armed if that is reached too. The callback comes last, so that the opener counts its
// rewards after the claim.
void PetTotalValueLayer::claim() {
    if (!rewards_.claim())
        return;
    showCost(services(), {.id = ItemId::DIAMOND, .gain = true, .pos = rewardButton_->worldPosition()});
    showNextTier();
    callIfSet(onClaimed_);
}

} // namespace quillomo
