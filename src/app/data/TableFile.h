#pragma once

#include "app/data/TableRow.h"

#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quillomo {

/// The decoded text of a data file, from which each family of tables reads its typed rows.
/// Whatever is amiss, a missing table included, throws `TableError`.
class TableFile {
public:
    explicit TableFile(std::string_view text);

    [[nodiscard]] bool has(std::string_view table) const;

    [[nodiscard]] TableRow row(std::string_view table, int id) const;

    /// All rows, by ascending number of their keys.
    [[nodiscard]] std::vector<TableRow> rows(std::string_view table) const;

    /// A table that is looked up by id. `read` makes the typed row of a `const TableRow&`.
    template <typename Read>
    [[nodiscard]] auto keyed(std::string_view table, Read read) const {
        std::map<int, std::invoke_result_t<Read, const TableRow&>> result;
        for (const TableRow& row : rows(table))
            result.emplace(row.id(), read(row));
        return result;
    }

    /// A table that is walked whole.
    template <typename Read>
    [[nodiscard]] auto scanned(std::string_view table, Read read) const {
        std::vector<std::invoke_result_t<Read, const TableRow&>> result;
        for (const TableRow& row : rows(table))
            result.push_back(read(row));
        return result;
    }

    /// A table whose keys run from `firstId` without a gap; that row comes at index 0.
    template <typename Read>
    [[nodiscard]] auto sequence(std::string_view table, Read read, int firstId = 1) const {
        requireSequence(table, firstId);
        return scanned(table, read);
    }

    /// Throws unless the table has that row.
    void requireRow(std::string_view table, int id) const;

private:
    [[nodiscard]] const nlohmann::json& tableNamed(std::string_view table) const;
    void requireSequence(std::string_view table, int firstId) const;

    std::shared_ptr<const nlohmann::json> tables_;
};

/// The row of a keyed table, or null.
template <typename Row>
[[nodiscard]] const Row* findRow(const std::map<int, Row>& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace quillomo
