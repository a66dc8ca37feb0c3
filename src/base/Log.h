#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace quillomo {

/// `Error` means that the game or its resources are at fault; `Warning`, that something outside failed
/// (the disk, the network, a reply) and the game went on.
enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void writeLog(LogLevel level, std::string_view line);

/// A sink that prints the lines of at least the given level to the standard error stream.
[[nodiscard]] LogSink consoleSink(LogLevel lowest);

/// Diverts the log lines of the calling thread for as long as it lives.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink previous_;
};

template <typename... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace quillomo
