/*
 * Decodes and encodes JSON and looks up members, reporting bad input as nothing or null.
 */
#include "base/JsonValues.h"

namespace quillomo {
namespace {

using nlohmann::json;

// Lists or records inside one another: 64 levels pass, 65 do not.
constexpr int DEEPEST_NESTING = 64;

/// Copying and encoding recurse, so a value of unbounded depth could exhaust the stack.
bool nestsWithin(const json& value, int depth) {
    if (!value.is_structured())
        return true;
    if (depth == 0)
        return false;
    // Each level lowers the allowance, which also bounds this function's own recursion.
    for (const auto& entry : value) {
        if (!nestsWithin(entry, depth - 1))
            return false;
    }
    return true;
}

} // namespace

std::optional<json> decodeJson(std::string_view text) {
    // With exceptions turned off, a syntax error yields a discarded value.
    auto value = json::parse(text.data(), text.data() + text.size(), nullptr, false);
    if (value.is_discarded() || !nestsWithin(value, DEEPEST_NESTING))
        return std::nullopt;
    return value;
}

std::string encodeJson(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

const json& jsonMember(const json& value, std::string_view name) {
    // Static, so the returned reference stays valid; a found member lives only as long as `value`.
    static const json NOTHING;
    const auto found = value.find(name);
    return found == value.end() ? NOTHING : *found;
}

} // namespace quillomo
