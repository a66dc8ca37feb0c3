/*
 * Fills two arrays of fixed size from the tables `sign` and `welfareData`. Each table is optional,
 * and without it the entries keep their default values.
 */
#include "app/data/GiftTables.h"

#include "app/data/TableFile.h"

namespace quillomo {
namespace {

SignRow readSign(const TableRow& row) {
    SignRow day{.rewards = readRewards(row, "item", "count"), .desc = row.get<std::string>("desc", "")};
    row.require(!day.rewards.empty(), "item", "must name a reward");
    return day;
}

WelfareRow readWelfare(const TableRow& row) {
    return {.version = row.get<int>("version"),
            .permanent = {row.get<double>("oldnum_1"), row.get<double>("new_num_1")},
            .oneDay = {row.get<double>("oldnum_2"), row.get<double>("new_num_2")}};
}

} // namespace

GiftTables GiftTables::read(const TableFile& file) {
    GiftTables tables;
    if (file.has("sign")) {
        // Rows are fetched by id, not in file order: ids 1 to 7 go to indexes 0 to 6, so day 3 is
        // `sign[2]`.
        for (int id = 1; SignRow & day : tables.sign)
            day = readSign(file.row("sign", id++));
    }
    if (file.has("welfareData"))
        tables.welfareData = {readWelfare(file.row("welfareData", 1)),
                              readWelfare(file.row("welfareData", 2))};
    return tables;
}

} // namespace quillomo
