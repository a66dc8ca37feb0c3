/*
 * Finds folders through SDL, and reads, replaces and renames files. Reading and replacing share
 * Descriptor, which closes whatever it opened. A replacement is written beside the target and
 * renamed over it, in a chain of steps where the first error stops the rest. Failed file
 * operations are reported as empty results, error codes or false, with the cause taken from errno
 * for the direct system calls.
 */
#include "platform/io/Files.h"

#include "base/Log.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <utility>

namespace quillomo {
namespace {

namespace fs = std::filesystem;

// Takes effect only when opening creates the file; an existing one keeps its permissions.
constexpr mode_t OWNER_ONLY = 0600;

// Owns one file descriptor, negative while none is open. Copies are barred because two owners
// would close the same number twice. Open it once per object: a second open would overwrite the
// first number without closing it.
class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() {
        if (number_ >= 0)
            ::close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] bool open(const fs::path& path, int flags) {
        number_ = ::open(path.c_str(), flags | O_CLOEXEC, OWNER_ONLY);
        return number_ >= 0;
    }

    [[nodiscard]] bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            // The system may take fewer bytes than offered: after 3000 of 10000 the loop goes on
            // with the other 7000. A call interrupted by a signal is repeated with the same bytes.
            const ssize_t written = ::write(number_, bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(written));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    [[nodiscard]] std::optional<std::string> readAll() const {
        std::string content;
        std::array<char, 1U << 16U> buffer; // NOLINT(cppcoreguidelines-pro-type-member-init)
        // A count of 0 is the end of the file and ends the loop. An error gives -1, which counts
        // as true and so reaches the checks inside.
        while (const ssize_t count = ::read(number_, buffer.data(), buffer.size())) {
            if (count > 0)
                content.append(buffer.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return std::nullopt;
        }
        return content;
    }

    [[nodiscard]] bool sync() const { return ::fsync(number_) == 0; }

private:
    int number_ = -1;
};

/// Takes over a path that SDL made, which ends in a separator.
std::optional<std::string> folderFromSdl(char* path) {
    // The string is freed on every way out. The closing separator makes parent_path drop just
    // that: /data/game/ becomes /data/game.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    return owned ? std::optional(fs::path(path).parent_path().string()) : std::nullopt;
}

} // namespace

std::string executableFolder() {
    return folderFromSdl(SDL_GetBasePath()).value_or(".");
}

std::optional<std::string> writableFolder(std::string_view game) {
    return folderFromSdl(SDL_GetPrefPath("", std::string(game).c_str()));
}

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code ignored;
    return readFile(path, ignored);
}

std::optional<std::string> readFile(const std::string& path, std::error_code& error) {
    Descriptor file;
    // Cleared so that a cause left by some earlier call is not reported as this one's.
    errno = 0;
    auto content = file.open(path, O_RDONLY) ? file.readAll() : std::nullopt;
    // A read that ends short without a cause of its own is still an input error.
    error = content ? std::error_code() : std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    return content;
}

std::error_code replaceFile(const std::string& path, std::string_view content, const ReplaceFault& fault) {
    std::error_code error;
    // Made absolute first, because a bare file name has no parent folder to create or to sync.
    const fs::path folderPath = fs::absolute(path, error).parent_path();
    // In the same folder as the target, since a rename cannot cross file systems.
    const std::string temporary = path + ".writing";
    fs::create_directories(folderPath, error);

    Descriptor file;
    Descriptor folder;
    // Does nothing once an error is set: after a failed Write, neither SyncFile nor Rename runs
    // and the old file stays as it was.
    const auto attempt = [&](ReplaceStep step, const auto& perform) {
        if (!error && fault)
            error = fault(step);
        if (!error && !perform())
            error = {errno, std::generic_category()};
    };
    attempt(ReplaceStep::Create, [&] { return file.open(temporary, O_WRONLY | O_CREAT | O_TRUNC); });
    attempt(ReplaceStep::Write, [&] { return file.write(content); });
    // The bytes must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    attempt(ReplaceStep::SyncFile, [&] { return file.sync(); });
    attempt(ReplaceStep::Rename, [&] { return ::rename(temporary.c_str(), path.c_str()) == 0; });
    if (error)
        ::unlink(temporary.c_str());
    // Makes the rename itself last through a crash. If this step fails, an error is returned
    // although the new content is already in place.
    attempt(ReplaceStep::SyncFolder, [&] { return folder.open(folderPath, O_RDONLY) && folder.sync(); });
    return error;
}

bool moveAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Tries .damaged, then .damaged2, .damaged3 and so on, because a rename would replace a file
    // that already has the name.
    for (int number = 2; fileExists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path, number);

    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
        logWarning("read error: {} is unusable and cannot be moved: {}", path, error.message());
    else
        logWarning("read error: {} is unusable and was moved to {}", path, aside);
    return !error;
}

} // namespace quillomo
