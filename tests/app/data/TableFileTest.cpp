/*
 * Reads one small table document through TableFile, its rows and readRewards. The first test
 * covers rows that can be read, the second the TableError that each bad read must raise. The
 * messages matter as much as the type, since they lead to the faulty place in the data.
 */
#include "app/data/TableFile.h"

#include "app/data/RewardList.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>

namespace quillomo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto TABLES = R"({
    "prize": {
        "10": {"item": 5001, "num": 2},
        "9": {"item": [1, 2], "num": [10, 500], "rate": 0.5},
        "11": {"item": 0},
        "12": {"item": [1, 2], "num": 3, "huge": 1e12}
    },
    "broken": {"1": 7}
})";

TEST(TableFile, ReadsRowsInNumberOrderAndOneValueAsAList) {
    const TableFile file(TABLES);
    // As text "10" would come before "9", so the ids prove numeric order. The 9 is the first id
    // expected; without it the sequence starts at 1 and fails, as the error cases show.
    EXPECT_THAT(file.sequence(
                    "prize", [](const TableRow& row) { return row.id(); }, 9),
                ElementsAre(9, 10, 11, 12));
    EXPECT_EQ(readRewards(file.row("prize", 9), "item", "num"), (RewardList{{1, 10}, {2, 500}}));
    EXPECT_EQ(readRewards(file.row("prize", 10), "item", "num"), (RewardList{{5001, 2}}));
    // Item 0 means no reward, and the missing num of that row is then no error.
    EXPECT_TRUE(readRewards(file.row("prize", 11), "item", "num").empty());
    EXPECT_FALSE(readRewards(file.row("prize", 9), "item", "num").single);
    EXPECT_TRUE(readRewards(file.row("prize", 10), "item", "num").single);
    EXPECT_EQ(file.row("prize", 9).get("rate", 1.0), 0.5);
    EXPECT_EQ(file.row("prize", 10).get("rate", 1.0), 1.0);
}

TEST(TableFile, ErrorsNameTableRowAndField) {
    const TableFile file(TABLES);
    const auto id = [](const TableRow& row) { return row.id(); };
    // The type of the default decides how a field is read: 0.5 is refused for the default 1 but
    // accepted above for 1.0. 1e12 is whole but does not fit an int. The 5000 nested brackets must
    // end in an error and not exhaust the stack.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { (void)file.rows("absent"); }, R"(table "absent" is missing)"},
        {[&] { (void)file.rows("broken"); }, R"(table "broken", row "1" must be a record)"},
        {[&] { (void)file.sequence("prize", id); }, R"(table "prize", row "1" is missing)"},
        {[&] { (void)file.row("prize", 11).get<int>("num"); },
         R"("prize", row "11", field "num" is missing)"},
        {[&] { (void)file.row("prize", 9).get("rate", 1); }, R"(field "rate" must be a whole number)"},
        {[&] { (void)file.row("prize", 12).get<int>("huge"); }, R"(field "huge" must be a whole number)"},
        {[&] { (void)readRewards(file.row("prize", 12), "item", "num"); },
         R"(field "num" must hold one count)"},
        {[] { TableFile("{\"a\":"); }, "tables.json is error"},
        {[] { TableFile(std::string(5000, '[') + std::string(5000, ']')); }, "tables.json is error"},
    };
    for (const auto& [read, message] : cases)
        EXPECT_THAT(read, ThrowsMessage<TableError>(HasSubstr(message)));
}

} // namespace
} // namespace quillomo
