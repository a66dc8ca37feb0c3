#pragma once

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace quillomo {

/// The OpenGL driver is unloaded without freeing what it has allocated, so what is allocated while this
/// object lives is not checked for leaks. Keep one for as long as a window.
struct [[maybe_unused]] DriverLeaks {
#ifdef __SANITIZE_ADDRESS__
    __lsan::ScopedDisabler unchecked;
#endif
};

} // namespace quillomo
