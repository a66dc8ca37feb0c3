/*
 * Reads a property list with pugixml into a `Sheet`, taking the dictionary's `frames` and
 * `texture` entries and giving up if either is absent.
 */
#include "platform/resources/Sheet.h"

#include <pugixml.hpp>

#include <filesystem>
#include <string_view>

namespace quillomo {
namespace {

// A dictionary lists each key with its value as the next sibling. An unknown name gives a null
// node, which pugixml lets callers query further.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (name == key.child_value())
            return key.next_sibling();
    }
    return {};
}

} // namespace

std::optional<Sheet> Sheet::load(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str()))
        return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, "frames");
    const pugi::xml_node texture = valueOf(root, "texture");
    if (!frames || !texture)
        return std::nullopt;

    // The texture is named relative to the sheet: "ui/menu.plist" with "menu.png" gives
    // "ui/menu.png".
    Sheet sheet{std::filesystem::path(path).replace_filename(texture.child_value()).string()};
    for (const pugi::xml_node key : frames.children("key")) {
        const auto number = [&](std::string_view name) {
            // A missing number reads as 0.
            return valueOf(key.next_sibling(), name).text().as_int();
        };
        sheet.frames[key.child_value()] = {number("x"), number("y"), number("width"), number("height")};
    }
    return sheet;
}

} // namespace quillomo
