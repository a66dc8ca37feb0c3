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
    const auto content = readFile(path_);
    const auto text = content ? decode(*content) : std::nullopt;
    if (!text || !take(*text))
        moveAside(path_);
}

void SaveFile::write(const std::string& text) {
    if (text == lastWritten_)
        return;
    // After a failure the file may hold either record, so the next one is written whatever it is.
    lastWritten_.reset();
    if (const auto error =
            replaceFile(path_, seal(toHex(xxtea::encipher(text, settings_.stringKey))), fault_))
        logWarning("cannot save to {}: {}", path_, error.message());
    else
        lastWritten_ = text;
}

std::string SaveFile::seal(std::string_view data) const {
    return fmt::format("{}\n{}\n{}", FORMAT, keyedDigest(data, settings_.secretKey), data);
}

std::optional<std::string> SaveFile::decode(std::string_view content) const {
    const std::string_view data = content.substr(content.rfind('\n') + 1);
    if (content != seal(data))
        return std::nullopt;
    const auto ciphertext = fromHex(data);
    return ciphertext ? xxtea::decipher(*ciphertext, settings_.stringKey) : std::nullopt;
}

} // namespace quillomo
