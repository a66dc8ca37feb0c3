#include "native/update/Manifest.h"

#include "base/Digest.h"
#include "base/JsonValues.h"
#include "base/Numbers.h"
#include "base/Texts.h"

#include <algorithm>

namespace quillomo {
namespace {

constexpr std::size_t DIGEST_BYTES = 32;

std::optional<std::vector<int>> parseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : string_split(text, ".")) {
        const auto number = parseInt(piece);
        if (!number || *number < 0)
            return std::nullopt;
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

bool staysInFolder(std::string_view name) {
    constexpr std::string_view FORBIDDEN_SIGNS("\\:\0", 3);
    const auto leadsAstray = [](std::string_view step) {
        return step.empty() || step == "." || step == "..";
    };
    return name.find_first_of(FORBIDDEN_SIGNS) == std::string_view::npos &&
           std::ranges::none_of(string_split(name, "/"), leadsAstray);
}

} // namespace

std::optional<Manifest> Manifest::parse(std::string_view text) {
    const nlohmann::json record = decodeJson(text).value_or(nullptr);
    const auto version = parseVersion(jsonField<std::string>(record, "version").value_or(""));
    const nlohmann::json& assets = jsonMember(record, "assets");
    if (!version || !assets.is_object())
        return std::nullopt;

    Manifest manifest{.version = *version,
                      .remoteManifestUrl = jsonField<std::string>(record, "remoteManifestUrl").value_or(""),
                      .packageUrl = jsonField<std::string>(record, "packageUrl").value_or("")};
    for (const auto& [name, asset] : assets.get_ref<const nlohmann::json::object_t&>()) {
        const auto digest = fromHex(jsonField<std::string>(asset, "sha256").value_or(""));
        if (!staysInFolder(name) || name == FILE_NAME || !digest || digest->size() != DIGEST_BYTES)
            return std::nullopt;
        manifest.assets[name] = toHex(*digest);
    }
    return manifest;
}

} // namespace quillomo
