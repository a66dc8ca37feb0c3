/*
 * Drives the save record through DAO and the typed views laid over it, and compares either the
 * texts written to a fake store or the values read back. A view holds no record of its own: two
 * views made from the same DAO see the same data. Some tests leave out init and so work on a
 * record that has no store.
 */
#include "app/data/SaveViews.h"
#include "support/LogCapture.h"
#include "support/SteppedClock.h"

#include <gmock/gmock.h>

#include <limits>
#include <string>
#include <vector>

namespace quillomo {
namespace {

using testing::ElementsAre;

// Hands out the same stored text on each read; writes are listed and do not change that text.
struct RecordingStore final : SaveStore {
    std::string stored = "{}";
    std::vector<std::string> writes;

    void read(const std::function<bool(std::string_view)>& take) override { take(stored); }
    void write(const std::string& text) override { writes.push_back(text); }
};

TEST(SaveRecord, EveryChangeWritesTheWholeRecordAndADefaultIsNotStored) {
    RecordingStore store;
    DAO dao;
    dao.init(store);

    // Reading with a default must leave no trace, which is why the list of writes starts with the
    // RSET below.
    EXPECT_TRUE(dao.RGET("first", true));
    dao.RSET("first", false);
    EXPECT_FALSE(dao.RGET("first", true));
    BagSave(dao).add(5001, 2);
    dao.remove("first");

    EXPECT_THAT(store.writes, ElementsAre(R"({"first":false})", R"({"Bag":{"5001":{"num":2}},"first":false})",
                                          R"({"Bag":{"5001":{"num":2}}})"));
}

TEST(SaveRecord, ATransactionReachesTheStoreWholeOrNotYet) {
    RecordingStore store;
    DAO dao;
    dao.init(store);
    {
        const SaveTransaction outer(dao);
        dao.save("a", 1);
        {
            const SaveTransaction inner(dao);
            dao["b"][0].set("x");
        }
        // The inner transaction has ended here, but the outer one still holds the write back.
        EXPECT_TRUE(store.writes.empty());
    }
    EXPECT_THAT(store.writes, ElementsAre(R"({"a":1,"b":["x"]})"));
}

TEST(SaveRecord, ValuesOfTheWrongFormGiveTheDefaultAndCanBeOverwritten) {
    RecordingStore store;
    store.stored =
        R"({"Resource": {"coin": "many", "diamond": 2147483647}, "Bag": [1], "Section": [3, "x", 0]})";
    DAO dao;
    dao.init(store);
    const LogCapture log;

    EXPECT_EQ(ResourceSave(dao).coin(), 0);
    EXPECT_EQ(log.count("Resource.coin"), 1);
    // The text in the middle reads as -1, while its neighbours keep their numbers.
    EXPECT_THAT(SectionSave(dao).all(), ElementsAre(3, -1, 0));

    BagSave(dao).add(5001, 1);
    EXPECT_EQ(BagSave(dao).num(5001), 1);
    ResourceSave(dao).addDiamond(5);
    // 2147483647 + 5 would overflow an int, so the sum stays at the maximum.
    EXPECT_EQ(ResourceSave(dao).diamond(), std::numeric_limits<int>::max());
}

TEST(SaveRecord, SectionIsScannedAndResized) {
    DAO dao;
    const SectionSave section(dao);
    section.resize(3);
    EXPECT_THAT(section.all(), ElementsAre(0, -1, -1));
    EXPECT_EQ(section.getTopLevel(), 1);
    EXPECT_EQ(section.getTopSection(), -1);

    section.setAll({3, 2, 0, -1, 1, -1});
    // The scan ends at the first -1, so the 1 in fifth place counts for neither result.
    EXPECT_EQ(section.getTopLevel(), 3);
    EXPECT_EQ(section.getTopSection(), 2);

    section.resize(2);
    EXPECT_EQ(section.getTopSection(), 2);
    section.resize(4);
    // Shrinking to two dropped the 0 in third place; growing again fills with -1.
    EXPECT_THAT(section.all(), ElementsAre(3, 2, -1, -1));
}

TEST(SaveRecord, UnlimitedStaminaRunsUntilItsEndWhoseFieldsCarryOver) {
    DAO dao;
    SteppedClock clock;
    clock.set(DateTime{2026, 6, 30, 23, 59, 0});
    const InfiniteSave infinite(dao);
    EXPECT_FALSE(infinite.isInfinite(clock));

    // June has 30 days, so the 31st carries over to July 1 at midnight, 60 seconds after the
    // clock. The end itself no longer counts as unlimited.
    infinite.setEnd({2026, 6, 31, 0, 0, 0});
    EXPECT_EQ(infinite.secondsLeft(clock), 60);
    clock.advance(60);
    EXPECT_FALSE(infinite.isInfinite(clock));
}

} // namespace
} // namespace quillomo
