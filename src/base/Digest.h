#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillomo {

/// In lower-case hexadecimal, as is `keyedDigest`.
[[nodiscard]] std::string sha256(std::string_view bytes);

/// HMAC-SHA-256.
[[nodiscard]] std::string keyedDigest(std::string_view bytes, std::string_view secret);

[[nodiscard]] std::string toHex(std::string_view bytes);
[[nodiscard]] std::optional<std::string> fromHex(std::string_view text);

} // namespace quillomo
