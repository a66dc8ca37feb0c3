/*
 * Tests hot updates on three levels: the parsing of a manifest, the AssetManager against a local
 * server, and the update screen within the whole app. A manifest lists a version and the SHA-256
 * of each file, and the manager compares it with the local one, fetches what differs and stores it
 * in `new_version`. Outcomes arrive through the mailbox, so the tests alternate short sleeps with
 * deliveries or steps of the app.
 */
#include "app/data/CoreTables.h"
#include "app/modules/TableLoader.h"
#include "app/scenes/update/AssetsUpdate.h"
#include "app/ui/Style.h"
#include "base/Digest.h"
#include "base/JsonValues.h"
#include "native/LoopbackServer.h"
#include "native/update/AssetManager.h"
#include "platform/io/Files.h"
#include "platform/io/Mailbox.h"
#include "platform/resources/Resources.h"
#include "support/Damage.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace quillomo {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using Files = std::map<std::string, std::string>;
using enum UpdateCode;

// Only the digest of each content goes in, so a test can list a file that the server lacks or
// serves with other bytes.
std::string manifestOf(const std::string& version, const std::string& server, const Files& files = {}) {
    json assets = json::object();
    for (const auto& [name, content] : files)
        assets[name]["sha256"] = sha256(content);
    return encodeJson({{"version", version},
                       {"remoteManifestUrl", server + "/manifest"},
                       {"packageUrl", server},
                       {"assets", assets}});
}

// Manifest and files agree here; tests of a bad download call `serve()` for the parts themselves.
void publish(LoopbackServer& server, const std::string& version, const Files& files) {
    server.serve("/manifest", manifestOf(version, server.url(), files));
    for (const auto& [name, content] : files)
        server.serve('/' + name, content);
}

// The refused names climb out, are absolute, have an empty part, or hold a backslash, a drive or a
// zero byte. The last one would overwrite the manifest that the update keeps in the same folder.
// Dots and spaces inside a name are fine.
TEST(Manifest, RefusesANameThatLeadsOutOfItsFolder) {
    for (const std::string& name : std::vector<std::string>{"../x",
                                                            "res/../../x",
                                                            "/etc/x",
                                                            "res//x",
                                                            "res/",
                                                            "",
                                                            ".",
                                                            "..\\x",
                                                            "C:x",
                                                            {"a\0b", 3},
                                                            "project.manifest"})
        EXPECT_FALSE(Manifest::parse(manifestOf("2", "", {{name, ""}}))) << name;
    EXPECT_TRUE(Manifest::parse(manifestOf("2", "", {{"res/main_ sign..png", ""}})));
}

// Damage may leave a manifest that still parses, so only some refusals are asked for; the main
// point is that none of the copies brings the parser down.
TEST(Manifest, DamagedBytesDoNoHarm) {
    int refused = 0;
    for (const std::string& damaged : damagedCopies(manifestOf("1.2.3", "http://a", {{"res/a", "a"}}), 400))
        refused += Manifest::parse(damaged) ? 0 : 1;
    EXPECT_GT(refused, 0);
}

class AssetManagerTest : public testing::Test {
protected:
    AssetManagerTest() {
        // The shipped app has version 1.9, and its one file is given the content that a later
        // manifest lists.
        ship("1.9");
        folder.write("app/res/shipped", "same");
        // Progress is collected and single files are passed over, so every other event counts as
        // the outcome that ends a wait.
        manager.setListener([this](const UpdateEvent& event) {
            if (event.code == UpdateProgression)
                progress.push_back(event.percent);
            else if (event.code != AssetUpdated)
                outcome = event.code;
        });
    }

    void ship(const std::string& version) {
        folder.write("app/res/version/project.manifest", manifestOf(version, server.url()));
    }

    UpdateCode awaitOutcome() {
        // The outcome is cleared after the manager was called. One reported within the call itself
        // would be lost here and the wait would not end, so each has to come through the mailbox.
        for (outcome.reset(); !outcome; mailbox.deliver())
            giveNetworkTime();
        return *outcome;
    }

