#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quillomo {

/// The folder of the running program.
[[nodiscard]] std::string executableFolder();

/// Where this user's data of that game belongs, created if need be; nothing when there is no such place.
[[nodiscard]] std::optional<std::string> writableFolder(std::string_view game);

/// Also true for a file that cannot be read.
[[nodiscard]] bool fileExists(const std::string& path);

[[nodiscard]] std::optional<std::string> readFile(const std::string& path);
/// Also tells why there is nothing.
[[nodiscard]] std::optional<std::string> readFile(const std::string& path, std::error_code& error);

enum class ReplaceStep { Create, Write, SyncFile, Rename, SyncFolder };

/// Asked before each step; an error makes that step fail. Tests cut a write off with it.
using ReplaceFault = std::function<std::error_code(ReplaceStep)>;

/// Gives the file this content, creating its folder if need be. Whenever this fails or the machine stops, the
/// file has either its whole old content or the whole new one, and a failure leaves no temporary file.
[[nodiscard]] std::error_code replaceFile(const std::string& path, std::string_view content,
                                          const ReplaceFault& fault = {});

/// Renames an unusable file so that nothing overwrites it, and logs that. False when it stays in place.
bool moveAside(const std::string& path);

} // namespace quillomo
