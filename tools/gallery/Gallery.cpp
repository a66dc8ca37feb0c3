/*
 * Keeps the screens in the order in which they were added, under names that must differ.
 */
#include "gallery/Gallery.h"

#include <algorithm>
#include <stdexcept>

namespace quillomo {

void Gallery::add(std::string name, HarnessOptions options, Staging stage) {
    if (std::ranges::count(screens_, name, &Screen::name) > 0)
        throw std::logic_error("two screens are named " + name);
    screens_.push_back({std::move(name), std::move(options), std::move(stage)});
}

std::vector<Gallery::Screen> Gallery::matching(const std::string& name) const {
    std::vector<Screen> found;
    for (const Screen& screen : screens_) {
        // An exact name drops the longer ones already found: "store" gives that screen alone,
        // though "store-coins" begins so too.
        if (screen.name == name)
            return {screen};
        if (screen.name.starts_with(name))
            found.push_back(screen);
    }
    return found;
}

} // namespace quillomo
