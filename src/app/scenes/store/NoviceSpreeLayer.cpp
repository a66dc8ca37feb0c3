/*
 * Builds the dialog that sells the novice pack: a turning light and a gift above the frame, the
 * pet in motion, up to three further goods and a buy button. Pet, goods, price and rewards come
 * from `pack_`, which also carries out the purchase. The dialog goes away either through
 * `showBought`, after its own purchase, or through a check in each step that finds the pack owned.
 */
#include "app/scenes/store/NoviceSpreeLayer.h"

#include "app/data/ItemId.h"
#include "app/data/StoreTables.h"
#include "app/modules/GuideChains.h"
#include "app/modules/Services.h"
#include "app/scenes/store/StorePieces.h"
#include "app/ui/UIUtils.h"
#include "app/ui/effects/SpecialEffect.h"
#include "platform/animation/AnimationNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

namespace quillomo {

namespace {

constexpr Size PANEL_SIZE{611, 772};
constexpr Size ANDROID_PANEL_SIZE{611, 792};
constexpr Vec2 PANEL_OFFSET{0, -80};

constexpr float GIFT_LIFT = 96;
constexpr Vec2 FLOWERS_OFFSET{168, 56};
constexpr double LIGHT_TURN_SECONDS = 20;

constexpr float STAGE_DROP = 342;
constexpr Vec2 PET_AT{260, 330};
constexpr Vec2 GOODS_AT{260, 112};
constexpr float GOODS_PITCH = 164;
/// The first picture of the row is the pet's, which is shown alive instead.
constexpr std::size_t FIRST_GOODS = 1;
constexpr int SHOWN_GOODS = 3;
constexpr float GOODS_SCALE = 0.85F;
constexpr float CAPTION_DROP = 68;
constexpr float CAPTION_WIDTH = 140;
constexpr Color CAPTION_LINE = Color::hex(0x1e47c3);

constexpr float BUTTON_DROP = 668;
constexpr Vec2 BADGE_OFFSET{134, 36};
constexpr float NOTE_Y = 56;
constexpr Color NOTE_COLOR{39, 84, 19};

bool isAndroid(const Services& services) {
    return services.settings.platform == PlatformName::Android;
}

} // namespace

NoviceSpreeLayer::NoviceSpreeLayer(Services& services)
    : Popup(services, {.size = isAndroid(services) ? ANDROID_PANEL_SIZE : PANEL_SIZE,
                       .title = "novice_title.png",
                       .origin = Vec2(60, screenSize(services).height - 550),
                       .offset = PANEL_OFFSET}),
      pack_(services) {
    addCrown();
    Node& stage = creSprite(services, frame(), "novice_bg.png", frame().belowTop(STAGE_DROP));
    addPet(stage);
    addGoods(stage);
    // Comes after the rest is built, because the guide is handed the finished dialog and its buy
    // button.
    guideChains::novicePackBuilt(services, *this, addBuyButton());
    // A purchase made in an earlier dialog may go through while this one is open.
    everyStep([this] {
        if (pack_.isOwned())
            removeFromParent();
    });
}

void NoviceSpreeLayer::addCrown() {
    // The middle of the frame's top edge. Light and gift share a point 96 above it, so the gift is
    // added last to lie over the light.
    const Vec2 top = frame().at(0.5F, 1);
    creSprite(services(), frame(), "novice_light.png", top + Vec2(0, GIFT_LIFT), -1)
        .runAction(act::forever(act::rotateBy(LIGHT_TURN_SECONDS, 360)));
    creSprite(services(), frame(), "huahua.png", top + Vec2(-FLOWERS_OFFSET.x, FLOWERS_OFFSET.y), -1);
    creSprite(services(), frame(), "huahua.png", top + FLOWERS_OFFSET, -1).setFlipped(true);
    creSprite(services(), frame(), "novice_gift.png", top + Vec2(0, GIFT_LIFT), -1);
}

void NoviceSpreeLayer::addPet(Node& stage) {
    // Skeletons are numbered from 1, so `FIRST_PET` itself gives "pet_1" and the id two above it
    // "pet_3".
    services().effects.quickSkeleton(stage, fmt::format("pet_{}", pack_.pet() - ItemId::FIRST_PET + 1),
                                     PET_AT);
}

void NoviceSpreeLayer::addGoods(Node& stage) {
    const NovicePackRow& content = pack_.content();
    // Entries 1 to 3 are shown, or fewer if the row is short. With three pictures `end` is 3, so
    // entries 1 and 2 fill the first two places and the third stays empty. `showDate` is read at
    // the same index and must reach as far as `end`.
    const std::size_t end = std::min(content.imgName.size(), FIRST_GOODS + SHOWN_GOODS);
    for (std::size_t entry = FIRST_GOODS; entry < end; ++entry) {
        const Vec2 at = placeInRow(GOODS_AT, static_cast<int>(entry - FIRST_GOODS), SHOWN_GOODS, GOODS_PITCH);
        creSprite(services(), stage, content.imgName[entry], at).setScale(GOODS_SCALE);
        shrinkToWidth(creLabel(services(), stage, content.showDate[entry], at - Vec2(0, CAPTION_DROP),
                               outlinedText(23, CAPTION_LINE)),
                      CAPTION_WIDTH);
    }
}

// Inside this class the name hides the free `addBuyButton` that the store lists call, so the
// button is made with `creButton`.
Node& NoviceSpreeLayer::addBuyButton() {
    Node& button =
        creButton(services(), frame(), "novice_button.png", frame().belowTop(BUTTON_DROP),
                  [this] { pack_.buy(*this, [this] { showBought(); }); }, {.audioNum = sounds::BUY});
    const std::string price = fmt::format("{}元", pack_.yuan());
    // On Android the button says only "购买" and the price stands in the note below, for which that
    // panel is 20 units taller. Elsewhere the price is part of the caption.
    creLabel(services(), button, isAndroid(services()) ? "购买" : "购买" + price, {0, 5},
             outlinedText(38, colors::GREEN_LINE));
    pulse(creSprite(services(), button, "tuijian.png", BADGE_OFFSET));
    if (isAndroid(services()))
        creLabel(services(), frame(), "提示：支付" + price + "即可获得!", frame().aboveBottom(NOTE_Y),
                 {.size = 18, .color = NOTE_COLOR});
    return button;
}

void NoviceSpreeLayer::showBought() {
    // The rewards are read from `pack_`, a member of this dialog, so they have to be shown before
    // the dialog is removed.
    showReward(services(), pack_.content().rewards);
    removeFromParent();
}

} // namespace quillomo
