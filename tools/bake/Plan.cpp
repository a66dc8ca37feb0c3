/*
 * Gathers outputs by path and then makes a folder match them. Each output is a function that
 * yields bytes, either held from the start or fetched through the cache, with the origin to blame
 * if it fails. Planning changes the maps without a lock, so it must be over before write reads
 * them from several threads.
 */
#include "bake/Plan.h"

#include "bake/Files.h"
#include "bake/Parallel.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace quillomo {

namespace fs = std::filesystem;

Plan::Plan(const fs::path& assets, const fs::path& cacheFolder)
    : assets_(assets), drawings_(assets), cache_(cacheFolder) {}

void Plan::addFile(const fs::path& path, std::string bytes, const Origin& origin) {
    add(path, {[bytes = std::move(bytes)] { return bytes; }, origin});
}

void Plan::addJob(const fs::path& path, std::string recipe, Maker make, const Origin& origin) {
    // The job keeps a pointer to this plan, which must therefore stay in place until the job has
    // run.
    add(path,
        {[this, recipe = std::move(recipe), make = std::move(make)] { return cache_.fetch(recipe, make); },
         origin});
}

fs::path Plan::addSharedJob(const fs::path& path, std::string recipe, Maker make, const Origin& origin) {
    // If a.png and then b.png come with one recipe, the second call plans nothing and returns
    // a.png.
    const auto [shared, isNew] = sharedPaths_.try_emplace(recipe, path.lexically_normal());
    // The same path twice is refused as ever.
    if (isNew || shared->second == path.lexically_normal())
        addJob(path, std::move(recipe), std::move(make), origin);
    return shared->second;
}

void Plan::addTable(const std::string& name, std::string rows, const Origin& origin) {
    if (!tables_.emplace(name, std::move(rows)).second)
        throw SourceError(origin, "there is already a table " + name);
}

void Plan::add(const fs::path& path, Output output) {
    // Normal form makes "img/./a.png" and "img/a.png" collide.
    const fs::path key = path.lexically_normal();
    if (const auto other = outputs_.find(key); other != outputs_.end())
        throw SourceError(output.origin, key.string() + " is already made by " + other->second.origin.text());
    outputs_.emplace(key, std::move(output));
}

bool Plan::provides(const std::string& name) const {
    return frames_.contains(name) || std::ranges::any_of(outputs_, [&name](const auto& output) {
               // The slash keeps "shelf.png" from matching "img/bookshelf.png".
               return output.first == name || output.first.native().ends_with("/" + name);
           });
}

int Plan::write(const fs::path& folder) const {
    // Old files go first, as one might bear the name of a folder that a planned path needs.
    for (const fs::path& file : filesUnder(folder)) {
        if (!outputs_.contains(file.lexically_relative(folder)))
            fs::remove(file);
    }

    std::vector<fs::path> paths;
    for (const auto& [path, output] : outputs_)
        paths.push_back(path);

    std::atomic<int> written = 0;
    parallelFor(paths.size(), [&](size_t index) {
        const Output& output = outputs_.at(paths[index]);
        const std::string bytes = blaming(output.origin, output.make);
        const fs::path file = folder / paths[index];
        // An equal file keeps its time stamp and is not counted.
        if (fs::exists(file) && readFile(file) == bytes)
            return;
        writeFile(file, bytes);
        ++written;
    });
    return written;
}

} // namespace quillomo
