/*
 * Holds the save record as one JSON object in memory and writes it whole to the store, unless a
 * transaction is open.
 */
#include "app/data/DAO.h"

#include "base/JsonValues.h"

namespace quillomo {

using nlohmann::json;

DAO::DAO() : data_(std::make_unique<json>(json::value_t::object)) {}

DAO::~DAO() = default;

void DAO::init(SaveStore& store) {
    store_ = &store;
    *data_ = json::object();
    store.read([this](std::string_view text) {
        auto record = decodeJson(text);
        if (!record || !record->is_object())
            return false;
        *data_ = std::move(*record);
        return true;
    });
}

void DAO::clearData() {
    *data_ = json::object();
    write();
}

std::string DAO::text() const {
    return encodeJson(*data_);
}

void DAO::write() {
    if (store_ != nullptr && openTransactions_ == 0)
        store_->write(text());
}

SaveTransaction::SaveTransaction(DAO& dao) : dao_(dao) {
    ++dao_.openTransactions_;
}

SaveTransaction::~SaveTransaction() {
    // Lowered first, or `write` would still count this transaction as open. With nested ones,
    // going from 2 to 1 writes nothing; 1 to 0 writes.
    --dao_.openTransactions_;
    dao_.write();
}

} // namespace quillomo
