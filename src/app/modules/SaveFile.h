#pragma once

#include "app/data/DAO.h"
#include "platform/io/Files.h"

#include <functional>
#include <optional>
#include <string>

namespace quillomo {

struct Settings;

/// Why progress is not being kept.
enum class SaveTrouble {
    /// The file is there but cannot be read; it is left as it is, and nothing is written in this run.
    Unreadable,
    /// Writing failed; the file keeps its earlier record.
    Unwritable,
};

/// Keeps the save record in ".state.txt": a line that names the format, a line with the keyed digest of the
/// third line, and the enciphered JSON in hexadecimal.
class SaveFile final : public SaveStore {
public:
    SaveFile(const std::string& folder, const Settings& settings, ReplaceFault fault = {});

    /// A file that was read and cannot be used is moved aside.
    void read(const std::function<bool(std::string_view)>& take) override;
    /// A failure is logged, and leaves the earlier file whole.
    void write(const std::string& text) override;

    /// Called at the first trouble of the run, and never again.
    void setTroubleNotice(std::function<void(SaveTrouble)> notice) { notice_ = std::move(notice); }

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    [[nodiscard]] std::string seal(std::string_view data) const;
    [[nodiscard]] std::optional<std::string> decode(std::string_view content) const;
    void report(SaveTrouble trouble);

    std::string path_;
    const Settings& settings_;
    ReplaceFault fault_;
    std::optional<std::string> lastWritten_;
    std::function<void(SaveTrouble)> notice_;
    bool reported_ = false;
    bool keepsUnreadFile_ = false;
};

} // namespace quillomo
