/*
 * Runs the whole app on saves that hold wrong types, cannot be written or cannot be read, and
 * plays on to see that the game copes. Guard objects bring a trouble upon the app's folder for a
 * scope, and the templates `playThrough()` and `playOverUnreadableSave()` play under whichever
 * guard they are given. A first win comes before the guard, so that a good save exists to be kept.
 * `restart()` makes the game load from disk again, which shows what was really stored.
 */
#include "app/data/SaveViews.h"
#include "app/modules/Navigation.h"
#include "app/scenes/map/GameHallScene.h"
#include "platform/io/Files.h"
#include "support/GuideFollower.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>

namespace quillomo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// From wherever the game stands.
void winLevel(AppHarness& app, int level) {
    // The save held by the app decides, so a level that it already counts as passed needs no play.
    GuideFollower(app).playUntil([&] { return SectionSave(app.dao()).isPassed(level); });
}

// Starts from the map, which the guide finds first, and ends in the game hall. A few steps after
// most screens let them run before the next one opens.
void visitMainScreens(AppHarness& app) {
    Navigation& way = app.services().navigation;
    GuideFollower(app).playUntil([&] { return app.find<MapScene>() != nullptr; });
    for (const auto show : {&Navigation::showAchievements, &Navigation::showTaskBoard, &Navigation::showMenu,
                            &Navigation::showSevenDayMissions, &Navigation::showNovicePack,
                            &Navigation::showRank, &Navigation::showSignIn, &Navigation::showExtremeReady}) {
        (way.*show)(app.scene());
        app.step(3);
    }
    way.showStarRewards(app.scene(), {});
    way.showWelfare();
    for (const Callback& push :
         std::array<Callback, 3>{[&] { way.openPets(); }, [&] { way.openActivityCenter(); },
                                 [&] { way.openStore(StoreTab::Items); }}) {
        push();
        app.step(3);
    }
    app.show<GameHallScene>();
}

/// Puts `wrong` in the place of every value of another type that lies so deep, or is a leaf above that.
void spoil(json& value, int depth, const json& wrong) {
    // Containers are entered until the depth is used up. With "text", {"Resource": {"coin": 5}}
    // becomes {"Resource": "text"} at depth 1 and {"Resource": {"coin": "text"}} at depth 2. An
    // empty container above that depth stays as it is.
    if (depth > 0 && value.is_structured()) {
        for (json& member : value)
            spoil(member, depth - 1, wrong);
    } else if (value.type() != wrong.type()) {
        // The library counts unsigned, signed and floating numbers as different types, so 1.5 also
        // takes the place of whole numbers.
        value = wrong;
    }
}

json playedSave() {
    TestApp app({.title = true});
    visitMainScreens(app);
    winLevel(app, 1);
    return json::parse(app.dao().text());
}

TEST(SaveOfWrongTypes, IsLoggedAndStillLeadsThroughTheMainScreensToAWin) {
    const json played = playedSave();
    // Depth 1 replaces whole sections and depth 2 their members, while 9 spares the containers
    // above that depth and changes the leaves in them.
    const std::pair<int, json> cases[]{{1, "text"}, {1, json::array({json::object()})},
                                       {2, -0.5},   {2, {{"key", true}}},
                                       {3, true},   {9, "text"},
                                       {9, 1.5}};
    for (const auto& [depth, wrong] : cases) {
        SCOPED_TRACE(wrong.dump() + " at depth " + std::to_string(depth));
        json save = played;
        spoil(save, depth, wrong);
        TestApp app({.title = true, .save = save.dump()});
        visitMainScreens(app);
        winLevel(app, 1);
        EXPECT_GT(app.log.count("has the wrong form"), 0);
    }
}

TEST(SaveOfWrongTypes, KeepsItsSoundValuesAndOpensTheLevelThatItLost) {
    TestApp app({.title = true, .save = R"({"Resource": {"ap": 30, "coin": "many", "diamond": 77}, "Bag": 5,
                             "Section": [3, 2, "x", -1]})"});
    visitMainScreens(app);
    // Each fault is logged once, however many screens read the value.
    EXPECT_EQ(app.log.count("Resource.coin has the wrong form"), 1);
    EXPECT_EQ(app.log.count("Bag has the wrong form"), 1);

    app.restart();
    EXPECT_EQ(ResourceSave(app.dao()).diamond(), 77);
    // The 3 and 2 stars around the loss still add up to 5, and the third level, whose entry was
    // "x", is open to be played.
    EXPECT_EQ(SectionSave(app.dao()).getAllStarNum(), 5);
    EXPECT_EQ(SectionSave(app.dao()).at(3), SectionSave::OPEN);
}

/// While it lives the checks of permissions hold for root as well.
class WithoutOverride {
public:
    WithoutOverride() {
        syscall(SYS_capget, &header_, rights_.data());
        auto fewer = rights_;
        // These two capabilities let root pass by the permissions of files. Only the effective set
        // is cut, not the permitted one, so the destructor may raise them again. Both have numbers
        // below 32 and so lie in the first block.
        fewer[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header_, fewer.data());
    }
    ~WithoutOverride() { syscall(SYS_capset, &header_, rights_.data()); }
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;

private:
    // A pid of 0 means the calling thread, so only file access from this thread is held to the
    // permissions.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights_{};
};

