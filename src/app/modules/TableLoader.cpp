/*
 * Reads the data file into tables and keeps each loaded set in memory. A reload appends a new set
 * instead of replacing the old one, so references handed out before stay valid, and getTable()
 * answers from the newest.
 */
#include "app/modules/TableLoader.h"

#include "app/data/TableFile.h"
#include "base/Log.h"
#include "platform/io/Files.h"

#include <stdexcept>
#include <utility>

namespace quillomo {

TableLoader::TableLoader(std::string updatedPath, std::string shippedPath)
    : updatedPath_(std::move(updatedPath)), shippedPath_(std::move(shippedPath)) {}

void TableLoader::loadTable() {
    if (loaded_.empty() && !fileExists(updatedPath_))
        return loadFrom(shippedPath_);
    try {
        loadFrom(fileExists(updatedPath_) ? updatedPath_ : shippedPath_);
    } catch (const TableError& error) {
        logWarning("{}", error.what());
        // With an earlier set in place a failed reload changes nothing; only a first load has to
        // fall back on the shipped file.
        if (loaded_.empty())
            loadFrom(shippedPath_);
    }
}

const GameTables& TableLoader::getTable() const {
    if (loaded_.empty())
        throw std::logic_error("the data file is read before it is loaded");
    return *loaded_.back();
}

void TableLoader::loadFrom(const std::string& path) {
    const auto text = readFile(path);
    if (!text)
        throw TableError("file not find " + path);
    try {
        loaded_.push_back(std::make_unique<const GameTables>(TableFile(*text)));
    } catch (const TableError& error) {
        throw TableError(fmt::format("{} is unusable: {}", path, error.what()));
    }
}

} // namespace quillomo
