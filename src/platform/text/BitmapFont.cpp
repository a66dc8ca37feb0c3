/*
 * Reads a font description line by line and keeps a cropped picture and its measures for each
 * character. The page line must come before the character lines, because glyphs are cut from it as
 * they are read.
 */
#include "platform/text/BitmapFont.h"

#include "base/Numbers.h"
#include "platform/resources/Resources.h"

#include <sstream>

namespace quillomo {
namespace {

/// What follows `name=` in a line, up to the next blank or, if it is quoted, the closing quote.
std::string field(const std::string& line, const std::string& name) {
    // The blank in front keeps a name from matching the end of a longer one.
    std::size_t start = line.find(' ' + name + '=');
    if (start == std::string::npos)
        return {};
    // Past the blank and the equals sign.
    start += name.size() + 2;
    const bool quoted = line[start] == '"';
    start += quoted ? 1 : 0;
    // Without a closing mark the length is huge, and `substr` takes the rest of the line.
    return line.substr(start, line.find(quoted ? '"' : ' ', start) - start);
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(Resources& resources, const std::string& name) {
    auto font = std::make_shared<BitmapFont>();
    SpriteFrame page;
    std::istringstream lines(resources.read(name).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const auto number = [&](const std::string& key) { return parseInt(field(line, key)).value_or(0); };
        if (line.starts_with("common ")) {
            font->lineHeight_ = static_cast<float>(number("lineHeight"));
        } else if (line.starts_with("page ")) {
            // The picture lies beside the font file: "a/b.fnt" gives "a/". Without a slash, `npos`
            // + 1 is 0 and the folder is empty.
            page = resources.picture(name.substr(0, name.rfind('/') + 1) + field(line, "file"));
        } else if (line.starts_with("char ")) {
            font->glyphs_[number("id")] = {
                page.cropped({number("x"), number("y"), number("width"), number("height")}),
                {number("xoffset"), number("yoffset")},
                static_cast<float>(number("xadvance"))};
        }
    }
    return font->glyphs_.empty() ? nullptr : font;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found == glyphs_.end() ? nullptr : &found->second;
}

} // namespace quillomo
