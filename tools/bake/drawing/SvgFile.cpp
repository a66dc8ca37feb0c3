/*
 * Loads an SVG document and turns byte offsets into line numbers for error messages. The text is
 * kept beside the parsed document because originAt counts its line breaks.
 */
#include "bake/drawing/SvgFile.h"

#include "bake/Files.h"

#include <algorithm>
#include <sstream>

namespace quillomo {

SvgFile::SvgFile(const std::filesystem::path& path) : path_(path), text_(readFile(path)) {
    if (const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size()); !result)
        throw SourceError(originAt(result.offset), result.description());
    if (std::string_view(root().name()) != "svg")
        throw SourceError({path}, "the root is not <svg>");
}

Origin SvgFile::originAt(ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text_));
    return {path_, 1 + static_cast<int>(std::count(text_.begin(), end, '\n'))};
}

std::string markupOf(pugi::xml_node node) {
    std::ostringstream stream;
    // Raw format adds no indentation or line breaks.
    node.print(stream, "", pugi::format_raw);
    return std::move(stream).str();
}

} // namespace quillomo
