/*
 * Checks each table file, adds it to the plan in compact form, and then writes all tables that the
 * plan holds by then into one JSON file. Steps that make tables must therefore run earlier, or
 * theirs would be left out.
 */
#include "bake/steps/TableStep.h"

#include "bake/Files.h"
#include "bake/Plan.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

namespace quillomo {
namespace {

using Json = nlohmann::json;

std::string compactTable(const std::string& text) {
    std::set<std::string> keys;
    const Json table = Json::parse(text, [&](int depth, Json::parse_event_t event, const Json& value) {
        // The parser would quietly keep just one of two equal keys, so they are caught while it
        // reads. Depth 1 is that of the row keys; repeated fields inside a row are not looked for.
        if (depth == 1 && event == Json::parse_event_t::key && !keys.insert(value.get<std::string>()).second)
            throw std::runtime_error("two rows have the key " + value.dump());
        return true;
    });
    if (!table.is_object())
        throw std::runtime_error("a table must be an object of rows");
    for (const auto& [key, row] : table.items()) {
        if (!row.is_object())
            throw std::runtime_error("row " + key + " is not an object");
    }
    return table.dump();
}

} // namespace

void TableStep::addTo(Plan& plan) const {
    const std::filesystem::path folder = plan.assets() / "tables";
    for (const std::filesystem::path& file : filesUnder(folder, ".json"))
        plan.addTable(file.stem(), blaming({file}, [&] { return compactTable(readFile(file)); }), {file});

    std::vector<std::string> members;
    // The name is dumped as JSON to quote and escape it, while the rows are JSON text already and
    // go in as they are.
    for (const auto& [name, rows] : plan.tables())
        members.push_back(Json(name).dump() + ":" + rows);
    plan.addFile("table.json", fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n")), {folder});
}

} // namespace quillomo
