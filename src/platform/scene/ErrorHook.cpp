/*
 * Notes the call stack at the moment of a throw and logs it, with the exception's message, once a
 * handler has caught it. throwWithStack takes the place of the runtime's __cxa_throw, fills a
 * record that belongs to the throwing thread, and calls the real function; logCurrentException
 * later reads that record on the same thread.
 */
#include "platform/scene/ErrorHook.h"

#include "base/Log.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace quillomo {
namespace {

constexpr std::size_t RULE_LENGTH = 40;

struct CallStack {
    std::array<void*, 32> frames{};
    int depth = 0;
};

// Holds one throw per thread; the next throw on that thread overwrites it.
thread_local CallStack stackOfLastThrow;

std::string currentMessage() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string describe(const CallStack& stack) {
    // The strings lie in the same block as the array, so one free releases everything.
    const std::unique_ptr<char*, decltype(&std::free)> lines(
        backtrace_symbols(stack.frames.data(), stack.depth), std::free);
    std::string text = "stack traceback:";
    // Frame 0 is throwWithStack itself and is left out. If backtrace_symbols fails, lines is null
    // and the heading stands alone.
    for (int i = 1; lines && i < stack.depth; ++i)
        text.append("\n\t").append(lines.get()[i]);
    return text;
}

} // namespace

// Call this only while an exception is being handled, as currentMessage rethrows the current one.
// The trace is turned into text first, since a further throw would overwrite the record.
void logCurrentException() {
    const std::string trace = describe(stackOfLastThrow);
    const std::string rule(RULE_LENGTH, '-');
    logError("{}", rule);
    logError("ERROR: {}\n", currentMessage());
    logError("{}", trace);
    logError("{}", rule);
}

/// By the time an exception is caught its stack is gone, so this stands in for the runtime's own entry to
/// `throw`, notes the stack and passes the exception on.
[[noreturn]] void throwWithStack(void* exception, void* type, void (*destroy)(void*)) asm("__cxa_throw");

void throwWithStack(void* exception, void* type, void (*destroy)(void*)) {
    // RTLD_NEXT finds the definition after this one; an ordinary lookup could return this function
    // and recurse.
    static const auto runtimeThrow =
        reinterpret_cast<decltype(&throwWithStack)>(dlsym(RTLD_NEXT, "__cxa_throw"));
    CallStack& stack = stackOfLastThrow;
    stack.depth = backtrace(stack.frames.data(), static_cast<int>(stack.frames.size()));
    runtimeThrow(exception, type, destroy);
    std::abort();
}

} // namespace quillomo
