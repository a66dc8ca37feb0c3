/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with the
 * object.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace quillomo {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "quillomo-XXXXXX") {
    // mkdtemp() writes the final name over the X's in path_ itself.
    if (mkdtemp(path_.data()) == nullptr)
        throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
    // The error code keeps remove_all() from throwing out of a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& content) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

} // namespace quillomo
