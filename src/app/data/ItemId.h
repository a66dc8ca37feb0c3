#pragma once

/// What the player can own or be granted. The numbers are keys of the table `element`, which they share
/// with the objects of the field.
namespace quillomo::ItemId { // NOLINT(readability-identifier-naming)

constexpr int DIAMOND = 1;
constexpr int COIN = 2;
constexpr int STAMINA = 3;

constexpr int FIRST_PET = 101;
constexpr int LAST_PET = 109;
constexpr int FIRST_BAG_ITEM = 110;

// Boosts chosen before a level.
constexpr int EXTRA_STEPS = 4001;
constexpr int EXTRA_TIME = 4002;
constexpr int EXTRA_SCORE = 4003;
constexpr int STARTING_BOMBS = 4004;

// Items used in play.
constexpr int RANGE_BOMB = 5001;
constexpr int SAME_COLOR_BOMB = 5002;
constexpr int HUMMINGBIRD = 5003;
constexpr int ADSORPTION = 5004;
constexpr int RAINBOW = 5005;

// These two exist only in analytics reports.
constexpr int REVIVE = 5100;
constexpr int NOVICE_PACK = 5200;

/// Its `element` row stands in for any id that has none.
constexpr int STAND_IN = RANGE_BOMB;

[[nodiscard]] constexpr bool isPet(int id) {
    return id >= FIRST_PET && id <= LAST_PET;
}

} // namespace quillomo::ItemId
