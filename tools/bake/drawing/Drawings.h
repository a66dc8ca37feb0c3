#pragma once

#include "bake/drawing/Call.h"
#include "bake/drawing/Drawing.h"
#include "bake/drawing/Palette.h"
#include "bake/drawing/Typeface.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quillomo {

/// Finds drawings and expands them. It may be used from several threads at once.
class Drawings {
public:
    explicit Drawings(const std::filesystem::path& assets);

    /// `origin` is the place that names the drawing; a path is looked for beside it first.
    [[nodiscard]] Drawing load(const Call& call, const Origin& origin) const;

    /// The file of a word of the kit, or of a path under the last of `folders` that has it, or under assets/.
    [[nodiscard]] std::filesystem::path find(const std::string& name,
                                             const std::vector<std::filesystem::path>& folders) const;

    /// The markup of each shared definition, by its id.
    [[nodiscard]] const std::map<std::string, std::string>& definitions() const { return definitions_; }
    [[nodiscard]] const Palette& palette() const { return palette_; }
    [[nodiscard]] const Typeface& typeface() const { return typeface_; }

private:
    std::filesystem::path assets_;
    Palette palette_;
    Typeface typeface_;
    std::map<std::string, std::filesystem::path> kit_;
    std::map<std::string, std::string> definitions_;
};

} // namespace quillomo
