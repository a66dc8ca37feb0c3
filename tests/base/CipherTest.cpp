/*
 * Holds the block cipher and the digests to known results, and the text cipher to a round trip and
 * to refusing a wrong key or a cut text.
 */
#include "base/Digest.h"
#include "base/Xxtea.h"

#include <gtest/gtest.h>

#include <array>

namespace quillomo {
namespace {

TEST(Xxtea, MatchesThePublishedVectorOfZeros) {
    std::array<std::uint32_t, 2> block{};
    xxtea::encipherBlock(block, {});
    EXPECT_EQ(block, (std::array<std::uint32_t, 2>{0x053704AB, 0x575D8C80}));
}

TEST(Xxtea, GivesBackATextOfAnyLengthOnlyToTheSameKey) {
    // Runs through lengths 0 to 13. The added bytes are 0, 40, 80 and so on, cut to a char, so a
    // zero byte and values above 127 occur too.
    for (std::string text; text.size() < 14; text += static_cast<char>(text.size() * 40)) {
        const std::string bytes = xxtea::encipher(text, "abcd");
        EXPECT_EQ(xxtea::decipher(bytes, "abcd"), text);
        EXPECT_EQ(xxtea::decipher(bytes, "abce"), std::nullopt);
        EXPECT_EQ(xxtea::decipher(bytes.substr(4), "abcd"), std::nullopt);
    }
}

TEST(Digest, MatchesThePublishedVectors) {
    EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(keyedDigest("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

} // namespace
} // namespace quillomo
