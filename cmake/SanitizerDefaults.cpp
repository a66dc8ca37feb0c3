// Built into every program of a sanitizer build.

// Mesa's OpenGL libraries keep thread-local data that is reached through __tls_get_addr. When the sanitizer
// follows those calls, the leak check at exit may take a stale entry for a block of thread-local data and
// crash on it, depending on how memory happens to be laid out. Without that tracking, it still scans each
// thread's static thread-local data.
extern "C" const char* __asan_default_options() { // NOLINT(readability-identifier-naming)
    return "intercept_tls_get_addr=0";
}
