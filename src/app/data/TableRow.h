#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillomo {

/// The data file breaks a requirement. The message names the table, the row and the field.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the fields of one row of a `TableFile`, which must outlive it. Whatever is amiss throws
/// `TableError`.
///
/// `T` is int, float, double, bool, std::string, a vector of int, double or std::string, or a vector of
/// vectors of int or std::string. A vector also takes a single value in place of a list.
class TableRow {
public:
    TableRow(std::string table, std::string key, const nlohmann::json& fields);

    [[nodiscard]] const std::string& key() const { return key_; }

    /// The key as a number.
    [[nodiscard]] int id() const;
    /// The key as a number in lowest..highest.
    [[nodiscard]] int idInRange(int lowest, int highest) const;

    [[nodiscard]] bool has(std::string_view field) const;

    /// Whether the field is there and has the form of a `T`, for fields that take several forms.
    template <typename T>
    [[nodiscard]] bool holds(std::string_view field) const;

    [[nodiscard]] bool holdsList(std::string_view field) const;

    /// A required field.
    template <typename T>
    [[nodiscard]] T get(std::string_view field) const;

    /// An optional field.
    template <typename T>
    [[nodiscard]] std::optional<T> find(std::string_view field) const {
        return has(field) ? std::optional<T>(get<T>(field)) : std::nullopt;
    }

    template <typename T>
    [[nodiscard]] T get(std::string_view field, T fallback) const {
        return has(field) ? get<T>(field) : std::move(fallback);
    }

    /// A required whole number in lowest..highest.
    [[nodiscard]] int getInRange(std::string_view field, int lowest, int highest) const;

    /// `requirement` continues the field's name: "must not be empty".
    void require(bool met, std::string_view field, std::string_view requirement) const;
    [[noreturn]] void fail(std::string_view field, std::string_view problem) const;

private:
    std::string table_;
    std::string key_;
    const nlohmann::json* fields_;
};

} // namespace quillomo
