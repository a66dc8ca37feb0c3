#pragma once

#include "app/modules/MapProgress.h"

namespace quillomo {

/// The measures in which the two maps differ.
struct MapProfile {
    MapKind kind;
    /// The level whose win opens the pets and the novice pack.
    int petLevel;
    /// The level whose win opens the extreme mode and the leaderboard.
    int extremeLevel;
    int buttonsPerStep;
    /// Where the focus level stands at first, as a share of the screen's height.
    float focusHeight;
    float ringLargest;
    float ringSmallest;
    int bankClouds;
    /// The place of the hint that points at the star rewards.
    float hintBelowTop;

    [[nodiscard]] constexpr bool isOlder() const { return kind == MapKind::Older; }
};

inline constexpr MapProfile NEWER_MAP{.kind = MapKind::Newer,
                                      .petLevel = 10,
                                      .extremeLevel = 20,
                                      .buttonsPerStep = 5,
                                      .focusHeight = 0.5F,
                                      .ringLargest = 1.05F,
                                      .ringSmallest = 0.95F,
                                      .bankClouds = 3,
                                      .hintBelowTop = 262};

inline constexpr MapProfile OLDER_MAP{.kind = MapKind::Older,
                                      .petLevel = 3,
                                      .extremeLevel = 10,
                                      .buttonsPerStep = 3,
                                      .focusHeight = 0.4F,
                                      .ringLargest = 1.1F,
                                      .ringSmallest = 1,
                                      .bankClouds = 4,
                                      .hintBelowTop = 402};

} // namespace quillomo
