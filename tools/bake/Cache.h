#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace quillomo {

/// Keeps slow results under the digest of their recipe. Threads and processes may share one folder.
class Cache {
public:
    explicit Cache(std::filesystem::path folder);

    /// What `make` returns, now or at an earlier run. The recipe must hold all that the result depends on.
    [[nodiscard]] std::string fetch(std::string_view recipe, const std::function<std::string()>& make) const;

private:
    std::filesystem::path folder_;
};

} // namespace quillomo
