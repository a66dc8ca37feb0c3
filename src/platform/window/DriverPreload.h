#pragma once

#include <optional>
#include <string>
#include <thread>

namespace quillomo {

/// Mesa builds its OpenGL drivers as one library that goes by the name of each, and loading that library,
/// with the compiler that it brings, is about half of what starting an accelerated backend costs. The
/// library in `folder` that every "*_dri.so" there names, if there are several names for one file.
[[nodiscard]] std::optional<std::string> sharedDriverIn(const std::string& folder);

/// Loads that library, from the folder given in LIBGL_DRIVERS_PATH or the "dri" folder beside OpenGL's, on
/// a thread of its own, so that the backend, started later, finds it loaded. Only the first call of a
/// process loads anything; the library stays loaded for the process's life, as the backend unloads its own
/// copy. The thread ends by itself; it may be joined sooner.
[[nodiscard]] std::jthread preloadDriver();

} // namespace quillomo
