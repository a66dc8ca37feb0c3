#pragma once

#include "app/data/RewardList.h"
#include "app/modules/Navigation.h"
#include "app/modules/Statistics.h"
#include "platform/Geometry.h"
#include "platform/scene/Task.h"

#include <optional>
#include <vector>

// These only show, over the running scene, what the caller grants or takes itself.

namespace quillomo {

struct Services;

struct RewardShowOptions {
    /// Where every flight starts; by default side by side around the screen's centre.
    std::optional<Vec2> from;
    std::optional<float> scale;
    std::optional<float> endScale;
    /// The currencies (see `ItemId`) whose bars count up at the top of the screen.
    std::vector<int> bars;
    /// Leaves the screen undimmed and touchable.
    bool isTouch = false;
    StockPlaces places = StockPlaces::Map;
    /// See `CostFlightOptions::layer`.
    Node* layer = nullptr;
    /// Called once, after the last flight.
    Callback fn;
    /// Reports each item, if given.
    std::optional<RewardAnalytics> analytics;
};

/// Flies the items, one every 0.3 seconds, to where their stocks are shown; a single item flies at once. An
/// empty list only calls `fn`.
void showReward(Services& services, const RewardList& rewards, RewardShowOptions options = {});

/// One item, which flies without the first wait.
void showReward(Services& services, Reward reward, RewardShowOptions options = {});

struct CostFlightOptions {
    int id = 0;
    /// Written on the icon of a bag item.
    int count = 0;
    /// A gain flies from `pos` to the stock; a spend, from the stock to `pos`.
    bool gain = false;
    /// By default the screen's centre.
    std::optional<Vec2> pos;
    std::optional<float> scale;
    std::optional<float> endScale;
    /// False blocks touches during the flight.
    bool isTouch = true;
    /// An extra wait before a gain.
    double delay = 0;
    StockPlaces places = StockPlaces::Map;
    /// Where the icons fly, at the depth of dialogs; by default the running scene. A screen gives one of its
    /// own when they are to pass under what it lays over itself, such as a guide.
    Node* layer = nullptr;
    Callback fn;
};

void showCost(Services& services, CostFlightOptions options);

} // namespace quillomo