/// While it lives the folder cannot be written to, not even by root.
class ReadOnlyFolder {
public:
    // Without the right to write, no name in the folder can be created, renamed or removed, but
    // its files can still be read. The save therefore loads as usual and only storing it fails.
    explicit ReadOnlyFolder(const TemporaryFolder& folder) : path_(folder.path()) {
        fs::permissions(path_, fs::perms::owner_write, fs::perm_options::remove);
    }
    ~ReadOnlyFolder() { fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::string path_;
    WithoutOverride rights_;
};

/// While it lives the file that a save is first written to lies on a device without room. The folder is
/// read-only, so that the game cannot remove that file as it does one that it failed to write.
class FullDisk {
public:
    // The link has to exist before the folder is closed, and the folder has to be open again
    // before the link can go. That is why the guard sits in an optional, filled and emptied by
    // hand. A write to /dev/full fails with "no space" although opening it succeeds.
    explicit FullDisk(const TemporaryFolder& folder) : link_(folder / ".state.txt.writing") {
        fs::create_symlink("/dev/full", link_);
        readOnly_.emplace(folder);
    }
    ~FullDisk() {
        readOnly_.reset();
        fs::remove(link_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    std::string link_;
    std::optional<ReadOnlyFolder> readOnly_;
};

// The first says that progress cannot be saved and storage should be checked, the second that the
// save could not be read and this run will not be stored.
constexpr const char* UNSAVED_NOTICE = "游戏进度无法保存，请检查存储空间";
constexpr const char* UNREAD_NOTICE = "存档无法读取，本次游戏进度不会保存";

// `Trouble` is a guard built from the app's folder, and `reason` is the error that its failed
// writes must leave in the log.
template <typename Trouble>
void playThrough(std::errc reason) {
    TestApp app({.title = true});
    winLevel(app, 1);
    {
        const Trouble trouble(app.folder);
        app.restart();
        app.step();
        EXPECT_TRUE(app.hasText(UNSAVED_NOTICE));
        visitMainScreens(app);
        winLevel(app, 2);
        EXPECT_GT(app.log.count(".state.txt: " + std::make_error_code(reason).message()), 0);
        ResourceSave(app.dao()).addCoin(1);
        app.step(2);
        EXPECT_FALSE(app.hasText(UNSAVED_NOTICE)) << "once a run";

        app.restart();
        // The win of level 2 lived only in memory, so the restart falls back to the save from
        // before the trouble. The level is won once more to leave something unwritten when the
        // guard ends.
        EXPECT_EQ(SectionSave(app.dao()).getTopSection(), 1);
        winLevel(app, 2);
    }
    // The next change also brings what could not be written.
    ResourceSave(app.dao()).addCoin(1);
    app.restart();
    EXPECT_EQ(SectionSave(app.dao()).getTopSection(), 2);
    EXPECT_FALSE(fileExists(app.folder / ".state.txt.writing"));
}

TEST(UnwritableSave, InAReadOnlyFolderPlayGoesOnAndTheLastGoodSaveIsKept) {
    playThrough<ReadOnlyFolder>(std::errc::permission_denied);
}

TEST(UnwritableSave, OnAFullDiskPlayGoesOnAndTheLastGoodSaveIsKept) {
    playThrough<FullDisk>(std::errc::no_space_on_device);
}

/// While it lives a folder stands where the save should be.
class FolderInPlace {
public:
    explicit FolderInPlace(const TemporaryFolder& folder) : save_(folder / ".state.txt") {
        fs::rename(save_, save_ + ".away");
        fs::create_directory(save_);
    }
    ~FolderInPlace() {
        // Removes only an empty folder, so the game must not have put anything into it.
        fs::remove(save_);
        fs::rename(save_ + ".away", save_);
    }
    FolderInPlace(const FolderInPlace&) = delete;
    FolderInPlace& operator=(const FolderInPlace&) = delete;

private:
    std::string save_;
};

/// While it lives nobody may read the save, not even root.
class ClosedFile {
public:
    // The folder itself stays writable, so the game could still rename or replace the closed file.
    // That it does neither is what the test is after.
    explicit ClosedFile(const TemporaryFolder& folder) : save_(folder / ".state.txt") {
        fs::permissions(save_, fs::perms::none);
    }
    ~ClosedFile() { fs::permissions(save_, fs::perms::owner_read | fs::perms::owner_write); }
    ClosedFile(const ClosedFile&) = delete;
    ClosedFile& operator=(const ClosedFile&) = delete;

private:
    std::string save_;
    WithoutOverride rights_;
};

template <typename Trouble>
void playOverUnreadableSave() {
    TestApp app({.title = true});
    winLevel(app, 1);
    // These bytes are compared after the trouble: the win in between must not reach the file, nor
    // may the file be set aside as damaged.
    const auto kept = readFile(app.folder / ".state.txt");
    {
        const Trouble trouble(app.folder);
        app.restart();
        app.step();
        EXPECT_TRUE(app.hasText(UNREAD_NOTICE));
        winLevel(app, 1);
        EXPECT_EQ(app.log.count("cannot read"), 1);
        EXPECT_FALSE(app.hasText(UNSAVED_NOTICE));
    }
    EXPECT_FALSE(fileExists(app.folder / ".state.txt.damaged"));
    EXPECT_EQ(readFile(app.folder / ".state.txt"), kept);
    app.restart();
    EXPECT_TRUE(SectionSave(app.dao()).isPassed(1));
    EXPECT_FALSE(app.hasText(UNREAD_NOTICE));
}

TEST(UnreadableSave, AFolderInItsPlaceIsLeftAloneAndThePlayerIsTold) {
    playOverUnreadableSave<FolderInPlace>();
}

TEST(UnreadableSave, AFileThatMayNotBeReadIsNeitherMovedNorOverwritten) {
    playOverUnreadableSave<ClosedFile>();
}

} // namespace
} // namespace quillomo
