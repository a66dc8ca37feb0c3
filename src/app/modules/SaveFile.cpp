/*
 * Keeps the save text on disk as a sealed, enciphered record and reads it back. `seal` serves both
 * directions: `write` builds the file with it, and `decode` rebuilds the file from its last line
 * and compares. `read` has to run before the first `write`, because only it can find the file
 * unreadable and so stop all writing.
 */
#include "app/modules/SaveFile.h"

#include "base/Digest.h"
#include "base/Log.h"
#include "base/Xxtea.h"
#include "config.h"

#include <utility>

namespace quillomo {
namespace {

constexpr std::string_view FILE_NAME = ".state.txt";
constexpr std::string_view FORMAT = "Quillomo save 1";

} // namespace

SaveFile::SaveFile(const std::string& folder, const Settings& settings, ReplaceFault fault)
    : path_(fmt::format("{}/{}", folder, FILE_NAME)), settings_(settings), fault_(std::move(fault)) {}

void SaveFile::read(const std::function<bool(std::string_view)>& take) {
    if (!fileExists(path_))
        return;
    std::error_code error;
    const auto content = readFile(path_, error);
    if (!content) {
        // What could not be read may well be whole.
        keepsUnreadFile_ = true;
        logWarning("read error: cannot read {}: {}; nothing is saved until the next start", path_,
                   error.message());
        report(SaveTrouble::Unreadable);
        return;
    }
    // A wrong seal, a failed decipherment and a refusal by `take` end alike. Writing stays allowed
    // afterwards, since the old file has been moved out of the way.
    const auto text = decode(*content);
    if (!text || !take(*text))
        moveAside(path_);
}

void SaveFile::write(const std::string& text) {
    if (keepsUnreadFile_ || text == lastWritten_)
        return;
    // After a failure the file may hold either record, so the next one is written whatever it is.
    lastWritten_.reset();
    const auto error = replaceFile(path_, seal(toHex(xxtea::encipher(text, settings_.stringKey))), fault_);
    if (!error) {
        lastWritten_ = text;
        return;
    }
    logWarning("cannot save to {}: {}", path_, error.message());
    report(SaveTrouble::Unwritable);
}

void SaveFile::report(SaveTrouble trouble) {
    // The first trouble uses up the one report even if no notice is set yet, so the notice must be
    // set before `read`.
    if (!std::exchange(reported_, true) && notice_)
        notice_(trouble);
}

std::string SaveFile::seal(std::string_view data) const {
    return fmt::format("{}\n{}\n{}", FORMAT, keyedDigest(data, settings_.secretKey), data);
}

std::optional<std::string> SaveFile::decode(std::string_view content) const {
    // Without a line break `rfind` gives `npos`, and adding 1 wraps to 0: the whole content is
    // taken as data and then fails the comparison, as a seal has two line breaks.
    const std::string_view data = content.substr(content.rfind('\n') + 1);
    if (content != seal(data))
        return std::nullopt;
    const auto ciphertext = fromHex(data);
    return ciphertext ? xxtea::decipher(*ciphertext, settings_.stringKey) : std::nullopt;
}

} // namespace quillomo
