#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The Corrected Block TEA cipher of Wheeler and Needham.
namespace quillomo::xxtea {

using Key = std::array<std::uint32_t, 4>;

// A block has at least two words.

void encipherBlock(std::span<std::uint32_t> block, const Key& key);
void decipherBlock(std::span<std::uint32_t> block, const Key& key);

/// The text and the key are padded with zeros to little-endian words; the text's length is the last word.
[[nodiscard]] std::string encipher(std::string_view text, std::string_view key);

/// Nothing when the bytes cannot have come from `encipher` with that key.
[[nodiscard]] std::optional<std::string> decipher(std::string_view bytes, std::string_view key);

} // namespace quillomo::xxtea
