/*
 * Gives names to row numbers of one table, grouped by where or how the effects appear and not by
 * number, so a new name belongs in its group even if its number lies far from its neighbours'. A
 * pair of `FIRST_` and `LAST_` marks a run of rows, both ends included.
 */
#pragma once

/// The rows of the table `effect`.
namespace quillomo::effectId {

// On the field.
inline constexpr int ITEM_BLAST = 1001;
inline constexpr int SWALLOW = 1003;
inline constexpr int HUMMINGBIRD = 1006;
inline constexpr int ROW_BLAST = 1008;
inline constexpr int BOMB_APPEARS = 1009;
inline constexpr int RANGE_AURA = 1010;
inline constexpr int ROW_AURA = 1011;
inline constexpr int COLUMN_AURA = 1012;
inline constexpr int SAME_COLOR_AURA = 1018;
inline constexpr int HAMMER = 1019;
inline constexpr int RANGE_BLAST = 1021;
inline constexpr int COLUMN_BLAST = 1022;
inline constexpr int BALL_TWINKLE = 1023;
inline constexpr int BUBBLE_POP = 1026;
inline constexpr int ICE_BREAKS = 1027;
inline constexpr int WOOD_BREAKS = 1028;
inline constexpr int STONE_BREAKS = 1029;
inline constexpr int FUZZBALL_BREAKS = 1030;
inline constexpr int DYEING_MACHINE = 1034;
inline constexpr int LIGHTNING_MACHINE = 1035;
inline constexpr int RANGE_MACHINE = 1036;
inline constexpr int ROW_MACHINE = 1037;
inline constexpr int COLUMN_MACHINE = 1038;
// Four rows, 1039 to 1042; the next number already belongs to the snail's aura.
inline constexpr int FIRST_MONSTER = 1039;
inline constexpr int LAST_MONSTER = 1042;
inline constexpr int SNAIL_AURA = 1043;
inline constexpr int ICE_HIT = 1044;
inline constexpr int FUZZBALL = 2017;
// Six rows, 2019 to 2024, followed directly by the bubble of the reward box.
inline constexpr int FIRST_REWARD_BOX = 2019;
inline constexpr int LAST_REWARD_BOX = 2024;
inline constexpr int REWARD_BOX_BUBBLE = 2025;
inline constexpr int BIRD_BUBBLE = 2026;
inline constexpr int TRAPPED_BIRD = 2027;

// Round the field.
inline constexpr int SUPER_BOMB_MODE = 1032;
inline constexpr int REWARD_TIME_BANNER = 2002;
inline constexpr int SIDE_GLOW = 2005;
inline constexpr int SCORE_STAR = 2007;
// Has no named last row. `STAGE_BOX` takes 2014, so the run can hold at most four, 2010 to 2013.
inline constexpr int FIRST_SEASON_BACKGROUND = 2010;
inline constexpr int STAGE_BOX = 2014;
inline constexpr int EXTREME_BACKGROUND = 2018;

// Pets.
inline constexpr int PET_LEVEL_UP = 1004;
inline constexpr int PET_HALO = 1020;
inline constexpr int PET_ATTACK = 1033;

// Screens.
inline constexpr int PRIZE_GLOW = 1024;
inline constexpr int SWIPING_HAND = 2000;
inline constexpr int LOADING = 2001;
inline constexpr int PLAY_BUTTON = 2003;
inline constexpr int START_BURST = 2004;
inline constexpr int TAPPING_HAND = 2006;
inline constexpr int EXTREME_BUTTON = 2008;
// Only the start of the run is named; it lies just above the block of the armatures.
inline constexpr int FIRST_COMIC_SCENE = 5001;

// Particles.
inline constexpr int FIGHT_FLASH = 3000;
inline constexpr int GOLD_FIREWORK = 3001;
inline constexpr int RAINBOW_FIREWORK = 3002;
inline constexpr int ROCKET = 3003;
inline constexpr int TWIN_FIREWORK = 3004;
// Six rows, 3005 to 3010; 3011 is already the energy spark.
inline constexpr int FIRST_BALL_BURST = 3005;
inline constexpr int LAST_BALL_BURST = 3010;
inline constexpr int ENERGY_SPARK = 3011;
inline constexpr int ORB = 3012;
inline constexpr int REWARD_SHOWER = 3015;
inline constexpr int SIDE_SPARKLES = 3016;
inline constexpr int STAR_TRAIL = 3018;

// Armatures.
inline constexpr int FIRST_ARMATURE = 4000;
// Six numbers, 4007 to 4012, lie before the next named row, as many as there are rows from
// `FIRST_BALL_BURST` to `LAST_BALL_BURST`.
inline constexpr int FIRST_BALL_BURST_ARMATURE = 4007;
// A row of its own, apart from `ITEM_BLAST` at 1001.
inline constexpr int ITEM_BLAST_ARMATURE = 4013;
inline constexpr int NOVICE_PACK_GLOW = 4016;
inline constexpr int LAST_ARMATURE = 4999;

} // namespace quillomo::effectId
