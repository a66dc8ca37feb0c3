#pragma once

#include <map>

namespace quillomo {

class TableFile;

inline constexpr int LEVELS_PER_CHAPTER = 30;

/// Counted from 1.
[[nodiscard]] constexpr int chapterOf(int level) {
    return level < 1 ? 1 : (level - 1) / LEVELS_PER_CHAPTER + 1;
}

/// The star gate at the end of a chapter.
struct StarGateRow {
    /// The star total that opens the next chapter.
    int star = 0;
    /// The level at which the cloud bank starts while the gate is closed.
    int level = 0;
};

struct MapTables {
    /// By chapter.
    std::map<int, StarGateRow> starNum;

    [[nodiscard]] static MapTables read(const TableFile& file);
};

} // namespace quillomo
