#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quillomo {

class DAO;

/// A place in the live save record, whether or not a value is there: `dao["Pet"]["list"][0]["lv"]`.
/// It holds no copy, so it is never stale, and every change is saved at once.
///
/// `T` is bool, int, std::int64_t, double, std::string, or a vector of int or std::string.
class SaveValue {
public:
    SaveValue(DAO& dao, std::string_view key) : dao_(&dao), path_{std::string(key)} {}

    /// A member of a record.
    [[nodiscard]] SaveValue operator[](std::string_view key) const;
    /// An entry of a list, counted from 0.
    [[nodiscard]] SaveValue operator[](int index) const;

    [[nodiscard]] bool exists() const;

    /// The length of a list; 0 for anything else.
    [[nodiscard]] int size() const;

    /// The keys of a record; none for anything else.
    [[nodiscard]] std::vector<std::string> keys() const;

    /// Nothing when the value is absent. One of another form is logged and counts as absent.
    template <typename T>
    [[nodiscard]] std::optional<T> find() const;

    template <typename T>
    [[nodiscard]] T get(T fallback) const {
        return find<T>().value_or(std::move(fallback));
    }
    [[nodiscard]] std::string get(const char* fallback) const { return get<std::string>(fallback); }

    /// Creates the records and lists on the way, in place of whatever else is there.
    template <typename T>
    void set(const T& value) const;
    void set(const char* value) const { set<std::string>(value); }

    void setEmptyRecord() const;
    void setEmptyList() const;

    /// Adds to a whole number that counts as 0 when absent, and gives the sum, which stops at the limits of
    /// `int`.
    int add(int amount) const; // NOLINT(modernize-use-nodiscard)

    /// Later entries of a list move up.
    void remove() const;

private:
    using Step = std::variant<std::string, int>;

    [[nodiscard]] SaveValue child(Step step) const;
    [[nodiscard]] nlohmann::json* locate(std::size_t steps) const;
    [[nodiscard]] const nlohmann::json* value() const;
    [[nodiscard]] std::string pathText() const;
    void assign(nlohmann::json value) const;

    DAO* dao_;
    std::vector<Step> path_;
};

} // namespace quillomo
