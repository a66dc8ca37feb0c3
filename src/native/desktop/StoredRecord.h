#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace quillomo {

/// The JSON record in a file; an empty one when there is no file or it is damaged, and so moved aside.
[[nodiscard]] nlohmann::json loadRecord(const std::string& path);

/// A failure is logged.
bool storeRecord(const std::string& path, const nlohmann::json& record);

} // namespace quillomo
