/*
 * Converts between UTF-8 bytes and code points. decodeUtf8 takes a length from the lead byte and
 * lets decodeSequence judge the bytes; a refused sequence costs one byte, so decoding resumes
 * right after it. Both directions use SMALLEST, one to refuse overlong forms, the other to choose
 * a length.
 */
#include "base/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace quillomo {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// The smallest character that needs two, three and four bytes.
constexpr std::array<char32_t, 3> SMALLEST{0x80, 0x800, 0x10000};

std::optional<char32_t> decodeSequence(std::string_view text, std::size_t length) {
    if (length < 2 || length > 4 || length > text.size())
        return std::nullopt;
    // The mask drops the length bits: for E2 82 AC, 0xE2 & 0x0F is 2, which the following bytes
    // turn into 0x82 and then 0x20AC.
    char32_t character = static_cast<unsigned char>(text[0]) & (0x7FU >> length);
    for (const unsigned char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0U) != 0x80U)
            return std::nullopt;
        character = character << 6U | (byte & 0x3FU);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    // Without the first test C0 80 would pass as a second spelling of zero.
    if (character < SMALLEST[length - 2] || character > 0x10FFFF || surrogate)
        return std::nullopt;
    return character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        const auto character = length == 0 ? char32_t{lead} : decodeSequence(text, length);
        characters += character.value_or(REPLACEMENT);
        text.remove_prefix(character && length > 0 ? length : 1);
    }
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        unsigned following = 0;
        while (following < SMALLEST.size() && character >= SMALLEST[following])
            ++following;
        // Only the low byte survives the cast below: 0xFF80 >> 2 ends in 0xE0, the mark of three
        // bytes.
        const unsigned marker = following == 0 ? 0 : 0xFF80U >> following;
        text += static_cast<char>(marker | character >> (6 * following));
        while (following-- > 0)
            text += static_cast<char>(0x80U | (character >> (6 * following) & 0x3FU));
    }
    return text;
}

} // namespace quillomo
