/*
 * Routes each log line to a sink that belongs to the calling thread, so a ScopedLogSink must end
 * on the thread that opened it, and nested ones in reverse order.
 */
#include "base/Log.h"

#include <cstdio>

namespace quillomo {
namespace {

LogSink& currentSink() {
    // Other threads do not inherit a swapped sink: each starts with this one.
    thread_local LogSink sink = consoleSink(LogLevel::Info);
    return sink;
}

std::string_view prefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

void writeLog(LogLevel level, std::string_view line) {
    currentSink()(level, line);
}

LogSink consoleSink(LogLevel lowest) {
    return [lowest](LogLevel level, std::string_view line) {
        if (level >= lowest)
            std::fputs(fmt::format("{}{}\n", prefixOf(level), line).c_str(), stderr);
    };
}

ScopedLogSink::ScopedLogSink(LogSink sink) : previous_(std::exchange(currentSink(), std::move(sink))) {}

ScopedLogSink::~ScopedLogSink() {
    currentSink() = std::move(previous_);
}

} // namespace quillomo
