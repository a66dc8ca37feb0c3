#pragma once

#include <string>
#include <string_view>

namespace quillomo {

/// Each byte that is not part of a well-formed character becomes U+FFFD.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);

[[nodiscard]] std::string encodeUtf8(std::u32string_view characters);

} // namespace quillomo
