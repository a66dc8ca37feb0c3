#pragma once

#include <map>
#include <string>

namespace quillomo {

class TableFile;

struct EffectRow {
    /// An animation, an armature or a particle file.
    std::string name;
    /// 0 for none.
    int sound = 0;
};

struct EffectTables {
    /// Empty when the file has no such table; no effect can then be built.
    std::map<int, EffectRow> effect;

    [[nodiscard]] static EffectTables read(const TableFile& file);
};

} // namespace quillomo
