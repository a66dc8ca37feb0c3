#pragma once

#include "app/data/SaveValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quillomo {

/// Where the JSON text of the save record is kept between runs.
class SaveStore {
public:
    virtual ~SaveStore() = default;

    /// Hands the stored text, if there is one, to `take`, which answers whether it could use it.
    virtual void read(const std::function<bool(std::string_view)>& take) = 0;
    virtual void write(const std::string& text) = 0;
};

/// The one save record: all that the player owns and has done. Every change writes the whole record.
/// Keys with a structure have typed views, such as those of "SaveViews.h".
class DAO {
public:
    /// An empty record that lives in memory only, until `init`.
    DAO();
    ~DAO();
    DAO(const DAO&) = delete;
    DAO& operator=(const DAO&) = delete;

    /// Takes the record from the store, which must outlive this object.
    void init(SaveStore& store);

    [[nodiscard]] SaveValue operator[](std::string_view key) { return {*this, key}; }

    template <typename T>
    [[nodiscard]] std::optional<T> load(std::string_view key) {
        return (*this)[key].find<T>();
    }

    template <typename T>
    void save(std::string_view key, const T& value) {
        (*this)[key].set(value);
    }

    /// The stored value, or the default, which is not stored.
    template <typename T>
    [[nodiscard]] auto RGET(std::string_view key, T fallback) { // NOLINT(readability-identifier-naming)
        return (*this)[key].get(std::move(fallback));
    }

    template <typename T>
    void RSET(std::string_view key, const T& value) { // NOLINT(readability-identifier-naming)
        save(key, value);
    }

    [[nodiscard]] bool has(std::string_view key) { return (*this)[key].exists(); }
    void remove(std::string_view key) { (*this)[key].remove(); }
    void clearData();

    /// The whole record as JSON.
    [[nodiscard]] std::string text() const;

private:
    friend class SaveValue;
    friend class SaveTransaction;

    void write();

    std::unique_ptr<nlohmann::json> data_;
    SaveStore* store_ = nullptr;
    int openTransactions_ = 0;
};

/// Changes made while it lives reach the file together when it ends, so that a price is never saved
/// without what it bought.
class SaveTransaction {
public:
    explicit SaveTransaction(DAO& dao);
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

private:
    DAO& dao_;
};

} // namespace quillomo
