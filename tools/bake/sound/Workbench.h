#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quillomo {

/// A temporary folder in which other programs are run.
class Workbench {
public:
    Workbench();
    ~Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    [[nodiscard]] std::string file(const std::string& name) const { return folder_ / name; }

    /// Runs a program, without a shell, and returns what it printed. Throws if it fails.
    std::string run(std::vector<std::string> command) const;

private:
    std::filesystem::path folder_;
};

} // namespace quillomo
