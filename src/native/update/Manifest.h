#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

/// One version of the game's files. Its JSON form is described in docs/native-layer.md.
struct Manifest {
    /// Its name in the hot-update folder.
    static constexpr std::string_view FILE_NAME = "project.manifest";

    /// The numbers between the dots, without zeros at the end, so that versions compare as lists.
    std::vector<int> version;
    /// Where the newest manifest is. Empty when there is no update server.
    std::string remoteManifestUrl;
    /// The folder from which the files are fetched.
    std::string packageUrl;
    /// The SHA-256 of each file, by its name within the hot-update folder.
    std::map<std::string, std::string> assets;

    /// Nothing for a damaged manifest, or for one with a name that leads out of the hot-update folder.
    [[nodiscard]] static std::optional<Manifest> parse(std::string_view text);
};

} // namespace quillomo
