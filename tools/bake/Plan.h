#pragma once

#include "bake/Cache.h"
#include "bake/SourceError.h"
#include "bake/drawing/Drawings.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace quillomo {

/// The files that a bake is to produce, by their paths under res/.
class Plan {
public:
    using Maker = std::function<std::string()>;

    Plan(const std::filesystem::path& assets, const std::filesystem::path& cacheFolder);

    [[nodiscard]] const std::filesystem::path& assets() const { return assets_; }
    [[nodiscard]] const Drawings& drawings() const { return drawings_; }
    [[nodiscard]] const Cache& cache() const { return cache_; }

    void addFile(const std::filesystem::path& path, std::string bytes, const Origin& origin);

    /// Adds a file that is slow to make: `make` runs later, on any thread, unless the cache knows the recipe.
    void addJob(const std::filesystem::path& path, std::string recipe, Maker make, const Origin& origin);
    /// Like `addJob`, but a recipe that was planned before through this is not planned again. Returns the
    /// path that holds the result: `path`, or that of the first file of the same recipe.
    [[nodiscard]] std::filesystem::path addSharedJob(const std::filesystem::path& path, std::string recipe,
                                                     Maker make, const Origin& origin);

    /// Adds a table to the data file: the text of a JSON object of rows.
    void addTable(const std::string& name, std::string rows, const Origin& origin);
    [[nodiscard]] const std::map<std::string, std::string>& tables() const { return tables_; }

    /// Notes the name of a frame in one of the planned sheets.
    void addFrame(const std::string& name) { frames_.insert(name); }
    /// Whether the name is that of a frame, or the end of a planned path.
    [[nodiscard]] bool provides(const std::string& name) const;

    /// Makes `folder` hold the planned files and no others. Returns how many it had to write.
    int write(const std::filesystem::path& folder) const;

private:
    struct Output {
        Maker make;
        Origin origin;
    };

    void add(const std::filesystem::path& path, Output output);

    std::filesystem::path assets_;
    Drawings drawings_;
    Cache cache_;
    std::map<std::filesystem::path, Output> outputs_;
    std::map<std::string, std::string> tables_;
    /// The path of each shared recipe.
    std::map<std::string, std::filesystem::path> sharedPaths_;
    std::set<std::string> frames_;
};

} // namespace quillomo
