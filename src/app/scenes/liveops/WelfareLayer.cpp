/*
 * Builds the stamina offer as a column of slots under a crown of pictures and sends every choice
 * through BuyCallBack(). The platform decides whether there are two slots or three, and with that
 * the height of the frame. Slots stack in the order in which addSlot() is called, counted by
 * slots_. Closing the popup counts as taking the free hour, so the only way out is an offer that
 * is granted.
 */
#include "app/scenes/liveops/WelfareLayer.h"

#include "app/data/GiftTables.h"
#include "app/data/ItemId.h"
#include "app/modules/Services.h"
#include "app/ui/UIUtils.h"
#include "config.h"
#include "platform/scene/Action.h"

#include <fmt/core.h>

namespace quillomo {
namespace {

constexpr Size FRAME_SIZE{610, 690};
constexpr Size TWO_SLOT_SIZE{610, 510};
constexpr Vec2 FRAME_OFFSET{0, -70};
constexpr int DIM = 120;

constexpr float LOGO_RISE = 125;
constexpr Vec2 CONFETTI_PLACE{185, 125};
constexpr double LIGHT_TURN_SECONDS = 24;

constexpr float FIRST_SLOT_DROP = 178;
constexpr float SLOT_PITCH = 184;

// Within a slot.
constexpr Vec2 HEARTS_AT{96, 92};
constexpr Size HEARTS_BOX{150, 136};
constexpr Vec2 NAME_AT{270, 92};
constexpr Vec2 NAME_LINE_OFFSET{0, 25};
constexpr Vec2 FORMER_PRICE_AT{432, 134};
constexpr Vec2 PRICE_BUTTON_AT{432, 70};
constexpr Vec2 FREE_BUTTON_AT{432, 90};
constexpr float FORMER_PRICE_ROOM = 160;

constexpr Vec2 CAPTION_AT{0, 4};
constexpr Color FORMER_PRICE_COLOR{98, 53, 16};

// Asked both for the frame size and for the middle slot; the two must agree, or the slots would
// not fit the frame.
bool sellsOneDay(Services& services) {
    return services.settings.platform != PlatformName::Ios;
}

} // namespace

WelfareLayer::WelfareLayer(Services& services)
    : Popup(services, {.size = sellsOneDay(services) ? FRAME_SIZE : TWO_SLOT_SIZE,
                       .title = "welfare_title.png",
                       .motion = PopupMotion::None,
                       .offset = FRAME_OFFSET,
                       .dimAlpha = DIM,
                       .backKey = false}) {
    addCrown();
    const WelfareRow& prices = welfarePrices(services);

    Sprite& permanent = addSlot("add_ap_6.png");
    creSprite(services, permanent, "welfare_forever_hp.png", NAME_AT);
    addPrice(permanent, prices.permanent, WelfareOffer::Permanent);

    if (sellsOneDay(services)) {
        Sprite& day = addSlot("add_ap_5.png");
        addDuration(day, "add_ap_count_2.png");
        addPrice(day, prices.oneDay, WelfareOffer::OneDay);
    }

    Sprite& hour = addSlot("add_ap_4.png");
    addDuration(hour, "add_ap_count_1.png");
    creSprite(services, addOfferButton(hour, FREE_BUTTON_AT, WelfareOffer::FreeHour), "welfare_text_free.png",
              CAPTION_AT);
}

void WelfareLayer::addCrown() {
    // A negative drop lies above the top edge, so the crown stands out over the frame. The depth
    // of -1 puts its pictures behind the frame's other children.
    const Vec2 logo = frame().belowTop(-LOGO_RISE);
    creSprite(services(), frame(), "welfare_light.png", logo, -1)
        .runAction(act::forever(act::rotateBy(LIGHT_TURN_SECONDS, 360)));
    // The same picture serves both sides; the left one is mirrored.
    for (const float side : {-1.0F, 1.0F})
        creSprite(services(), frame(), "welfare_lihua.png",
                  frame().belowTop(-CONFETTI_PLACE.y, side * CONFETTI_PLACE.x), -1)
            .setFlipped(side < 0);
    creSprite(services(), frame(), "welfare_gift_logo.png", logo, -1);
}

Sprite& WelfareLayer::addSlot(const std::string& picture) {
    // The drops are 178, 362 and 546. Without the one-day slot the free hour moves up to 362, with
    // no gap.
    const float drop = FIRST_SLOT_DROP + SLOT_PITCH * static_cast<float>(slots_++);
    Sprite& slot = creSprite(services(), frame(), "add_itemframe.png", frame().belowTop(drop));
    fitInto(creSprite(services(), slot, picture, HEARTS_AT), HEARTS_BOX);
    return slot;
}

// Two pictures share the place of the name, one 25 above its centre and one 25 below.
void WelfareLayer::addDuration(Sprite& slot, const std::string& picture) {
    creSprite(services(), slot, picture, NAME_AT + NAME_LINE_OFFSET);
    creSprite(services(), slot, "add_ap_txt2.png", NAME_AT - NAME_LINE_OFFSET);
}

void WelfareLayer::addPrice(Sprite& slot, const WelfarePrice& price, WelfareOffer offer) {
    Label& former = creLabel(services(), slot, fmt::format("原价:￥{:.14g}元", price.former), FORMER_PRICE_AT,
                             {.size = 25, .color = FORMER_PRICE_COLOR});
    shrinkToWidth(former, FORMER_PRICE_ROOM);
    // Added after the label and at the same place, so the line strikes through the old price.
    creSprite(services(), slot, "welfare_line.png", FORMER_PRICE_AT);
    creRichLabel(services(), addOfferButton(slot, PRICE_BUTTON_AT, offer),
                 fmt::format("{:.14g}元", price.now), CAPTION_AT,
                 {.size = 32, .color = colors::CREAM, .lineColor = colors::GREEN_LINE});
}

Button& WelfareLayer::addOfferButton(Sprite& slot, Vec2 at, WelfareOffer offer) {
    Button& button =
        creButton(services(), slot, "welfare_button_frame.png", at, [this, offer] { BuyCallBack(offer); });
    // The name carries the enum value plus one, so reordering WelfareOffer would rename the
    // buttons.
    button.setName(fmt::format("men{}", static_cast<int>(offer) + 1));
    return button;
}

void WelfareLayer::BuyCallBack(WelfareOffer offer) {
    // The popup closes only from this callback; until it runs, the offers stay on screen. It calls
    // Popup::close() by its full name because the override would ask for the free hour again.
    answerWelfare(services(), *this, offer, [this] {
        showReward(services(), Reward{ItemId::STAMINA, 1});
        Popup::close();
    });
}

} // namespace quillomo
