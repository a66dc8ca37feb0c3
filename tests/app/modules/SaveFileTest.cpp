/*
 * Checks that the save file survives failed writes, damage and foreign keys. SaveFile writes a
 * temporary file beside the real one and renames it into place, and a hook lets a test make any
 * step of this fail. Reading back goes through a new SaveFile and DAO, so the result comes from
 * the disk and not from memory. A file that cannot be read is moved aside, and the record starts
 * empty.
 */
#include "app/modules/SaveFile.h"

#include "config.h"
#include "support/Damage.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace quillomo {
namespace {

class SaveFileTest : public testing::Test {
protected:
    /// The record that a new launch finds.
    [[nodiscard]] std::string load(const Settings& with = {}) const {
        SaveFile file(folder.path(), with);
        DAO dao;
        dao.init(file);
        return dao.text();
    }

    // Uses a SaveFile of its own, so the object under test does not learn of this write.
    void store(const std::string& text) const { SaveFile(folder.path(), settings).write(text); }

    static constexpr const char* OLD = R"({"GameName":"小鸟#2","coin":1})";
    static constexpr const char* NEW = R"({"GameName":"小鸟#2","coin":2})";

    LogCapture log;
    TemporaryFolder folder;
    Settings settings;
    std::string path = folder / ".state.txt";
};

TEST_F(SaveFileTest, AWriteCutOffAtAnyStepLeavesTheOldRecordOrTheNew) {
    using enum ReplaceStep;
    // The steps stand in the order in which they run. Once Rename is done the new record is in
    // place, so a failure in SyncFolder is reported although NEW can be read.
    for (const ReplaceStep cut : {Create, Write, SyncFile, Rename, SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(cut));
        store(OLD);
        log.clear();
        bool failing = true;
        SaveFile file(folder.path(), settings, [&](ReplaceStep step) {
            return failing && step == cut ? std::make_error_code(std::errc::io_error) : std::error_code();
        });

        file.write(NEW);
        EXPECT_EQ(load(), cut == SyncFolder ? NEW : OLD);
        EXPECT_EQ(log.count("cannot save"), 1);
        EXPECT_FALSE(fileExists(path + ".writing"));

        failing = false;
        // The same text must be written again after a failure and not be taken for already saved.
        file.write(NEW);
        EXPECT_EQ(load(), NEW);
    }
}

TEST_F(SaveFileTest, SkipsAWriteOnlyWhenTheFileIsKnownToHoldThatRecord) {
    int writes = 0;
    bool lastStepFails = false;
    SaveFile file(folder.path(), settings, [&](ReplaceStep step) {
        // Create comes once per real write, so it counts those that were not skipped.
        writes += step == ReplaceStep::Create ? 1 : 0;
        return lastStepFails && step == ReplaceStep::SyncFolder ? std::make_error_code(std::errc::io_error)
                                                                : std::error_code();
    });
    file.write(OLD);
    file.write(OLD);
    EXPECT_EQ(writes, 1);

    lastStepFails = true;
    file.write(NEW);
    lastStepFails = false;
    // NEW has reached the file, but its write counted as failed. If OLD were still taken for the
    // file's content, this write would be skipped and NEW would stay.
    file.write(OLD);
    EXPECT_EQ(load(), OLD);
}

TEST_F(SaveFileTest, OnAFullDeviceOnlyTheFirstFailureIsToldAndNoTemporaryFileStays) {
    store(OLD);
    std::vector<SaveTrouble> told;
    SaveFile file(folder.path(), settings);
    file.setTroubleNotice([&told](SaveTrouble trouble) { told.push_back(trouble); });
    for (const char* text : {NEW, OLD}) {
        // The temporary name leads to /dev/full, where writing fails for lack of space. The link
        // must be gone after each failure, or creating the next would throw.
        std::filesystem::create_symlink("/dev/full", path + ".writing");
        file.write(text);
        EXPECT_FALSE(fileExists(path + ".writing"));
    }
    EXPECT_EQ(log.count("No space left on device"), 2);
    EXPECT_EQ(told, std::vector{SaveTrouble::Unwritable});
    file.write(NEW);
    EXPECT_EQ(load(), NEW);
}

TEST_F(SaveFileTest, ALongerTemporaryFileLeftByACrashDoesNoHarm) {
    store(OLD);
    folder.write(".state.txt.writing", std::string(5000, 'x'));
    EXPECT_EQ(load(), OLD);
    // The new record is shorter than the leftover, whose tail must not end up in the file.
    store(NEW);
    EXPECT_EQ(load(), NEW);
}

TEST_F(SaveFileTest, ADamagedFileIsMovedAsideAndReadsAsAFirstRun) {
    store(OLD);
    for (const std::string& damaged : damagedCopies(*readFile(path), 200)) {
        folder.write(".state.txt", damaged);
        ASSERT_EQ(load(), "{}");
        ASSERT_FALSE(fileExists(path));
        ASSERT_EQ(readFile(path + ".damaged"), damaged);
        // Frees the name for the next copy, since a taken one leads to a numbered name.
        std::filesystem::remove(path + ".damaged");
    }
    EXPECT_EQ(log.count("error"), 200);
}

TEST_F(SaveFileTest, AFileOfAnotherBuildIsUnreadableButNeverOverwritten) {
    store(OLD);
    const std::string first = *readFile(path);
    EXPECT_EQ(first.find("GameName"), std::string::npos);
    EXPECT_EQ(load({.stringKey = "abcd"}), "{}");
    store(NEW);
    EXPECT_EQ(load({.secretKey = "abcd"}), "{}");
    // This file has the right keys, but its content is a list and not a record.
    store("[1]");
    EXPECT_EQ(load(), "{}");

    // Three files were moved aside, and the first keeps its name and content.
    EXPECT_EQ(readFile(path + ".damaged"), first);
    EXPECT_TRUE(fileExists(path + ".damaged3"));
    EXPECT_EQ(log.count(settings.stringKey) + log.count(settings.secretKey), 0);
}

} // namespace
} // namespace quillomo