    UpdateCode check() {
        manager.checkUpdate();
        return awaitOutcome();
    }

    UpdateCode update() {
        // The manager updates to what the check found, so the check goes first.
        EXPECT_EQ(check(), NewVersionFound);
        manager.update();
        return awaitOutcome();
    }

    [[nodiscard]] std::optional<std::string> stored(const std::string& name) const {
        return readFile(folder / ("new_version/" + name));
    }

    LogCapture log;
    TemporaryFolder folder;
    LoopbackServer server;
    Mailbox mailbox;
    std::unique_ptr<Http> http = openHttp(mailbox);
    AssetManager manager{*http, mailbox, folder / "app", folder / "new_version"};
    std::optional<UpdateCode> outcome;
    std::vector<double> progress;
};

TEST_F(AssetManagerTest, TheCheckTellsItsOutcomesApart) {
    EXPECT_EQ(check(), ErrorDownloadManifest);
    server.serve("/manifest", "<html>");
    EXPECT_EQ(check(), ErrorParseManifest);
    // Versions are compared part by part as numbers: 1.9.0 equals 1.9 and 1.8.9 is older, while
    // 1.10 below is newer, which a comparison as text would deny.
    for (const char* version : {"1.8.9", "1.9.0"}) {
        publish(server, version, {});
        EXPECT_EQ(check(), AlreadyUpToDate) << version;
    }
    publish(server, "1.10", {});
    EXPECT_EQ(check(), NewVersionFound);
    folder.write("app/res/version/project.manifest", "");
    EXPECT_EQ(check(), ErrorNoLocalManifest);
}

TEST_F(AssetManagerTest, FetchesOnlyWhatChangedAndDropsWhatIsNoLongerListed) {
    publish(server, "2", {{"res/a", "a"}, {"res/b", "b"}, {"res/deep/c", "c"}, {"res/shipped", "same"}});
    EXPECT_EQ(update(), UpdateFinished);
    // Four files are listed, so each counts 25 percent, also the shipped one that is not
    // requested.
    EXPECT_THAT(progress, ElementsAre(25, 50, 75, 100));
    EXPECT_THAT(server.takeRequests(), ElementsAre("/manifest", "/res/a", "/res/b", "/res/deep/c"));

    // Neither `res/b` nor `res/shipped` is listed any more. The unchanged `res/deep/c` is taken
    // over from version 2 without a request.
    publish(server, "3", {{"res/a", "new"}, {"res/deep/c", "c"}});
    EXPECT_EQ(update(), UpdateFinished);
    EXPECT_THAT(server.takeRequests(), ElementsAre("/manifest", "/res/a"));
    EXPECT_EQ(stored("res/a"), "new");
    EXPECT_EQ(stored("res/b"), std::nullopt);
    EXPECT_EQ(stored("res/deep/c"), "c");
    // The check now measures against the stored version 3, not the shipped 1.9.
    EXPECT_EQ(check(), AlreadyUpToDate);
}

TEST_F(AssetManagerTest, OneBadFileLeavesTheEarlierVersionWhole) {
    publish(server, "2", {{"res/a", "old"}});
    ASSERT_EQ(update(), UpdateFinished);

    // At first the server has no `res/b`, then one whose digest does not match. Both times the
    // good new `res/a` must stay out of sight, as files of two versions must not mix.
    server.serve("/manifest", manifestOf("3", server.url(), {{"res/a", "new"}, {"res/b", "b"}}));
    server.serve("/res/a", "new");
    EXPECT_EQ(update(), ErrorUpdating);
    server.serve("/res/b", "forged");
    EXPECT_EQ(update(), ErrorUpdating);
    EXPECT_EQ(stored("res/a"), "old");
    EXPECT_EQ(stored("res/b"), std::nullopt);

    server.serve("/res/b", "b");
    EXPECT_EQ(update(), UpdateFinished);
    EXPECT_EQ(stored("res/a"), "new");
}

