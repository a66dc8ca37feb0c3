/*
 * Reads the whole level folder into a book and adds each of the book's tables to the plan as JSON
 * text, or nothing if there is no such folder.
 */
#include "bake/steps/LevelStep.h"

#include "bake/Plan.h"
#include "levels/LevelBook.h"

#include <nlohmann/json.hpp>

namespace quillomo {

void LevelStep::addTo(Plan& plan) const {
    const std::filesystem::path folder = plan.assets() / "levels";
    if (!std::filesystem::exists(folder))
        return;
    const nlohmann::json tables = levelTablesJson(LevelBook::fromFolder(folder).tables());
    for (const auto& [name, rows] : tables.items())
        plan.addTable(name, rows.dump(), {folder});
}

} // namespace quillomo
