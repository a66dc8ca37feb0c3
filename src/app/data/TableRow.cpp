/*
 * Gives typed access to the fields of one table row and throws a `TableError` that names the
 * table, row and field when a value does not fit. The row owns its table name and key but only
 * points to its fields, so the decoded document must outlive it. Failed field checks end in
 * `fail`, while those on the key throw for themselves.
 */
#include "app/data/TableRow.h"

#include "base/JsonValues.h"
#include "base/Numbers.h"

#include <fmt/core.h>

namespace quillomo {
namespace {

// Words the expected type for an error message. A list asks again for its entry type, so a vector
// of int gives "a whole number or a list of such".
template <typename T>
std::string formOf() {
    // `bool` must be tested first, because it is an integral type too.
    if constexpr (std::is_same_v<T, bool>)
        return "true or false";
    else if constexpr (std::is_integral_v<T>)
        return "a whole number";
    else if constexpr (std::is_floating_point_v<T>)
        return "a number";
    else if constexpr (std::is_same_v<T, std::string>)
        return "a text";
    else
        return formOf<typename T::value_type>() + " or a list of such";
}

} // namespace

TableRow::TableRow(std::string table, std::string key, const nlohmann::json& fields)
    : table_(std::move(table)), key_(std::move(key)), fields_(&fields) {}

// The key is parsed only when the id is asked for, so rows with other keys can still be read by
// field.
int TableRow::id() const {
    if (const auto number = parseInt(key_))
        return *number;
    throw TableError(fmt::format(R"(table "{}", row "{}": the key must be a whole number)", table_, key_));
}

int TableRow::idInRange(int lowest, int highest) const {
    const int number = id();
    if (number < lowest || number > highest)
        throw TableError(fmt::format(R"(table "{}", row "{}": the key must lie between {} and {})", table_,
                                     key_, lowest, highest));
    return number;
}

// A field that holds null counts as missing.
bool TableRow::has(std::string_view field) const {
    return !jsonMember(*fields_, field).is_null();
}

bool TableRow::holdsList(std::string_view field) const {
    return jsonMember(*fields_, field).is_array();
}

template <typename T>
bool TableRow::holds(std::string_view field) const {
    return jsonField<T>(*fields_, field).has_value();
}

template <typename T>
T TableRow::get(std::string_view field) const {
    if (auto value = jsonField<T>(*fields_, field))
        return std::move(*value);
    // `fail` throws, so the function does not run off its end without a value.
    fail(field, has(field) ? "must be " + formOf<T>() : "is missing");
}

// Both bounds are themselves allowed.
int TableRow::getInRange(std::string_view field, int lowest, int highest) const {
    const int value = get<int>(field);
    if (value < lowest || value > highest)
        fail(field, fmt::format("must lie between {} and {}", lowest, highest));
    return value;
}

void TableRow::require(bool met, std::string_view field, std::string_view requirement) const {
    if (!met)
        fail(field, requirement);
}

// The problem completes the sentence, so callers pass a phrase without a subject, as in: field
// "price" must have two entries.
void TableRow::fail(std::string_view field, std::string_view problem) const {
    throw TableError(fmt::format(R"(table "{}", row "{}", field "{}" {})", table_, key_, field, problem));
}

// The template bodies stand in this source file, so a field type that is not listed below fails to
// link.
#define QUILLOMO_FIELD_TYPE(...)                                                                             \
    template bool TableRow::holds<__VA_ARGS__>(std::string_view) const;                                      \
    template __VA_ARGS__ TableRow::get<__VA_ARGS__>(std::string_view) const

QUILLOMO_FIELD_TYPE(bool);
QUILLOMO_FIELD_TYPE(int);
QUILLOMO_FIELD_TYPE(float);
QUILLOMO_FIELD_TYPE(double);
QUILLOMO_FIELD_TYPE(std::string);
QUILLOMO_FIELD_TYPE(std::vector<int>);
QUILLOMO_FIELD_TYPE(std::vector<double>);
QUILLOMO_FIELD_TYPE(std::vector<std::string>);
QUILLOMO_FIELD_TYPE(std::vector<std::vector<int>>);
QUILLOMO_FIELD_TYPE(std::vector<std::vector<std::string>>);

} // namespace quillomo
