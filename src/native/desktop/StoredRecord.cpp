#include "native/desktop/StoredRecord.h"

#include "base/JsonValues.h"
#include "base/Log.h"
#include "platform/io/Files.h"

namespace quillomo {

nlohmann::json loadRecord(const std::string& path) {
    if (fileExists(path)) {
        auto record = decodeJson(readFile(path).value_or(""));
        if (record && record->is_object())
            return std::move(*record);
        moveAside(path);
    }
    return nlohmann::json::object();
}

bool storeRecord(const std::string& path, const nlohmann::json& record) {
    const auto error = replaceFile(path, encodeJson(record));
    if (error)
        logWarning("cannot write {}: {}", path, error.message());
    return !error;
}

} // namespace quillomo
