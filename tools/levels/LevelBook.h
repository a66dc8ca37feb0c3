#pragma once

#include "levels/LevelChecks.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace quillomo {

/// Turns level sources into the level tables, all but `chest_fall`. Whatever is amiss throws `LevelError`.
class LevelBook {
public:
    /// Everything in a folder laid out like assets/levels.
    [[nodiscard]] static LevelBook fromFolder(const std::string& folder);

    /// Shapes and sets of rows come before the levels that use them.
    void addShapes(const LevelSource& source);
    void addRowSet(const std::string& name, const LevelSource& source);

    /// Each replaces what the book held for that level, or for the extreme mode.
    void setLevel(int level, const LevelSource& source);
    void setStages(const LevelSource& source);

    [[nodiscard]] const LevelTables& tables() const { return tables_; }

private:
    void scriptGroups(int level, const LevelDraft& draft, LevelRow& row);

    LevelTables tables_;
    NamedRowSets sets_;
};

/// The tables by their names, as the data file holds them; `chest_fall` is not among them.
[[nodiscard]] nlohmann::json levelTablesJson(const LevelTables& tables);

} // namespace quillomo
