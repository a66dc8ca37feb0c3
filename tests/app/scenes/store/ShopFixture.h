#pragma once

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/scenes/map/MapFixture.h"

#include <utility>

namespace quillomo {

/// The map of a player at level 12 with 33 stars, 100 diamonds, no coins and 12 points of stamina.
class ShopApp : public MapApp {
public:
    explicit ShopApp(HarnessOptions given = {}) : MapApp(std::move(given)) {
        reachLevel(12);
        openMap();
        stock().setDiamond(100);
        stock().setCoin(0);
        stock().setAp(12);
    }

    [[nodiscard]] ResourceSave stock() const { return ResourceSave(dao()); }
    [[nodiscard]] int owned(int item) const { return BagSave(dao()).num(item); }

    /// Taps a picture or a text, and waits for the window or the reply that follows.
    void choose(std::string_view target) {
        if (target.ends_with(".png"))
            tapPicture(target);
        else
            tapText(target);
        wait(0.4);
    }

    void back() {
        pressBack();
        wait(0.4);
    }

    void releaseReplies() {
        native.holdReplies = false;
        wait(0.2);
    }
};

} // namespace quillomo
