#include "app/scenes/map/MapLayout.h"

#include "app/modules/Navigation.h"
#include "config.h"

#include <algorithm>
#include <array>

namespace quillomo {

namespace {

/// One page of the path, from the centre line. Every other page is mirrored.
constexpr std::array<Vec2, 13> SLOTS{{{140, 170},
                                      {-5, 210},
                                      {-120, 310},
                                      {-160, 455},
                                      {-125, 600},
                                      {-15, 700},
                                      {120, 680},
                                      {185, 820},
                                      {175, 960},
                                      {80, 1050},
                                      {-50, 1010},
                                      {-140, 1130},
                                      {-175, 1280}}};
/// On a narrower screen the path winds less widely, to stay clear of the columns of buttons at the sides.
constexpr float FULL_PATH_SCREEN_WIDTH = 740;
constexpr float PAGE_HEIGHT = 1250;
constexpr float ROOM_ABOVE_LAST_LEVEL = 1400;
constexpr float SCREEN_HEIGHT = config::CONFIG_SCREEN_HEIGHT;

/// Higher numbers stand for the extreme mode.
constexpr int LAST_LEVEL_NUMBER = 999;
// Up to these levels the map opens at its foot.
constexpr int UNSCROLLED_REQUEST = 8;
constexpr int UNSCROLLED_RETURN = 5;
constexpr int UNSCROLLED_FIRST_OPEN = 6;

bool returnsFromLevel(const MapEntryParams& entry) {
    return entry.returnLv && *entry.returnLv >= 1 && *entry.returnLv <= LAST_LEVEL_NUMBER;
}

} // namespace

Vec2 LevelBt(int level, float screenWidth) {
    const auto index = static_cast<std::size_t>(std::max(level, 1) - 1);
    const std::size_t page = index / SLOTS.size();
    const Vec2 slot = SLOTS[index % SLOTS.size()];
    const float swing = slot.x * std::min(1.0F, screenWidth / FULL_PATH_SCREEN_WIDTH);
    return {screenWidth / 2 + (page % 2 == 0 ? swing : -swing),
            slot.y + PAGE_HEIGHT * static_cast<float>(page)};
}

float scrollRange(int levelCount) {
    return LevelBt(levelCount, 0).y - SCREEN_HEIGHT + ROOM_ABOVE_LAST_LEVEL;
}

int focusLevel(const MapEntryParams& entry, int firstOpen) {
    return entry.lv.value_or(returnsFromLevel(entry) ? *entry.returnLv : firstOpen);
}

float firstScrollPosition(const MapEntryParams& entry, int firstOpen, float focusHeight) {
    int unscrolled = returnsFromLevel(entry) ? UNSCROLLED_RETURN : UNSCROLLED_FIRST_OPEN;
    if (entry.lv)
        unscrolled = UNSCROLLED_REQUEST;
    const int focus = focusLevel(entry, firstOpen);
    return focus <= unscrolled ? 0 : focusHeight * SCREEN_HEIGHT - LevelBt(focus, 0).y;
}

} // namespace quillomo
