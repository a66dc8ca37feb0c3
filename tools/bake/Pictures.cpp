/*
 * Turns drawing files and lists of calls into one set of pictures and bitmap fonts. A folder is
 * first narrowed down to its sources, which are then read one after another. An SVG file gives one
 * picture; a line of a list gives a picture or, if its name ends in ".fnt", a font whose glyphs
 * are drawn by repeating the line's call with another text.
 */
#include "bake/Pictures.h"

#include "bake/Files.h"
#include "bake/drawing/Drawings.h"
#include "base/Utf8.h"

#include <algorithm>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

std::string pictureName(const std::string& name) {
    return name.ends_with(".jpg") || name.ends_with(".png") ? name : name + ".png";
}

BitmapFont readFont(const std::string& name, Call call, const Origin& origin, const Drawings& drawings) {
    BitmapFont font{
        .name = name, .characters = decodeUtf8(takeText(call.parameters, "chars")), .origin = origin};
    // Both "chars" and "draw" must be out of the call before it is loaded, since a drawing refuses
    // parameters that it does not declare.
    const std::u32string pairs = decodeUtf8(takeText(call.parameters, "draw"));
    if (pairs.size() % 2 != 0)
        throw std::runtime_error("draw must list pairs of characters");
    std::map<char32_t, char32_t> standIns;
    // With "draw=abcd", a is drawn as b and c as d. Both a and c join the font if "chars" lacks
    // them.
    for (size_t i = 0; i < pairs.size(); i += 2) {
        standIns[pairs[i]] = pairs[i + 1];
        if (font.characters.find(pairs[i]) == std::u32string::npos)
            font.characters += pairs[i];
    }
    if (font.characters.empty())
        throw std::runtime_error("a font needs chars");

    for (const char32_t character : font.characters) {
        const char32_t drawn = standIns.contains(character) ? standIns[character] : character;
        call.parameters["text"] = encodeUtf8({&drawn, 1});
        font.glyphs.push_back({encodeUtf8({&character, 1}), drawings.load(call, origin)});
    }
    return font;
}

void readListLine(const SourceLine& line, const Drawings& drawings, PictureSet& set) {
    std::string_view text = line.text;
    const std::string name = takeWord(text);
    const Call call = parseCall(text);
    if (name.ends_with(".fnt"))
        set.fonts.push_back(readFont(name, call, line.origin, drawings));
    else
        set.pictures.push_back({pictureName(name), drawings.load(call, line.origin)});
}

void readSource(const fs::path& file, const Drawings& drawings, PictureSet& set) {
    if (file.extension() == ".svg") {
        // The file serves as its own origin, so its folder is searched before the assets.
        set.pictures.push_back({pictureName(file.stem()), drawings.load({file.filename()}, {file})});
        return;
    }
    for (const SourceLine& line : readLines(file)) {
        try {
            blaming(line.origin, [&] { readListLine(line, drawings, set); });
        } catch (const SourceError& fault) {
            // A fault that shows in a template most often comes of the line's parameters, so name both.
            if (std::string_view(fault.what()).starts_with(line.origin.text()))
                throw;
            // The template's place stays in the message, behind that of the line.
            throw SourceError(line.origin, fault.what());
        }
    }
}

} // namespace

std::vector<fs::path> pictureSources(const fs::path& folder) {
    std::vector<fs::path> files = filesUnder(folder);
    std::erase_if(files, [&](const fs::path& file) {
        // Relative to the folder, so that a "parts" further up in its own path does not rule out
        // everything.
        const fs::path path = file.lexically_relative(folder);
        return (file.extension() != ".svg" && file.extension() != ".pictures") ||
               file.filename() == "definitions.svg" ||
               std::find(path.begin(), path.end(), "parts") != path.end();
    });
    return files;
}

PictureSet collectPictures(const fs::path& source, const Drawings& drawings) {
    PictureSet set;
    for (const fs::path& file : fs::is_directory(source) ? pictureSources(source) : std::vector{source})
        readSource(file, drawings, set);
    return set;
}

} // namespace quillomo
