#pragma once

#include "app/data/GameTables.h"

#include <memory>
#include <string>
#include <vector>

namespace quillomo {

/// Loads the data file and hands out its rows: `services.tables.get<CoreTables>().element`.
class TableLoader {
public:
    /// The copy that a hot update delivered is taken before the shipped one, if it is usable.
    TableLoader(std::string updatedPath, std::string shippedPath);

    /// Throws `TableError` when no file is usable and nothing was loaded before. Rows that were handed out
    /// earlier stay valid, and unchanged, for the whole run.
    void loadTable();

    [[nodiscard]] const GameTables& getTable() const;

    template <typename Family>
    [[nodiscard]] const Family& get() const {
        return getTable().get<Family>();
    }

private:
    void loadFrom(const std::string& path);

    std::string updatedPath_;
    std::string shippedPath_;
    /// The newest is last.
    std::vector<std::unique_ptr<const GameTables>> loaded_;
};

} // namespace quillomo
