/*
 * Spreads the building of the level buttons over many steps, so that the levels round the focus
 * appear first. Each button is entered in the map before the listener hears of it, and the end of
 * the building is reported once. Positions come from the layout and not from neighbouring buttons,
 * so any building order works.
 */
#include "app/scenes/map/LevelPath.h"

#include "app/data/SaveViews.h"
#include "app/modules/Services.h"
#include "app/scenes/map/LevelButton.h"
#include "app/scenes/map/MapLayout.h"
#include "app/ui/myTool.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillomo {

namespace {

constexpr float SUMMIT_ABOVE_LAST_LEVEL = 800;
constexpr float CLAMP_MARGIN = 80;
/// As shares of the way from one level to the next.
constexpr std::array BEAD_PLACES{0.3F, 0.433F, 0.567F, 0.7F};

/// The focus, then the next lower and the next higher level in turn.
std::vector<int> outwardFrom(int focus, int levelCount) {
    // With focus 3 of 5 levels the order is 3, 2, 4, 1, 5. A focus outside the levels is first
    // brought to the nearest one, and `higher > lower` keeps the focus from being added twice.
    std::vector<int> order;
    for (int lower = std::min(std::max(focus, 1), levelCount), higher = lower;
         lower >= 1 || higher <= levelCount; --lower, ++higher) {
        if (lower >= 1)
            order.push_back(lower);
        if (higher > lower && higher <= levelCount)
            order.push_back(higher);
    }
    return order;
}

} // namespace

LevelPath::LevelPath(Services& services, const MapProfile& profile, const MapProgress& progress, int focus,
                     Listener listener)
    : services_(services), buttonsPerStep_(profile.buttonsPerStep), clampLevel_(progress.clampLevel),
      listener_(std::move(listener)), buildingOrder_(outwardFrom(focus, progress.levelCount)) {
    setSize(screenSize(services));
    addSummit(progress.levelCount);
    // Building starts in a later step, so no listener is called from within the constructor.
    building_ = everyStep([this] { buildSome(); });
}

LevelButton* LevelPath::button(int level) const {
    const auto found = buttons_.find(level);
    return found == buttons_.end() ? nullptr : found->second;
}

std::optional<float> LevelPath::gateClamp() const {
    const LevelButton* marker = clampLevel_ ? button(*clampLevel_) : nullptr;
    // A marker at height 1460 gives -(1460 + 80) = -1540. There is no limit while the marker is
    // unbuilt or no clamp level is set.
    return marker ? std::optional(-(marker->position().y + CLAMP_MARGIN)) : std::nullopt;
}

void LevelPath::addSummit(int levelCount) {
    // The width of 0 is harmless here, as only the height is used and that doesn't depend on it.
    const Vec2 at{size().width / 2, LevelBt(levelCount, 0).y + SUMMIT_ABOVE_LAST_LEVEL};
    creSprite(services_, *this, "main_ding_2_.png", at, mapDepths::SUMMIT_CLOUD);
    creSprite(services_, *this, "main_ding_1.png", at, mapDepths::SUMMIT_SIGN);
}

void LevelPath::buildSome() {
    // The number of buttons is also the index of the next level, which holds because no level
    // occurs twice in the order. At 5 a step, 12 levels take three steps.
    for (int built = 0; built < buttonsPerStep_ && buttons_.size() < buildingOrder_.size(); ++built)
        addButton(buildingOrder_[buttons_.size()]);
    if (buttons_.size() < buildingOrder_.size())
        return;
    // Stopped before the call, so `isComplete()` is already true for the listener.
    building_.stop();
    listener_.onComplete();
}

void LevelPath::addButton(int level) {
    const int state = SectionSave(services_.dao).at(level);
    auto& made = addAt<LevelButton>(mapDepths::LEVEL_BUTTON, services_, level, state);
    buttons_[level] = &made;
    // Level 1 can be tapped whatever the save says, so a new player has a way in.
    if (state >= SectionSave::OPEN || level == 1) {
        made.startFloating();
        made.onClick([this, level] { listener_.onTap(level); });
    }
    if (level > 1)
        addSteppingBeads(level);
    listener_.onButtonBuilt(made);
}

void LevelPath::addSteppingBeads(int level) {
    // Each button brings the beads that lead up to it, and level 1 has none. On a wide screen the
    // first bead between levels 1 and 2 lies 0.3 of the way from height 170 to 210, at 182.
    const Vec2 from = LevelBt(level - 1, size().width);
    const Vec2 way = LevelBt(level, size().width) - from;
    for (const float share : BEAD_PLACES)
        creSprite(services_, *this, "main_bead.png", from + way * share, -1);
}

} // namespace quillomo
