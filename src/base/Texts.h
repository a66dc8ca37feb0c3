#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

/// The parts between literal occurrences of the separator, empty parts included. None for an empty separator.
[[nodiscard]] std::vector<std::string> string_split(std::string_view text, std::string_view separator);

/// Whether the text holds anything but ASCII.
[[nodiscard]] bool isHaveCNFont(std::string_view text);

/// The characters of a UTF-8 text. A stray byte is a character of its own; a cut one keeps what is left.
[[nodiscard]] std::vector<std::string> stringToChars(std::string_view text);

} // namespace quillomo
