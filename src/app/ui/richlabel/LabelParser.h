#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quillomo {

using MarkupValue = std::variant<std::string, double, bool>;

/// One run of text, or one self-closing tag, with the attributes of the one tag that applies to it.
struct MarkupGroup {
    /// The tag's name in lower case; empty for a tag without one.
    std::string labelname;
    /// Empty only for a self-closing tag.
    std::string content;
    /// By name in lower case.
    std::map<std::string, MarkupValue, std::less<>> attributes;

    /// The attribute as text, whatever its type.
    [[nodiscard]] std::optional<std::string> text(std::string_view name) const;
    [[nodiscard]] std::optional<double> number(std::string_view name) const;
    [[nodiscard]] std::optional<bool> flag(std::string_view name) const;

    bool operator==(const MarkupGroup&) const = default;
};

namespace labelparser {

/// The groups of a text such as "<div outline:2,#35751d>领取</div>", in text order. Malformed markup is
/// logged and gives fewer groups.
[[nodiscard]] std::vector<MarkupGroup> parse(std::string_view text);

} // namespace labelparser

} // namespace quillomo
