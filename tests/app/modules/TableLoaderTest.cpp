/*
 * Runs the loader on table files in a temporary folder, most of them the real tables with
 * something changed. An update is preferred when its rows can be read; otherwise the loader keeps
 * what it has or, at the first load, takes the shipped file. In these cases loadTable throws only
 * when there is no usable file, with a message that names the fault.
 */
#include "app/modules/TableLoader.h"

#include "app/data/CoreTables.h"
#include "app/data/TableRow.h"
#include "base/JsonValues.h"
#include "platform/io/Files.h"
#include "support/Damage.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <limits>

namespace quillomo {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TableLoaderTest : public testing::Test {
protected:
    void writeWithFirstCoins(const std::string& name, const json& coins) {
        tables["init"]["1"]["coin"] = coins;
        folder.write(name, encodeJson(tables));
    }

    [[nodiscard]] int firstCoins() const { return loader.get<CoreTables>().init.coin; }

    LogCapture log;
    TemporaryFolder folder;
    json tables = decodeJson(readFile(executableFolder() + "/res/table.json").value()).value();
    // Built from the folder's paths, so the folder has to be declared above it.
    TableLoader loader{folder / "updated", folder / "shipped"};
};

TEST_F(TableLoaderTest, AReloadTakesAUsableUpdateAndLeavesEarlierRowsAlone) {
    writeWithFirstCoins("shipped", 1);
    writeWithFirstCoins("updated", "many");
    loader.loadTable();
    // This reference is held across the reloads below: a load must leave rows handed out earlier
    // in place and unchanged, as the second check for 1 shows after the update to 2.
    const InitRow& early = loader.get<CoreTables>().init;
    EXPECT_EQ(early.coin, 1);
    EXPECT_EQ(log.count("unusable"), 1);

    writeWithFirstCoins("updated", 2);
    loader.loadTable();
    EXPECT_EQ(firstCoins(), 2);
    EXPECT_EQ(early.coin, 1);

    // Text that is not JSON leaves the loaded 2 in force and does not bring back the shipped 1.
    // Removing the update does.
    folder.write("updated", "{");
    loader.loadTable();
    EXPECT_EQ(firstCoins(), 2);
    EXPECT_EQ(log.count("tables.json is error"), 1);

    std::filesystem::remove(folder / "updated");
    loader.loadTable();
    EXPECT_EQ(firstCoins(), 1);
}

TEST_F(TableLoaderTest, WithNoUsableFileItSaysWhatIsWrong) {
    const auto load = [this] { loader.loadTable(); };
    EXPECT_THAT(load, ThrowsMessage<TableError>(HasSubstr("file not find")));

    writeWithFirstCoins("shipped", "many");
    EXPECT_THAT(load, ThrowsMessage<TableError>(HasSubstr(R"(table "init", row "1", field "coin")")));
}

TEST_F(TableLoaderTest, RefusesNumbersBeyondWhatTheirRowsCanMean) {
    const std::string lowest = std::to_string(-std::numeric_limits<int>::max());
    // A real row is copied under the bad key so that the key is the only thing wrong with it.
    const json plan = tables["activity_itme_table"]["24"];
    const std::pair<json, std::string> cases[] = {
        {{{"boss",
           {{"x", {{"level_id", std::numeric_limits<int>::min()}, {"boss_id", 7001}, {"boss_hp", 3}}}}}},
         R"(table "boss", row "x", field "level_id" must lie between 10001 and 19999)"},
        {{{"levelMap", {{"x", {{"level_id", 20001}, {"row", 1}}}}}},
         R"(table "levelMap", row "x", field "level_id" must lie between 10001 and 19999)"},
        {{{"section", {{lowest, tables["section"]["10001"]}}}},
         R"(table "section", row ")" + lowest + R"(": the key must lie between 10001 and 19999)"},
        {{{"props_fall", {{"10000", tables["props_fall"]["10001"]}}}},
         R"(table "props_fall", row "10000": the key must lie between 10001 and 19999)"},
        {{{"activity_itme_table", {{lowest, plan}}}},
         R"(table "activity_itme_table", row ")" + lowest + R"(": the key must lie between 24 and)"},
    };
    for (const auto& [patch, message] : cases) {
        SCOPED_TRACE(patch.dump());
        json patched = tables;
        // The merge adds the bad row to an otherwise good copy, so the message can only come from
        // that row.
        patched.merge_patch(patch);
        folder.write("shipped", encodeJson(patched));
        EXPECT_THAT([this] { loader.loadTable(); }, ThrowsMessage<TableError>(HasSubstr(message)));
    }
}

TEST_F(TableLoaderTest, ADamagedUpdateNeverStopsTheGame) {
    writeWithFirstCoins("shipped", 1);
    loader.loadTable();
    for (const std::string& damaged : damagedCopies(encodeJson(tables), 12)) {
        folder.write("updated", damaged);
        EXPECT_NO_THROW(loader.loadTable());
    }
    // Without at least one refusal the loop would prove nothing about damaged files.
    EXPECT_GT(log.count("unusable"), 0);
}

} // namespace
} // namespace quillomo
