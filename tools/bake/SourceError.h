#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quillomo {

/// A place in the sources. Line 0 stands for the whole file.
struct Origin {
    std::filesystem::path file;
    int line = 0;

    [[nodiscard]] std::string text() const {
        return line > 0 ? file.string() + ":" + std::to_string(line) : file.string();
    }
};

/// A fault in a source; its text begins with the place.
class SourceError : public std::runtime_error {
public:
    SourceError(const Origin& origin, const std::string& message)
        : std::runtime_error(origin.text() + ": " + message) {}
};

/// Runs `work`, and lays at the door of `origin` any fault that does not name its own place.
template <typename Work>
auto blaming(const Origin& origin, Work work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& fault) {
        throw SourceError(origin, fault.what());
    }
}

} // namespace quillomo
