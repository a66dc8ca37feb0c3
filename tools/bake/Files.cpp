/*
 * Reads and writes whole files for the tool, and reports a source that cannot be read as a
 * `SourceError` with its origin.
 */
#include "bake/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quillomo {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // On Linux a directory can be opened as a stream, so the kind of file is checked as well.
    if (!stream || !fs::is_regular_file(file))
        throw SourceError({file}, "cannot be read");
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

std::vector<SourceLine> readLines(const fs::path& file) {
    std::vector<SourceLine> lines;
    std::istringstream stream(readFile(file));
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Skipped lines count too, so an origin gives the number that an editor shows.
        ++number;
        const size_t start = line.find_first_not_of(" \t\r");
        if (start != std::string::npos && line[start] != '#')
            lines.push_back({line, {file, number}});
    }
    return lines;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    // The thread's id in the name keeps two writers of one file from sharing a draft. The draft
    // lies in the same folder, so the rename replaces the file in one step.
    const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered, so the check after it also catches a full disk.
    stream.close();
    if (!stream)
        throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::vector<fs::path> filesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    }
    // Directories are listed in no fixed order; sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

} // namespace quillomo
