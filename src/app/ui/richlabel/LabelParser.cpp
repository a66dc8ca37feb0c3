/*
 * Turns markup into a flat list of groups, each holding one run of text or one self-closing tag,
 * with that tag's name and typed attributes. `parse` first makes sure that the text sits inside
 * tags; then a single walk visits the balanced spans from left to right and keeps the open tags on
 * a stack. A nested tag ends its parent's run, and attributes are not inherited from the parent.
 * The walk works on views into a string that `parse` holds, while the groups own copies and so
 * outlive it.
 */
#include "app/ui/richlabel/LabelParser.h"

#include "base/Log.h"
#include "base/Numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

namespace quillomo {

namespace {

constexpr std::size_t NOWHERE = std::string_view::npos;

// Compares plain ASCII ranges, so the bytes of a multi-byte character are neither letters nor
// digits.
bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isNameCharacter(char c) {
    return isLetterOrDigit(c) || c == '_';
}

// Commas, colons and "#" belong to a value too, so "2,#35751d" is read as one.
bool isValueCharacter(char c) {
    return std::string_view(" \t\n\v\f\r>").find(c) == NOWHERE;
}

std::string lowerCase(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return result;
}

/// The position of the first character at or after `from` that is not of the kind.
std::size_t skip(std::string_view text, std::size_t from, bool (*isOfKind)(char)) {
    while (from < text.size() && isOfKind(text[from]))
        ++from;
    return from;
}

/// A "<" and all up to the ">" that balances it; `end` lies just past that.
struct TagSpan {
    std::size_t start;
    std::size_t end;
};

/// Every balanced span of the text by its start, those inside another included.
std::vector<TagSpan> balancedSpans(std::string_view text) {
    std::vector<TagSpan> spans;
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            starts.push_back(i);
        } else if (text[i] == '>' && !starts.empty()) {
            // Pairs with the nearest open "<", so a stray one earlier in the text stays on the
            // stack and yields no span.
            spans.push_back({starts.back(), i + 1});
            starts.pop_back();
        }
    }
    // Spans were recorded at their ">", so inner ones came first: "<a<b>>" gives 2 to 5 before 0
    // to 6. The walk needs the outer one first.
    std::ranges::sort(spans, {}, &TagSpan::start);
    return spans;
}

// True when one tag opens the text and a later one ends it, with at least one character between
// them. Names are not compared here.
bool isEnclosedInTags(std::string_view text) {
    const std::vector<TagSpan> spans = balancedSpans(text);
    if (spans.empty() || spans.front().start != 0)
        return false;
    return std::ranges::any_of(spans, [&](const TagSpan& span) {
        return span.start > spans.front().end && span.end == text.size();
    });
}

// Takes hexadecimal beside what `parseNumber` reads: "-0x10" gives -16. Hexadecimal digits must
// run to the end of the text, and a value beyond 64 bits gives nothing.
std::optional<double> readNumber(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative || text.starts_with('+') ? text.substr(1) : text;
    if (!digits.starts_with("0x") && !digits.starts_with("0X")) {
        // A number carries at most one sign, which may be a plus.
        if (!text.starts_with('+'))
            return parseNumber(text);
        // Refuses a second sign after a plus: "+5" goes on as "5", while "+-5" gives nothing.
        const bool figureFollows =
            !digits.empty() && (std::isdigit(static_cast<unsigned char>(digits[0])) != 0 || digits[0] == '.');
        return figureFollows ? parseNumber(digits) : std::nullopt;
    }
    std::uint64_t value = 0;
    const char* const last = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data() + 2, last, value, 16);
    if (error != std::errc{} || stop != last)
        return std::nullopt;
    return negative ? -static_cast<double>(value) : static_cast<double>(value);
}

// Quotes are tested first, so a quoted 12 or true stays text, without the quotes or whatever
// stands outside them. Next come the two truth words in any case, then numbers; the rest is kept
// as written.
MarkupValue typedValue(std::string_view text) {
    const std::size_t firstQuote = text.find_first_of("'\"");
    const std::size_t lastQuote = text.find_last_of("'\"");
    if (firstQuote != NOWHERE && lastQuote > firstQuote + 1)
        return std::string(text.substr(firstQuote + 1, lastQuote - firstQuote - 1));
    if (const std::string word = lowerCase(text); word == "true" || word == "false")
        return word == "true";
    if (const auto number = readNumber(text))
        return *number;
    return std::string(text);
}

// The slash of a closing tag is passed over along with the "<", so head and tail give the same
// name. Without a letter or digit the name is empty.
std::string parseLabelname(std::string_view tag) {
    const std::size_t start = skip(tag, 0, [](char c) { return !isLetterOrDigit(c); });
    if (start == tag.size())
        logWarning("labelparser # error: label name not found");
    return lowerCase(tag.substr(start, skip(tag, start, isLetterOrDigit) - start));
}

