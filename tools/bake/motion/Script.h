#pragma once

#include "bake/SourceError.h"
#include "bake/drawing/Call.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillomo {

/// A number, or the range "A~B" from which each copy draws its own.
struct NumberRange {
    double from = 0;
    double to = 0;

    [[nodiscard]] double at(double share) const { return from + (to - from) * share; }
};

/// "X,Y"; a single value serves for both.
struct RangePair {
    NumberRange x;
    NumberRange y;
};

/// One line of a script. Its readers throw `SourceError` for a word that they cannot read.
struct ScriptLine {
    /// Never empty.
    std::vector<std::string> words;
    Origin origin;
    /// As they were set at this line.
    std::shared_ptr<const Parameters> variables;

    [[nodiscard]] const std::string& word(std::size_t index) const;
    [[nodiscard]] double number(std::string_view text) const;
    /// A whole number from 1 up.
    [[nodiscard]] int count(std::string_view text) const;
    [[nodiscard]] NumberRange range(std::string_view text) const;
    [[nodiscard]] RangePair pair(std::string_view text) const;
    /// The words from `first` on as NAME=VALUE; a bare name has an empty value. Only `known` names may occur.
    [[nodiscard]] Parameters options(std::size_t first, std::initializer_list<std::string_view> known) const;

    [[noreturn]] void fail(const std::string& message) const;
};

/// The lines of a ".motion" or ".particles" file, with comments dropped and `set` and `include` carried out.
[[nodiscard]] std::vector<ScriptLine> readScript(const std::filesystem::path& file);

[[nodiscard]] std::vector<std::string> splitAt(std::string_view text, char separator);

} // namespace quillomo
