#pragma once

#include <array>
#include <string>
#include <vector>

namespace quillomo {

class TableFile;

/// The parts that nicknames are proposed from: the three columns of the table `name_list`.
struct NameTables {
    std::array<std::vector<std::string>, 3> pools;

    [[nodiscard]] static NameTables read(const TableFile& file);
};

} // namespace quillomo
