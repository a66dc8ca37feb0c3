/*
 * Parses the tables that the plan holds and looks at each field of each row, stopping at the first
 * that names a missing file or row. A string counts as a reference if it ends like a file, a
 * number if its field is known to hold ids. Tables and files have to be in the plan before this
 * runs, or references to them would fail.
 */
#include "bake/steps/ReferenceStep.h"

#include "bake/Files.h"
#include "bake/Plan.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace quillomo {
namespace {

using Json = nlohmann::json;

constexpr auto FILE_ENDINGS =
    std::to_array<std::string_view>({".png", ".jpg", ".plist", ".fnt", ".ogg", ".wav"});

/// The table whose rows the numbers in a field of this name stand for.
std::optional<std::string> tableNamedBy(const std::string& field) {
    // Fields that are not named here may hold any number.
    if (field == "prop_id" || field == "boss_id" || field == "new_Element")
        return "element";
    if (field == "sound" || field == "music")
        return "sound";
    return std::nullopt;
}

/// The line on which the row starts, if the table has a file of its own.
Origin originOfRow(const Plan& plan, const std::string& table, const std::string& key) {
    const std::filesystem::path file = plan.assets() / "tables" / (table + ".json");
    if (!std::filesystem::exists(file))
        return {plan.assets()};
    // The first line that holds the key in quotes with a colon is taken. The opening quote keeps
    // row 2 from matching `"12":`. If no line matches, the blame falls on the file as a whole.
    for (const SourceLine& line : readLines(file)) {
        if (line.text.find(fmt::format(R"("{}":)", key)) != std::string::npos)
            return line.origin;
    }
    return {file};
}

class References {
public:
    // The tables are parsed once, up front, so that a row can refer to any other table whatever
    // the order.
    explicit References(const Plan& plan) : plan_(plan) {
        for (const auto& [name, rows] : plan.tables())
            tables_[name] = Json::parse(rows);
    }

    void check() const {
        for (const auto& [table, rows] : tables_.items()) {
            for (const auto& [key, row] : rows.items())
                checkRow(table, key, row);
        }
    }

private:
    void checkRow(const std::string& table, const std::string& key, const Json& row) const {
        for (const auto& [field, value] : row.items()) {
            // The origin is looked up only after a failure, so the table's file is not read again
            // for sound rows.
            if (!exists(field, value))
                throw SourceError(originOfRow(plan_, table, key),
                                  fmt::format(R"(table "{}", row "{}": "{}" names what does not exist: {})",
                                              table, key, field, value.dump()));
        }
    }

    [[nodiscard]] bool exists(const std::string& field, const Json& value) const {
        // Each entry is judged as if it stood in the field alone, so one bad entry fails the list
        // and an empty list passes.
        if (value.is_array())
            return std::ranges::all_of(value, [&](const Json& entry) { return exists(field, entry); });
        if (value.is_string()) {
            const auto text = value.get<std::string>();
            const bool isFile =
                std::ranges::any_of(FILE_ENDINGS, [&](auto ending) { return text.ends_with(ending); });
            // Text without a file ending passes, even in a field that otherwise holds ids.
            return !isFile || plan_.provides(text);
        }
        const auto table = tableNamedBy(field);
        // Zero stands for no reference. Row keys are strings, so the number 12 is looked up as
        // "12". The table must be known to exist before it is indexed, because indexing a constant
        // object needs a key that is there.
        return !table || value == 0 || (tables_.contains(*table) && tables_[*table].contains(value.dump()));
    }

    // Only borrowed: the plan must outlive this object.
    const Plan& plan_;
    Json tables_ = Json::object();
};

} // namespace

void ReferenceStep::addTo(Plan& plan) const {
    References(plan).check();
}

} // namespace quillomo
