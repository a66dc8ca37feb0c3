/*
 * Reads and changes one place in the live save record by a path of keys and indexes, which is
 * walked anew at each call. Lookups go through `locate`, which stops with a null pointer at the
 * first step that is not there. Changes go through `assign`, which builds the missing steps
 * instead, and end in the DAO's `write`. A value of the wrong form met by a lookup is logged and
 * replaced with null in the record itself.
 */
#include "app/data/SaveValue.h"

#include "app/data/DAO.h"
#include "base/JsonValues.h"
#include "base/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace quillomo {

using nlohmann::json;

namespace {

/// Screens read some values at every step, and the log shall name each only once.
void dropWrongForm(json& value, const std::string& path) {
    logWarning("the saved value {} has the wrong form and is ignored", path);
    value = nullptr;
}

} // namespace

SaveValue SaveValue::operator[](std::string_view key) const {
    return child(std::string(key));
}

SaveValue SaveValue::operator[](int index) const {
    // The index is later cast to an unsigned type, where -1 would become a huge position that
    // `assign` would try to reach by lengthening the list.
    if (index < 0)
        throw std::out_of_range(fmt::format("index {} in the saved list {}", index, pathText()));
    return child(index);
}

bool SaveValue::exists() const {
    return value() != nullptr;
}

int SaveValue::size() const {
    const json* list = value();
    return list != nullptr && list->is_array() ? static_cast<int>(list->size()) : 0;
}

std::vector<std::string> SaveValue::keys() const {
    std::vector<std::string> result;
    if (const json* record = value(); record != nullptr && record->is_object()) {
        for (const auto& member : record->get_ref<const json::object_t&>())
            result.push_back(member.first);
    }
    return result;
}

template <typename T>
std::optional<T> SaveValue::find() const {
    const json* stored = value();
    if (stored == nullptr)
        return std::nullopt;
    auto converted = jsonAs<T>(*stored);
    // `value()` gives only a const pointer, so the place is located again to be nulled. The next
    // call finds that null, treats it as absent and logs nothing.
    if (!converted)
        dropWrongForm(*locate(path_.size()), pathText());
    return converted;
}

template <typename T>
void SaveValue::set(const T& value) const {
    assign(json(value));
}

void SaveValue::setEmptyRecord() const {
    assign(json::object());
}

void SaveValue::setEmptyList() const {
    assign(json::array());
}

int SaveValue::add(int amount) const {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits, where two values of `int` cannot overflow, and only then
    // clamped: 2147483647 plus 1 stays 2147483647.
    const auto sum = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{get(0)} + amount, Limits::min(), Limits::max()));
    set(sum);
    return sum;
}

void SaveValue::remove() const {
    // Once the full path is found, its holder must exist and be of the right kind, so the second
    // lookup needs no check. The path has at least the key given to the constructor, so the size
    // less one does not wrap.
    if (locate(path_.size()) != nullptr) {
        json& parent = *locate(path_.size() - 1);
        if (const auto* key = std::get_if<std::string>(&path_.back()))
            parent.erase(*key);
        else
            parent.erase(static_cast<std::size_t>(std::get<int>(path_.back())));
    }
    dao_->write();
}

SaveValue SaveValue::child(Step step) const {
    SaveValue result = *this;
    result.path_.push_back(std::move(step));
    return result;
}

json* SaveValue::locate(std::size_t steps) const {
    json* place = dao_->data_.get();
    for (std::size_t i = 0; i < steps; ++i) {
        const auto* key = std::get_if<std::string>(&path_[i]);
        // A holder of the wrong kind, such as a number where a record is needed, becomes null
        // here. In a null, `find` gives `end` and the list test fails, so the walk then ends with
        // a null pointer.
        if (!place->is_null() && !(key != nullptr ? place->is_object() : place->is_array())) {
            SaveValue holder = *this;
            holder.path_.resize(i);
            dropWrongForm(*place, holder.pathText());
        }
        if (key != nullptr) {
            const auto found = place->find(*key);
            if (found == place->end())
                return nullptr;
            place = &*found;
        } else {
            const auto index = static_cast<std::size_t>(std::get<int>(path_[i]));
            if (!place->is_array() || index >= place->size())
                return nullptr;
            place = &(*place)[index];
        }
    }
    return place;
}

// A stored null counts as absent, unlike in `locate`, which still returns its place so that
// `remove` can erase it.
const json* SaveValue::value() const {
    const json* place = locate(path_.size());
    return place == nullptr || place->is_null() ? nullptr : place;
}

// The steps `Pet`, `list`, 0 and `lv` give `Pet.list[0].lv`.
std::string SaveValue::pathText() const {
    std::string text;
    for (const Step& step : path_) {
        if (const auto* key = std::get_if<std::string>(&step))
            text += (text.empty() ? "" : ".") + *key;
        else
            text += fmt::format("[{}]", std::get<int>(step));
    }
    return text;
}

void SaveValue::assign(json value) const {
    json* place = dao_->data_.get();
    for (const Step& step : path_) {
        if (const auto* key = std::get_if<std::string>(&step)) {
            if (!place->is_object())
                *place = json::object();
            place = &(*place)[*key];
        } else {
            if (!place->is_array())
                *place = json::array();
            // An index past the end lengthens the list and fills the gap with nulls: setting index
            // 2 of an empty list makes three entries, the first two null.
            place = &(*place)[static_cast<std::size_t>(std::get<int>(step))];
        }
    }
    *place = std::move(value);
    dao_->write();
}

// The bodies of `find` and `set` stand in this source file, so each type that callers use must be
// instantiated here. A type that is not listed compiles in the caller but fails to link.
#define QUILLOMO_SAVED_TYPE(...)                                                                             \
    template std::optional<__VA_ARGS__> SaveValue::find<__VA_ARGS__>() const;                                \
    template void SaveValue::set<__VA_ARGS__>(const __VA_ARGS__&) const

QUILLOMO_SAVED_TYPE(bool);
QUILLOMO_SAVED_TYPE(int);
QUILLOMO_SAVED_TYPE(std::int64_t);
QUILLOMO_SAVED_TYPE(double);
QUILLOMO_SAVED_TYPE(std::string);
QUILLOMO_SAVED_TYPE(std::vector<int>);
QUILLOMO_SAVED_TYPE(std::vector<std::string>);

} // namespace quillomo
