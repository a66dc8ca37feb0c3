/*
 * Cuts text into separate strings, at a separator or at UTF-8 character boundaries, and detects
 * bytes outside ASCII.
 */
#include "base/Texts.h"

#include <algorithm>
#include <bit>

namespace quillomo {

std::vector<std::string> string_split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (separator.empty())
        return parts;
    for (auto cut = text.find(separator); cut != std::string_view::npos; cut = text.find(separator)) {
        parts.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + separator.size());
    }
    // "a," gives "a" and "", and an empty text gives one empty part.
    parts.emplace_back(text);
    return parts;
}

bool isHaveCNFont(std::string_view text) {
    return std::ranges::any_of(text, [](char byte) { return static_cast<unsigned char>(byte) > 127; });
}

std::vector<std::string> stringToChars(std::string_view text) {
    std::vector<std::string> characters;
    while (!text.empty()) {
        const int announced = std::countl_one(static_cast<unsigned char>(text.front()));
        // 0xE4 starts with three one bits, hence three bytes; ASCII has none and a stray
        // continuation byte one, so both count as one byte.
        const int length = announced >= 2 && announced <= 4 ? announced : 1;
        characters.emplace_back(text.substr(0, static_cast<std::size_t>(length)));
        // At the end of the text the piece may be shorter than announced.
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

} // namespace quillomo
