/*
 * Checks how a picture name is resolved to a file or a sheet frame, and how long sheets and
 * textures stay loaded. The fixture writes a sheet with a single frame, and the tests then ask the
 * shared resources object for pictures, directly or through nodes. Removed nodes and asynchronous
 * loads need step() to run before their effect can be checked, and the outcomes are read from
 * seen, log and weak pointers.
 */
#include "platform/nodes/Sprite.h"
#include "platform/text/BitmapLabel.h"
#include "platform/text/Label.h"
#include "support/BareStage.h"

#include <gmock/gmock.h>

#include <thread>

namespace quillomo {
namespace {

using testing::ElementsAre;

class ResourcesTest : public BareStage {
protected:
    // No file is called ball.png at first. The name exists just as a 4 by 6 frame inside the
    // sheet, so a test can add a real file later and see which of the two wins.
    ResourcesTest() {
        folder.write("sheet.plist", R"(<plist><dict><key>texture</key><string>sheet.png</string>
            <key>frames</key><dict><key>ball.png</key><dict>
            <key>x</key><integer>2</integer><key>y</key><integer>0</integer>
            <key>width</key><integer>4</integer><key>height</key><integer>6</integer>
            </dict></dict></dict></plist>)");
        picture("sheet.png", Image(8, 8));
    }
};

TEST_F(ResourcesTest, ANameIsAFileInTheFirstSearchPathOrElseAFrame) {
    EXPECT_EQ(resources.picture("ball.png").region, Rect(2, 0, 4, 6));
    picture("ball.png", Image(10, 10));
    EXPECT_EQ(resources.picture("ball.png").size(), Size(10, 10));

    std::filesystem::create_directory(folder / "newer");
    picture("newer/ball.png", Image(20, 20));
    // The true puts the new folder ahead of the earlier path, so its 20 by 20 file hides the 10 by
    // 10 one.
    resources.addSearchPath("newer", true);
    EXPECT_EQ(resources.picture("ball.png").size(), Size(20, 20));
    // However a file is spelled, it is one texture.
    ASSERT_TRUE(resources.picture("sheet.png").texture && resources.picture("ball.png").texture);
    EXPECT_EQ(resources.picture("newer/../sheet.png").texture, resources.picture("./sheet.png").texture);
    EXPECT_EQ(resources.picture("newer/./ball.png").texture, resources.picture("ball.png").texture);
}

TEST_F(ResourcesTest, ASpriteKeepsItsTextureWhenTheSheetIsReleased) {
    auto& sprite = scene->add<Sprite>(resources, "ball.png");
    const std::weak_ptr<Texture> texture = resources.picture("ball.png").texture;
    resources.releaseUnused();
    EXPECT_TRUE(resources.isLoaded("sheet.plist"));

    // An explicit release drops the sheet although a sprite uses it, but the sprite still shares
    // ownership of the texture.
    resources.release("sheet.plist");
    EXPECT_FALSE(texture.expired());
    sprite.removeFromParent();
    step();
    EXPECT_TRUE(texture.expired());
}

TEST_F(ResourcesTest, PicturesOfNodesRemovedBetweenStepsAreLetGoInTheNextStep) {
    // As a screen that is left between steps, and the next one, which lets go of what is unused at once.
    scene->add<Sprite>(resources, "ball.png").removeFromParent();
    // The callback runs inside the next step. The removed sprite has to be gone by then, or its
    // sheet would still count as used and "kept" would be noted.
    scene->after(0, [&] {
        resources.releaseUnused();
        seen.emplace_back(resources.isLoaded("sheet.plist") ? "kept" : "let go");
    });
    step();
    EXPECT_THAT(seen, ElementsAre("let go"));
}

TEST_F(ResourcesTest, LoadsArriveInOrderAlsoWhenTheyFail) {
    resources.setDecodesAhead(true);
    for (const std::string name : {"sheet.plist", "absent.png", "sheet.png"})
        resources.loadAsync(name, note(name));
    // Decoding may take any number of steps, so the loop runs until three notes are in. The failed
    // load has to call back too, or the loop would not end.
    while (seen.size() < 3) {
        step();
        std::this_thread::yield();
    }
    EXPECT_THAT(seen, ElementsAre("sheet.plist", "absent.png", "sheet.png"));
    EXPECT_EQ(log.count("absent.png"), 1);
}

TEST_F(ResourcesTest, AMissingOrDamagedFileIsLoggedOnce) {
    for (const std::string name : {"bad.png", "bad.fnt", "bad.ttf"})
        folder.write(name, "rubbish");
    // The "bad" files exist with unreadable content and the "gone" ones were not written. Each of
    // the six names is requested twice, yet logged once.
    for (int twice = 0; twice < 2; ++twice) {
        for (const std::string stem : {"bad", "gone"}) {
            scene->add<Sprite>(resources, stem + ".png");
            scene->add<BitmapLabel>(resources, "1", stem + ".fnt");
            scene->add<Label>(resources, "1", TextStyle{.font = stem + ".ttf"});
        }
    }
    for (const char* name : {"bad.png", "bad.fnt", "bad.ttf", "gone.png", "gone.fnt", "gone.ttf"})
        EXPECT_EQ(log.count(name), 1) << name;
}

} // namespace
} // namespace quillomo
