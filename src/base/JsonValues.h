#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Checked reading of JSON that came from a file or a server. Heavy: include it from source files only.

namespace quillomo {

/// Nothing for a text that is not JSON, or that nests deeper than any honest one.
[[nodiscard]] std::optional<nlohmann::json> decodeJson(std::string_view text);

/// Bytes that are not UTF-8 are replaced, so that encoding cannot fail.
[[nodiscard]] std::string encodeJson(const nlohmann::json& value);

/// The member of a record; null when there is none, or when `value` is no record.
[[nodiscard]] const nlohmann::json& jsonMember(const nlohmann::json& value, std::string_view name);

/// The value as a `T`, or nothing when it has another form. A vector also takes one value in place of a list.
template <typename T>
[[nodiscard]] std::optional<T> jsonAs(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
    } else if constexpr (std::is_floating_point_v<T>) {
        return value.is_number() ? std::optional(value.get<T>()) : std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        constexpr double LARGEST_EXACT = 9e15;
        const auto number = jsonAs<double>(value);
        if (!number || std::abs(*number) > LARGEST_EXACT || *number != std::floor(*number))
            return std::nullopt;
        const auto whole = static_cast<std::int64_t>(*number);
        return std::in_range<T>(whole) ? std::optional(static_cast<T>(whole)) : std::nullopt;
    } else {
        T list;
        const auto append = [&list](const nlohmann::json& entry) {
            auto converted = jsonAs<typename T::value_type>(entry);
            if (converted)
                list.push_back(std::move(*converted));
            return converted.has_value();
        };
        if (!value.is_array())
            return append(value) ? std::optional(std::move(list)) : std::nullopt;
        for (const auto& entry : value) {
            if (!append(entry))
                return std::nullopt;
        }
        return list;
    }
}

/// The member `name` of a record as a `T`.
template <typename T>
[[nodiscard]] std::optional<T> jsonField(const nlohmann::json& record, std::string_view name) {
    return jsonAs<T>(jsonMember(record, name));
}

} // namespace quillomo
