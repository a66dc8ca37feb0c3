/*
 * Checks that sharedDriverIn gives a path only when the drivers in a folder are one file under
 * several names. Each layout is built from real files and links in a temporary folder of its own,
 * and the answer is compared with the name expected there, the one that sorts first, or with none.
 */
#include "platform/window/DriverPreload.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

/// Files, each with the names that lead to it: the first, hard links, and "name@target" links by name.
struct Layout {
    const char* what;
    std::vector<std::vector<std::string>> files;
    std::optional<std::string> expected;
};

TEST(DriverPreload, OnlyADriverOfSeveralNamesIsLoadedAhead) {
    const std::vector<Layout> layouts{
        {"one file under several names",
         {{"swrast_dri.so", "iris_dri.so", "radeonsi_dri.so"}},
         "iris_dri.so"},
        {"a driver a file", {{"swrast_dri.so"}, {"iris_dri.so"}}, std::nullopt},
        {"a single name", {{"swrast_dri.so"}}, std::nullopt},
        {"other files beside them", {{"b_dri.so", "a_dri.so"}, {"libc_dri.so.1", "drirc"}}, "a_dri.so"},
        {"a name that links by name", {{"b_dri.so", "c_dri.so", "a_dri.so@b_dri.so"}}, "a_dri.so"},
        {"a second file among them", {{"b_dri.so", "c_dri.so"}, {"a_dri.so"}}, std::nullopt},
        {"no drivers", {}, std::nullopt},
    };
    for (const Layout& layout : layouts) {
        const TemporaryFolder folder;
        for (const std::vector<std::string>& names : layout.files) {
            // All files of a layout get the same text, so two of them differ as files but not in
            // content.
            folder.write(names.front(), layout.what);
            for (std::size_t index = 1; index < names.size(); ++index) {
                const std::string& name = names[index];
                if (const std::size_t at = name.find('@'); at != std::string::npos)
                    fs::create_symlink(name.substr(at + 1), folder / name.substr(0, at));
                else
                    fs::create_hard_link(folder / names.front(), folder / name);
            }
        }
        const std::optional<std::string> expected =
            layout.expected ? std::optional(folder / *layout.expected) : std::nullopt;
        EXPECT_EQ(sharedDriverIn(folder.path()), expected) << layout.what;
    }
    // A folder that does not exist gives no driver either, and no exception.
    EXPECT_EQ(sharedDriverIn("/nonexistent/dri"), std::nullopt);
}

} // namespace
} // namespace quillomo
