#include "bake/Bakery.h"
#include "bake/ContactSheet.h"
#include "bake/Files.h"
#include "bake/Plan.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

constexpr const char* USAGE =
    "usage: bake ASSETS RES             bakes the sources into the folder RES\n"
    "       bake --show SOURCE OUT.png  draws a contact sheet of a folder or file\n";

void bake(const fs::path& assets, const fs::path& res) {
    // A bake deletes whatever else the folder holds, so it must not be any folder that was named by mistake.
    if (res.filename() != "res")
        throw std::runtime_error("the folder to bake into must be named res");
    const char* sharedCache = std::getenv("QUILLOMO_BAKE_CACHE");
    Plan plan(assets, sharedCache ? fs::path(sharedCache) : res.parent_path() / "bake-cache");
    planEverything(plan);
    if (const int written = plan.write(res); written > 0)
        fmt::print("baked {} files\n", written);
}

/// The assets folder that a source lies in; for a sketch kept elsewhere, that of the working directory.
fs::path assetsAround(const fs::path& source) {
    for (fs::path folder = source; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "kit"))
            return folder;
    }
    return fs::absolute("assets");
}

void show(const fs::path& source, const fs::path& out) {
    writeFile(out, drawContactSheet(source, Drawings(assetsAround(source))));
}

int run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 3 && arguments[0] == "--show") {
        show(fs::canonical(arguments[1]), arguments[2]);
    } else if (arguments.size() == 2 && !arguments[0].starts_with('-')) {
        bake(fs::canonical(arguments[0]), (fs::absolute(arguments[1]) / "").lexically_normal().parent_path());
    } else {
        fmt::print(stderr, "{}", USAGE);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace quillomo

int main(int argc, char** argv) {
    try {
        return quillomo::run({argv + 1, argv + argc});
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return EXIT_FAILURE;
    }
}
