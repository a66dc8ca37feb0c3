/*
 * Enciphers a text as one block of 32-bit words. encipher packs the bytes, puts the length in the
 * last word and runs encipherBlock; decipher undoes this and checks the result by the recovered
 * length. Both directions share roundsFor and increment, so a change to either makes existing data
 * unreadable.
 */
#include "base/Xxtea.h"

#include <algorithm>
#include <vector>

namespace quillomo::xxtea {
namespace {

using Word = std::uint32_t;

constexpr Word DELTA = 0x9E3779B9;
constexpr std::size_t WORD_BYTES = sizeof(Word);
constexpr std::size_t SMALLEST_BLOCK = 2;

Word roundsFor(std::size_t words) {
    // Two words get 32 rounds; 53 or more get 6.
    return static_cast<Word>(6 + 52 / words);
}

/// What a round adds to the word at `index`; it depends on that word's two neighbours.
Word increment(std::span<const Word> block, std::size_t index, Word sum, const Key& key) {
    // The block is a ring, so with two words both neighbours are the same word.
    const Word before = block[(index == 0 ? block.size() : index) - 1];
    const Word after = block[index + 1 == block.size() ? 0 : index + 1];
    const Word keyWord = key[(index ^ (sum >> 2U)) & 3U];
    return ((before >> 5U ^ after << 2U) + (after >> 3U ^ before << 4U)) ^
           ((sum ^ after) + (keyWord ^ before));
}

/// `words` are zeros, and enough of them.
void pack(std::string_view bytes, std::span<Word> words) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        words[i / WORD_BYTES] |= Word{static_cast<unsigned char>(bytes[i])} << (i % WORD_BYTES * 8);
}

std::string unpack(std::span<const Word> words, std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(words[i / WORD_BYTES] >> (i % WORD_BYTES * 8));
    return bytes;
}

Key widen(std::string_view text) {
    Key key{};
    // Only the first 16 bytes of the text count.
    pack(text.substr(0, sizeof key), key);
    return key;
}

std::size_t blockSizeFor(std::size_t length) {
    // Five bytes need two words and one for the length; an empty text still gets two, the least a
    // block may have.
    return std::max(SMALLEST_BLOCK, (length + WORD_BYTES - 1) / WORD_BYTES + 1);
}

} // namespace

void encipherBlock(std::span<Word> block, const Key& key) {
    for (Word round = 1; round <= roundsFor(block.size()); ++round) {
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] += increment(block, i, round * DELTA, key);
    }
}

void decipherBlock(std::span<Word> block, const Key& key) {
    for (Word round = roundsFor(block.size()); round > 0; --round) {
        // Backwards, so that each word's neighbours hold the values they had when it was
        // enciphered; otherwise the subtraction would not cancel the addition.
        for (std::size_t i = block.size(); i-- > 0;)
            block[i] -= increment(block, i, round * DELTA, key);
    }
}

std::string encipher(std::string_view text, std::string_view key) {
    std::vector<Word> block(blockSizeFor(text.size()));
    pack(text, block);
    block.back() = static_cast<Word>(text.size());
    encipherBlock(block, widen(key));
    return unpack(block, block.size() * WORD_BYTES);
}

std::optional<std::string> decipher(std::string_view bytes, std::string_view key) {
    if (bytes.size() % WORD_BYTES != 0 || bytes.size() < SMALLEST_BLOCK * WORD_BYTES)
        return std::nullopt;
    std::vector<Word> block(bytes.size() / WORD_BYTES);
    pack(bytes, block);
    decipherBlock(block, widen(key));
    const std::size_t length = block.back();
    // Three words fit only a length of 5 to 8. The test also keeps unpack inside the block, since
    // a wrong key can yield other lengths.
    if (blockSizeFor(length) != block.size())
        return std::nullopt;
    return unpack(block, length);
}

} // namespace quillomo::xxtea