// Collects the `name:value` pairs. In "<div outline:2,#35751d>" the "<" and the "div" are stepped
// over, as no colon follows a name there; then `outline` takes all up to the ">".
void parseLabelHead(std::string_view tag, MarkupGroup& group) {
    for (std::size_t start = 0; start < tag.size();) {
        const std::size_t colon = skip(tag, start, isNameCharacter);
        const bool named = colon > start && colon < tag.size() && tag[colon] == ':';
        // Without a pair, the step ends one past the character that stopped the name, so the loop
        // cannot stand still.
        const std::size_t end = named ? skip(tag, colon + 1, isValueCharacter) : colon + 1;
        if (end > colon + 1) {
            // A name given twice keeps its last value.
            group.attributes[lowerCase(tag.substr(start, colon - start))] =
                typedValue(tag.substr(colon + 1, end - colon - 1));
        }
        start = end;
    }
    // Names are in lower case by now, so these two are dropped however they were written.
    group.attributes.erase("content");
    group.attributes.erase("labelname");
}

MarkupGroup parseLabelWithContent(std::string_view tag, std::string_view content) {
    MarkupGroup group;
    group.labelname = parseLabelname(tag);
    group.content = content;
    parseLabelHead(tag, group);
    return group;
}

bool checkLabelMatch(std::string_view head, std::string_view tail) {
    if (parseLabelname(head) == parseLabelname(tail))
        return true;
    logWarning("labelparser # error: label can not match({}, {})", head, tail);
    return false;
}

/// One walk over the tags of a text.
class MarkupWalk {
public:
    explicit MarkupWalk(std::string_view text) : text_(text) {}

    std::vector<MarkupGroup> run() && {
        std::size_t position = 0;
        for (const TagSpan span : balancedSpans(text_)) {
            // A span inside a tag already handled is part of that tag's text, not a tag of its
            // own.
            if (span.start < position)
                continue;
            position = span.end;
            if (tagText(span).starts_with("</"))
                disposeLabelTail(span);
            else if (tagText(span).ends_with("/>"))
                disposeLabelSelfClosing(span);
            else
                disposeLabelHead(span);
        }
        return std::move(groups_);
    }

private:
    struct OpenTag {
        std::string_view text;
        // Where the text begins that has yet to go into a group.
        std::size_t runStart;
    };

    [[nodiscard]] std::string_view tagText(TagSpan span) const {
        return text_.substr(span.start, span.end - span.start);
    }

    // An empty run adds nothing, so tags side by side leave no group between them.
    void endRun(const OpenTag& tag, std::size_t end) {
        if (end > tag.runStart)
            groups_.push_back(
                parseLabelWithContent(tag.text, text_.substr(tag.runStart, end - tag.runStart)));
    }

    // Moves the enclosing tag's next run past the inner tag. "<div>a<div>b</div>c</div>" thus
    // gives "a", "b" and "c"; without this step the last run would start at "a" again.
    void resumeEnclosingRun(std::size_t position) {
        if (!open_.empty())
            open_.back().runStart = position;
    }

    void disposeLabelHead(TagSpan span) {
        if (!open_.empty())
            endRun(open_.back(), span.start);
        open_.push_back({tagText(span), span.end});
    }

    void disposeLabelTail(TagSpan span) {
        if (open_.empty())
            return;
        // Copied, because `pop_back` destroys the entry while its text and start are still needed.
        const OpenTag head = open_.back();
        open_.pop_back();
        if (!checkLabelMatch(head.text, tagText(span)))
            return;
        endRun(head, span.start);
        resumeEnclosingRun(span.end);
    }

    void disposeLabelSelfClosing(TagSpan span) {
        if (!open_.empty())
            endRun(open_.back(), span.start);
        // Never goes on the stack, as no closing tag will follow.
        groups_.push_back(parseLabelWithContent(tagText(span), {}));
        resumeEnclosingRun(span.end);
    }

    std::string_view text_;
    std::vector<OpenTag> open_;
    std::vector<MarkupGroup> groups_;
};

template <typename T>
std::optional<T> attributeAs(const MarkupGroup& group, std::string_view name) {
    const auto found = group.attributes.find(name);
    if (found == group.attributes.end() || !std::holds_alternative<T>(found->second))
        return std::nullopt;
    return std::get<T>(found->second);
}

} // namespace

// At most one of the three lookups succeeds, since a value holds one type. Numbers and flags are
// turned back into text, because the parser typed them without knowing how they would be used.
std::optional<std::string> MarkupGroup::text(std::string_view name) const {
    if (const auto value = number(name))
        return numberText(*value);
    if (const auto value = flag(name))
        return *value ? "true" : "false";
    return attributeAs<std::string>(*this, name);
}

std::optional<double> MarkupGroup::number(std::string_view name) const {
    return attributeAs<double>(*this, name);
}

std::optional<bool> MarkupGroup::flag(std::string_view name) const {
    return attributeAs<bool>(*this, name);
}

std::vector<MarkupGroup> labelparser::parse(std::string_view text) {
    // Text outside the tags would get no group, so it is wrapped: "hi" becomes the content of one
    // `div`. The string must live until the walk is over.
    const std::string enclosed =
        isEnclosedInTags(text) ? std::string(text) : fmt::format("<div>{}</div>", text);
    return MarkupWalk(enclosed).run();
}

} // namespace quillomo
