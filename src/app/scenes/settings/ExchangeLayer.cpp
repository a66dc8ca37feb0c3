/*
 * Builds the redeem dialog once in its constructor: a picture, a RedeemEntry that holds the typed
 * code, and a button that hands over to the entry's submit().
 */
#include "app/scenes/settings/ExchangeLayer.h"

#include "app/modules/Services.h"
#include "app/scenes/settings/RedeemEntry.h"
#include "app/ui/UIUtils.h"

namespace quillomo {

namespace {

constexpr Size PANEL_SIZE{611, 504};
constexpr int DIM = 120;
constexpr float PICTURE_DROP = 172;
constexpr float ENTRY_DROP = 312;
constexpr float BUTTON_Y = 94;

} // namespace

ExchangeLayer::ExchangeLayer(Services& services)
    : Popup(
          services,
          {.size = PANEL_SIZE, .title = "exchange_title.png", .motion = PopupMotion::None, .dimAlpha = DIM}) {
    creSprite(services, frame(), "exchange_bg.png", frame().belowTop(PICTURE_DROP));
    // Made before the button, whose callback keeps a reference to it.
    auto& entry = frame().add<RedeemEntry>(services, *this);
    entry.setPosition(frame().belowTop(ENTRY_DROP));
    creButton(services, frame(), "exchange_button.png", frame().aboveBottom(BUTTON_Y),
              [&entry] { entry.submit(); });
}

} // namespace quillomo
