#pragma once

#include "app/modules/Navigation.h"
#include "platform/scene/Task.h"

namespace quillomo {

struct Services;

struct ShortageOptions {
    ShortageKind type = ShortageKind::Diamonds;
    /// Chooses the revive's second text.
    bool isLimit = false;
    /// Where the diamonds of a top-up fly.
    StockPlaces places = StockPlaces::Map;
    /// For a currency, this takes the place of the way to the shop; else it is called once the player has
    /// paid.
    Callback fn;
    /// Called when the player closed the dialog or let the countdown run out.
    Callback fn2;
    /// Whether a currency's dialog closes on confirm.
    bool windowClose = true;
};

/// Offers a top-up of what is lacking or, under a countdown, to play on for a price. The first lack of
/// stamina opens the welfare offer instead, and then neither `fn` nor `fn2` is called.
void showTipsSupplement(Services& services, ShortageOptions options);

} // namespace quillomo
