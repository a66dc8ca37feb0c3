/*
 * Decodes a data file once and hands out its rows, with errors that name the table and the row. A
 * `TableRow` points into the decoded document instead of copying its fields, so it must not
 * outlive the last `TableFile` that shares the document.
 */
#include "app/data/TableFile.h"

#include "base/JsonValues.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

namespace quillomo {
namespace {

using nlohmann::json;

TableRow rowOf(std::string_view table, const std::string& key, const json& fields) {
    if (!fields.is_object())
        throw TableError(fmt::format(R"(table "{}", row "{}" {})", table, key,
                                     fields.is_null() ? "is missing" : "must be a record"));
    return {std::string(table), key, fields};
}

} // namespace

TableFile::TableFile(std::string_view text) {
    auto decoded = decodeJson(text);
    if (!decoded || !decoded->is_object())
        throw TableError("tables.json is error");
    // Copies of a `TableFile` share this one constant document, so rows taken from one stay valid
    // while another lives.
    tables_ = std::make_shared<const json>(std::move(*decoded));
}

bool TableFile::has(std::string_view table) const {
    return jsonMember(*tables_, table).is_object();
}

TableRow TableFile::row(std::string_view table, int id) const {
    const auto key = std::to_string(id);
    return rowOf(table, key, jsonMember(tableNamed(table), key));
}

// Keys that come as 1, 10, 2 leave as 1, 2, 10. The sort must be stable, or keys of equal length
// could lose their order.
std::vector<TableRow> TableFile::rows(std::string_view table) const {
    std::vector<TableRow> result;
    for (const auto& [key, fields] : tableNamed(table).get_ref<const json::object_t&>())
        result.push_back(rowOf(table, key, fields));
    // The keys come in the order of their texts, so ordering them by length orders them by number.
    std::ranges::stable_sort(result, {}, [](const TableRow& row) { return row.key().size(); });
    return result;
}

void TableFile::requireRow(std::string_view table, int id) const {
    static_cast<void>(row(table, id));
}

const json& TableFile::tableNamed(std::string_view table) const {
    if (!has(table))
        throw TableError(fmt::format(R"(table "{}" is missing)", table));
    return jsonMember(*tables_, table);
}

// When as many ids in a row are found as the table has rows, no other key is left. The keys 1, 2,
// 4 make a count of 3, so 3 is sought and its absence throws.
void TableFile::requireSequence(std::string_view table, int firstId) const {
    const auto count = static_cast<int>(tableNamed(table).size());
    for (int id = firstId; id < firstId + count; ++id)
        requireRow(table, id);
}

} // namespace quillomo
