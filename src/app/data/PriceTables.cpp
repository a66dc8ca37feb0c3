/*
 * Works out one price per unit for each item and keeps them in a single map. Currencies get theirs
 * from the packs of `quick_add`, store items from the first entry of `price`; either table may be
 * absent.
 */
#include "app/data/PriceTables.h"

#include "app/data/ItemId.h"
#include "app/data/TableFile.h"

#include <vector>

namespace quillomo {

namespace {

constexpr int LAST_UNPRICED_ITEM = 4000;

std::vector<double> numbers(const TableRow& row, std::string_view field) {
    auto values = row.get<std::vector<double>>(field);
    row.require(!values.empty(), field, "must not be empty");
    return values;
}

/// The rate of the last pack for diamonds, and of the first for the other currencies.
double packRate(const TableRow& row) {
    // With counts [10, 100] and prices [1, 8], diamonds cost 8 / 100 = 0.08 each, another currency
    // 1 / 10 = 0.1.
    const bool last = row.id() == ItemId::DIAMOND;
    const auto pick = [last](const std::vector<double>& values) {
        return last ? values.back() : values.front();
    };
    const double count = pick(numbers(row, "count"));
    row.require(count > 0, "count", "must be above 0");
    return pick(numbers(row, "price")) / count;
}

} // namespace

PriceTables PriceTables::read(const TableFile& file) {
    PriceTables tables;
    if (file.has("quick_add")) {
        for (const int currency : {ItemId::DIAMOND, ItemId::COIN, ItemId::STAMINA})
            tables.unitPrice[currency] = packRate(file.row("quick_add", currency));
    }
    if (file.has("store")) {
        for (const TableRow& row : file.rows("store")) {
            // Ids from 4001 up are priced, so a store row cannot overwrite the rates of the
            // currencies, whose ids are 1 to 3.
            if (row.id() > LAST_UNPRICED_ITEM)
                tables.unitPrice[row.id()] = numbers(row, "price").front();
        }
    }
    return tables;
}

} // namespace quillomo
