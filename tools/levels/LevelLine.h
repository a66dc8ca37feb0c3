#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

/// A level's source breaks a rule. The message starts with the file and the line.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct LevelSource {
    std::string file;
    std::string text;
};

/// The words of one line of a source, without its comment.
struct LevelLine {
    std::string file;
    int number = 1;
    std::vector<std::string> words = {};

    [[noreturn]] void fail(std::string_view problem) const;
    void require(bool met, std::string_view problem) const;

    /// The word, or an empty text past the end of the line.
    [[nodiscard]] std::string_view word(std::size_t index) const;
    /// Fails unless the word is a whole number of at least `least`.
    [[nodiscard]] int numberAt(std::size_t index, int least = 0) const;
    /// Fails unless the line has this form, in which "N" is a whole number and "_" any word.
    [[nodiscard]] std::vector<int> numbersIn(std::string_view form) const;
};

/// The lines that hold anything.
[[nodiscard]] std::vector<LevelLine> splitLines(const LevelSource& source);

} // namespace quillomo
