#include "platform/window/DriverPreload.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace fs = std::filesystem;

namespace quillomo {
namespace {

constexpr std::string_view DRIVER_ENDING = "_dri.so";

/// The folders where the driver may be, in the order that Mesa looks in them.
std::vector<std::string> driverFolders() {
    std::vector<std::string> folders;
    if (const char* const given = std::getenv("LIBGL_DRIVERS_PATH")) {
        const std::string_view list(given);
        for (std::size_t begin = 0; begin <= list.size();) {
            const std::size_t end = std::min(list.find(':', begin), list.size());
            if (end > begin)
                folders.emplace_back(list.substr(begin, end - begin));
            begin = end + 1;
        }
        return folders;
    }
    // The backend loads OpenGL's dispatching library in any case.
    void* const openGl = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    link_map* loaded = nullptr;
    if (openGl != nullptr && dlinfo(openGl, RTLD_DI_LINKMAP, static_cast<void*>(&loaded)) == 0 && loaded)
        folders.push_back((fs::path(loaded->l_name).parent_path() / "dri").string());
    return folders;
}

} // namespace

std::optional<std::string> sharedDriverIn(const std::string& folder) {
    std::error_code error;
    std::optional<std::string> first;
    std::set<std::pair<std::uintmax_t, std::uintmax_t>> files;
    int names = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(DRIVER_ENDING) || !entry.is_regular_file(error))
            continue;
        const fs::path path = entry.path();
        // One file under several names is one device and inode, and each name is a hard link to it.
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0)
            continue;
        files.emplace(status.st_dev, status.st_ino);
        ++names;
        if (!first || path.string() < *first)
            first = path.string();
    }
    if (names < 2 || files.size() != 1)
        return std::nullopt;
    return first;
}

std::jthread preloadDriver() {
    static std::atomic<bool> started = false;
    if (started.exchange(true))
        return {};
    return std::jthread([] {
#ifdef __SANITIZE_ADDRESS__
        // As when the backend loads it: the driver does not free all that it allocates.
        const __lsan::ScopedDisabler unchecked;
#endif
        for (const std::string& folder : driverFolders()) {
            if (const std::optional<std::string> driver = sharedDriverIn(folder)) {
                // Never closed: the backend's own reference is let go with each renderer.
                static_cast<void>(dlopen(driver->c_str(), RTLD_NOW | RTLD_LOCAL));
                return;
            }
        }
    });
}

} // namespace quillomo
