#pragma once

#include <string>
#include <vector>

namespace quillomo {

class TableFile;

/// The guides that the game itself names. Those of one chain follow each other.
namespace guideId {
inline constexpr int NONE = 0;

inline constexpr int FIRST_LEVEL = 102000;
inline constexpr int START_BUTTON = 100107;
inline constexpr int SHIFT = 100301;
inline constexpr int TURN = 100302;
inline constexpr int DROP = 100303;
inline constexpr int FIRST_MATCH = 100304;
inline constexpr int FIRST_TARGET = 100305;
/// Has no row, but is saved with its chain.
inline constexpr int FIRST_LEVEL_END = 100306;

inline constexpr int BOMB_PANEL = 101600;
inline constexpr int MAKE_BOMB = 101601;
inline constexpr int FIRE_BOMB = 101602;
inline constexpr int AFTER_BOMB = 101603;
inline constexpr int TARGET_SCORE = 101000;

inline constexpr int SAME_COLOR_BOMB = 100400;
inline constexpr int SAME_COLOR_BOMB_CELL = 100401;
inline constexpr int ADSORPTION = 100500;
inline constexpr int RANGE_BOMB = 100600;
inline constexpr int RANGE_BOMB_CELL = 100601;
inline constexpr int HUMMINGBIRD = 100700;
inline constexpr int RAINBOW = 100800;
inline constexpr int RAINBOW_CELL = 100801;
inline constexpr int STEP_BOOST = 100900;

inline constexpr int BIRD = 100000;
inline constexpr int ICE = 101100;
inline constexpr int WOOD = 101200;
inline constexpr int STONE = 101300;
inline constexpr int FUZZBALL = 101400;
inline constexpr int OBJECT_2007 = 101500;
inline constexpr int REWARD_BOX = 101700;
inline constexpr int DIAMOND = 101800;

inline constexpr int PET_GIFT = 100100;
inline constexpr int PET_RETURN = 100101;
inline constexpr int PETS_BUTTON = 100102;
inline constexpr int PET_FIGHT = 100103;
inline constexpr int PET_GROW = 100104;
inline constexpr int PET_LEVEL_UP = 100105;
inline constexpr int PET_SKILL = 101900;

inline constexpr int EXTREME_KEY = 100200;
inline constexpr int EXTREME_RETURN = 100201;
inline constexpr int EXTREME_UNLOCK = 100202;
inline constexpr int EXTREME_BUTTON = 100203;

inline constexpr int NOVICE_PACK = 100007;
} // namespace guideId

enum class GuideKind { Single, Spotlight, Operation, Explainer, Unknown };

struct GuideRow {
    int id = 0;
    /// The row's place in its chain, from 1, and the chain's length.
    int cutStep = 1;
    int countStep = 1;
    GuideKind kind = GuideKind::Unknown;
    std::string guideExplain;
    bool showText = false;
    /// The row starts its level's guide, and its spotlight holds the fall.
    bool controlScene = false;
    /// The level that the guide belongs to.
    int checkpoint = 0;
    /// A sound id, or 0.
    int music = 0;
};

struct GuideTables {
    /// By ascending id, then step. Empty when the file has no such table.
    std::vector<GuideRow> rows;

    [[nodiscard]] static GuideTables read(const TableFile& file);
};

} // namespace quillomo
