#pragma once

#include "base/Log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quillomo {

/// Keeps what is logged on this thread while it lives.
class LogCapture {
public:
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }

    /// The first error that says something: an exception that escaped is logged between rules of dashes.
    [[nodiscard]] std::string firstError() const {
        const auto said = std::find_if(errors_.begin(), errors_.end(), [](const std::string& line) {
            return line.find_first_not_of("-\n") != std::string::npos;
        });
        const std::string& line = said != errors_.end() ? *said : errors_.front();
        return line.substr(0, line.find_last_not_of('\n') + 1);
    }

    /// How many lines of any level hold the text.
    [[nodiscard]] int count(std::string_view text) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [text](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    void clear() {
        lines_.clear();
        errors_.clear();
    }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    ScopedLogSink sink_{[this](LogLevel level, std::string_view line) {
        lines_.emplace_back(line);
        if (level == LogLevel::Error)
            errors_.emplace_back(line);
    }};
};

} // namespace quillomo
