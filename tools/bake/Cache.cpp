/*
 * Stores each result in a file named after the edition and the digest of its recipe, and calls
 * `make` only if that file does not exist.
 */
#include "bake/Cache.h"

#include "bake/Files.h"

#include <sodium.h>

#include <array>

namespace quillomo {
namespace {

/// Raise this when a change to the tool makes other bytes of the same recipe.
constexpr std::string_view EDITION = "3";

// The shortest digest, 16 bytes, gives a name of 32 hex digits; the array has one more place for
// the closing zero.
std::string digestOf(std::string_view recipe) {
    std::array<unsigned char, crypto_generichash_BYTES_MIN> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(recipe.data()),
                       recipe.size(), nullptr, 0);
    std::array<char, 2 * digest.size() + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

} // namespace

Cache::Cache(std::filesystem::path folder) : folder_(std::move(folder)) {
    // A repeated start returns 1, which is no failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium does not start");
}

std::string Cache::fetch(std::string_view recipe, const std::function<std::string()>& make) const {
    const std::filesystem::path file = folder_ / EDITION / digestOf(recipe);
    if (std::filesystem::exists(file))
        return readFile(file);
    // Two threads may both make the same result; `writeFile` swaps in whole files, so either one
    // will do.
    std::string bytes = make();
    writeFile(file, bytes);
    return bytes;
}

} // namespace quillomo
