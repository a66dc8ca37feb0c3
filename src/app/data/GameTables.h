#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace quillomo {

class TableFile;

/// The whole data file as typed, immutable rows, grouped in families.
///
/// A family is a struct with `static Family read(const TableFile&)` in a header of its own (see
/// `CoreTables`), named once in this class's constructor. Only its users include it.
class GameTables {
public:
    /// Throws `TableError` when any family finds the file unusable.
    explicit GameTables(const TableFile& file);

    template <typename Family>
    [[nodiscard]] const Family& get() const {
        return *static_cast<const Family*>(families_.at(typeid(Family)).get());
    }

private:
    template <typename Family>
    void add(const TableFile& file) {
        families_[typeid(Family)] = std::make_shared<const Family>(Family::read(file));
    }

    std::map<std::type_index, std::shared_ptr<const void>> families_;
};

} // namespace quillomo
