#pragma once

#include <string>

namespace quillomo {

/// A fresh folder that is removed, with all in it, when this object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] std::string operator/(const std::string& name) const { return path_ + '/' + name; }

    /// Creates the folders on the way.
    void write(const std::string& name, const std::string& content) const;

private:
    std::string path_;
};

} // namespace quillomo
