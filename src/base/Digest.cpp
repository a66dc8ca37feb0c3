/*
 * Computes plain and keyed SHA-256 digests with libsodium and converts between raw bytes and
 * hexadecimal. Both digests are written to a raw buffer and leave through `toHex`.
 */
#include "base/Digest.h"

#include <sodium.h>

namespace quillomo {
namespace {

// An empty view may hold a null pointer, so a valid address stands in for it.
const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}

unsigned char* writableBytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string sha256(std::string_view bytes) {
    std::string digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(writableBytesOf(digest), bytesOf(bytes), bytes.size());
    return toHex(digest);
}

std::string keyedDigest(std::string_view bytes, std::string_view secret) {
    std::string digest(crypto_auth_hmacsha256_BYTES, '\0');
    // Done in steps because `init` takes a secret of any length, unlike the one-call form with its
    // fixed key size.
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, bytesOf(secret), secret.size());
    crypto_auth_hmacsha256_update(&state, bytesOf(bytes), bytes.size());
    crypto_auth_hmacsha256_final(&state, writableBytesOf(digest));
    return toHex(digest);
}

std::string toHex(std::string_view bytes) {
    std::string text(bytes.size() * 2, '\0');
    // The extra 1 is for the terminating zero, which lands on the string's own terminator.
    sodium_bin2hex(text.data(), text.size() + 1, bytesOf(bytes), bytes.size());
    return text;
}

std::optional<std::string> fromHex(std::string_view text) {
    std::string bytes(text.size() / 2, '\0');
    // Odd lengths and characters that are not hexadecimal fail; empty text skips the call and
    // gives empty bytes.
    if (!text.empty() && sodium_hex2bin(writableBytesOf(bytes), bytes.size(), text.data(), text.size(),
                                        nullptr, nullptr, nullptr) != 0)
        return std::nullopt;
    return bytes;
}

} // namespace quillomo
