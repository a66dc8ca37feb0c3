/*
 * Loads a list strictly one item at a time: the callback of each load reports progress and then
 * starts the next, carrying the list and the report along.
 */
#include "app/ui/Preloading.h"

#include "platform/resources/Resources.h"

namespace quillomo {

namespace {

void loadFrom(Resources& resources, std::vector<std::string> items, std::size_t index, PreloadReport report) {
    // Worked out before `items` is moved into the callback. An item "a/b" becomes "a/b.plist",
    // while "a/b.png" stays as it is.
    const std::string file =
        items[index].find(".png") == std::string::npos ? items[index] + ".plist" : items[index];
    resources.loadAsync(
        file, [&resources, items = std::move(items), next = index + 1, report = std::move(report)] {
            // Of four items, the first to finish reports the name of the second and 0.25; the last
            // reports "-1" and 1.
            const bool more = next < items.size();
            report(more ? items[next] : "-1", static_cast<double>(next) / static_cast<double>(items.size()));
            if (more)
                loadFrom(resources, items, next, report);
        });
}

} // namespace

void preloadInTurn(Resources& resources, std::vector<std::string> items, PreloadReport report) {
    resources.releaseUnused();
    // `loadFrom` needs at least one item, so an empty list is reported as done at once.
    if (items.empty())
        report("-1", 1);
    else
        loadFrom(resources, std::move(items), 0, std::move(report));
}

} // namespace quillomo
