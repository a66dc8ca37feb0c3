#pragma once

#include "app/scenes/map/GameHallScene.h"
#include "app/scenes/map/GameMainScene.h"
#include "support/TestApp.h"

namespace quillomo {

/// A game whose gates want 60, 120, 180 and 240 stars.
class MapApp : public TestApp {
public:
    explicit MapApp(HarnessOptions given = {});

    /// Passes so many levels with the same stars, and leaves the next one locked.
    void passLevels(int count, int stars) const;

    /// Returns once all buttons stand.
    template <typename Map = GameHallScene>
    Map& openMap(const MapEntryParams& entry = {}) {
        Map& map = show<Map>(entry);
        step(41);
        return map;
    }
};

} // namespace quillomo