TEST_F(AssetManagerTest, AnUpdateGoesOnceTheShippedFilesHaveCaughtUp) {
    publish(server, "2", {{"res/a", "a"}});
    ASSERT_EQ(update(), UpdateFinished);
    manager.discardOutdatedUpdate();
    EXPECT_EQ(stored("res/a"), "a");

    // 2.0 equals the stored version 2, and being equal is enough for the update to go.
    ship("2.0");
    manager.discardOutdatedUpdate();
    EXPECT_EQ(stored("res/a"), std::nullopt);
}

class AssetsUpdateTest : public testing::Test {
protected:
    void startCheck() {
        AssetsUpdate::init(
            app.services(), [this] { ++timesGoneOn; }, app.scene());
    }

    /// The server has a data file with 77 first coins, and another window icon.
    void awaitOffer() {
        // Starts from the real table, so that the game can still load everything else from it.
        json tables = decodeJson(readFile(executableFolder() + "/res/table.json").value()).value();
        tables["init"]["1"]["coin"] = 77;
        publish(server, "901", {{"res/table.json", encodeJson(tables)}, {"res/icon.png", "new"}});
        // An earlier update to version 900 gives the game a server to ask, where as shipped it
        // sends no request. Version 901 is then newer than what it has.
        app.folder.write("new_version/project.manifest", manifestOf("900", server.url()));
        startCheck();
        await([this] { return app.hasText("发现新版本，是否更新？"); });
        app.wait(0.3);
    }

    void await(const std::function<bool()>& condition) {
        constexpr double PATIENCE = 600;
        // The server answers in real time, so each look at the condition first sleeps a little to
        // let its thread work between the steps of the app.
        const auto afterAWhile = [&condition] {
            giveNetworkTime();
            return condition();
        };
        app.waitUntil(afterAWhile, PATIENCE);
    }

    [[nodiscard]] int firstCoins() const { return app.services().tables.get<CoreTables>().init.coin; }

    LoopbackServer server;
    TestApp app;
    int timesGoneOn = 0;
};

TEST_F(AssetsUpdateTest, AsShippedItGoesOnAtOnce) {
    startCheck();
    app.step();
    EXPECT_EQ(timesGoneOn, 1);
    EXPECT_EQ(app.native.calls.count("get("), 0);
}

TEST_F(AssetsUpdateTest, ARefusedUpdateFetchesNothing) {
    awaitOffer();
    EXPECT_EQ(app.timesPlayed(sounds::WINDOW), 0);
    app.tapText("取消");
    app.wait(1);
    EXPECT_EQ(timesGoneOn, 1);
    EXPECT_THAT(app.texts(), ElementsAre());
    // The manifest was needed for the offer; neither of the two listed files may follow.
    EXPECT_THAT(server.takeRequests(), ElementsAre("/manifest"));
}

TEST_F(AssetsUpdateTest, AnAcceptedUpdateShowsItsProgressAndServesFromThenOn) {
    awaitOffer();
    // Until the player accepts, the icon must not come from the app's folder, where updates are
    // stored.
    EXPECT_FALSE(app.services().resources.find("icon.png").value_or("").starts_with(app.folder.path()));
    app.tapText("更新");
    EXPECT_THAT(app.texts(), ElementsAre("正在初始化游戏"));
    // With two files in the update, the first one done makes 50 percent.
    await([this] { return app.hasText("正在更新游戏50.00%"); });
    EXPECT_EQ(timesGoneOn, 0);

    await([this] { return timesGoneOn == 1; });
    EXPECT_THAT(app.texts(), ElementsAre());
    // The tables have been read again within the same run, before the restart below shows that the
    // update also lasts.
    EXPECT_EQ(firstCoins(), 77);
    EXPECT_EQ(app.services().resources.read("icon.png"), "new");

    app.restart();
    EXPECT_EQ(firstCoins(), 77);
}

} // namespace
} // namespace quillomo
