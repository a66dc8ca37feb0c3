#pragma once

#include "app/data/DAO.h"
#include "platform/io/Files.h"

#include <optional>
#include <string>

namespace quillomo {

struct Settings;

/// Keeps the save record in ".state.txt": a line that names the format, a line with the keyed digest of the
/// third line, and the enciphered JSON in hexadecimal.
class SaveFile final : public SaveStore {
public:
    SaveFile(const std::string& folder, const Settings& settings, ReplaceFault fault = {});

    /// A file that cannot be used is moved aside.
    void read(const std::function<bool(std::string_view)>& take) override;
    /// A failure is logged, and leaves the earlier file whole.
    void write(const std::string& text) override;

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    [[nodiscard]] std::string seal(std::string_view data) const;
    [[nodiscard]] std::optional<std::string> decode(std::string_view content) const;

    std::string path_;
    const Settings& settings_;
    ReplaceFault fault_;
    std::optional<std::string> lastWritten_;
};

} // namespace quillomo
