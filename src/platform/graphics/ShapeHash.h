#pragma once

#include <cstddef>
#include <cstdint>

namespace quillomo {

/// Where the hash of a recorded shape starts.
constexpr std::uint64_t HASH_START = 0xcbf29ce484222325;

/// Mixes the bytes of a value into a hash.
template <typename T>
std::uint64_t mixed(std::uint64_t hash, const T& value) {
    constexpr std::uint64_t PRIME = 0x100000001b3;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t byte = 0; byte < sizeof value; ++byte)
        hash = (hash ^ bytes[byte]) * PRIME;
    return hash;
}

} // namespace quillomo
