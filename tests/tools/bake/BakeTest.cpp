/*
 * Tests the bake program from outside, as a command run on a few source files. Each test gets a
 * fresh temporary folder holding a small kit of palette, definitions and a box; it writes its
 * sources under assets, bakes, and then reads the results under res or the complaint in the log.
 * Nothing is shared between tests, since the cache lies in that folder too.
 */
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quillomo {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the tool itself on a small tree of sources.
class BakeTest : public testing::Test {
protected:
    BakeTest() {
        // The third colour is the one that `.base` names, here #f00, and box.svg fills itself with
        // it unless told otherwise.
        source("kit/palette.txt", "red #fcc #f88 #f00 #a00 #500\n");
        source("kit/definitions.svg", R"(<svg><defs><rect id="dot" width="2" height="2"/></defs></svg>)");
        source("kit/box.svg", R"(<svg width="{w}" height="8"><params w="8" color="red"/>)"
                              R"(<rect width="{w}" height="8" fill="{color.base}"/></svg>)");
    }

    void source(const std::string& name, const std::string& text) { folder.write("assets/" + name, text); }

    [[nodiscard]] bool bake(const std::string& target = "res") const {
        // The cd makes the relative names, cache and log among them, fall inside the temporary
        // folder. Each run overwrites the log, so read("log") shows the latest bake.
        const std::string command =
            fmt::format("cd '{}' && QUILLOMO_BAKE_CACHE=cache '{}' assets {} >log 2>&1", folder.path(),
                        BAKE_PROGRAM, target);
        return std::system(command.c_str()) == 0;
    }

    [[nodiscard]] std::string read(const std::string& name) const {
        std::ifstream file(folder / name, std::ios::binary);
        // A missing file fails the test but lets it go on with an empty text.
        EXPECT_TRUE(file) << name;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    TemporaryFolder folder;
};

TEST_F(BakeTest, TheAdditionsToSvgDrawWhatTheyStandFor) {
    source("art/parts/shapes.svg", R"(<svg><defs><rect id="bar" width="2" height="8"/></defs></svg>)");
    source("art/parts/own.svg",
           R"(<svg width="4" height="4"><defs><rect id="bar" width="4" height="4"/></defs>
        <use href="#bar" fill="#00f"/></svg>)");
    // With n = 3 the width is 32 and i runs 0, 1, 2; skipping 1 leaves bars at x = 2 and 6. As 3 >
    // 2 already holds, neither 1 / 0 nor the unknown name `nothing` may be evaluated, and half of
    // #f00 mixed with black is #800000. A part is placed by its centre: the box 4 wide at 14
    // covers 12 to 16. The last part must use its own "bar", not the imported one of the same id.
    source("art/short.svg", R"svg(<svg width="{10 * n + 2}" height="8"><params n="3" label="0"/>
        <import src="parts/shapes.svg"/>
        <repeat count="{n}" as="i"><use if="i != 1" href="#bar" x="{2 + i * 2}"/></repeat>
        <use if="label != ''" href="#dot" fill="{if(n > 2 || 1 / 0, mix('#000', red.base, .5), nothing)}"/>
        <part src="box w=4" x="14" y="4"/><part src="parts/own.svg" x="24" y="4" size="8"/></svg>)svg");
    source("art/plain.svg", R"(<svg width="32" height="8"><path d="M2 0h2v8H2ZM6 0h2v8H6Z"/>
        <path d="M0 0h2v2H0Z" fill="#800000"/><path d="M12 0h4v8h-4Z" fill="#f00"/>
        <path d="M20 0h8v8h-8Z" fill="#00f"/></svg>)");
    ASSERT_TRUE(bake()) << read("log");
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of two pictures.
    EXPECT_TRUE(read("res/short.png") == read("res/plain.png"));
}

TEST_F(BakeTest, ASecondBakeRedoesWhatChangedAndRemovesWhatIsStale) {
    source("art/a.pictures", "kept box\nchanged box w=9\ngone box\n");
    source("art/things.sheet/deep/b.pictures", "frame box\n");
    ASSERT_TRUE(bake()) << read("log");
    EXPECT_THAT(read("res/things.plist"), HasSubstr("<key>frame.png</key>"));
    // The write time is compared, because a needless redo would produce the same bytes and go
    // unnoticed.
    const auto keptSince = fs::last_write_time(folder / "res/kept.png");
    const std::string before = read("res/changed.png");

    source("art/a.pictures", "kept box\nchanged box w=10\n");
    ASSERT_TRUE(bake());
    EXPECT_EQ(fs::last_write_time(folder / "res/kept.png"), keptSince);
    EXPECT_TRUE(read("res/changed.png") != before);
    EXPECT_FALSE(fs::exists(folder / "res/gone.png"));

    const std::string sheet = read("res/things.png");
    // No drawing is touched here, so the sheet can change only if the bake follows the palette as
    // something its pictures depend on.
    source("kit/palette.txt", "red #fcc #f88 #e00 #a00 #500\n");
    ASSERT_TRUE(bake());
    EXPECT_TRUE(read("res/things.png") != sheet);
}

TEST_F(BakeTest, AMotionScriptIsTurnedIntoWhatTheGameUndoes) {
    source("motion/effect/m.svg", R"(<svg viewBox="-20 -20 40 40"><rect width="20" height="20"/>
        <rect id="wing" x="2" y="4" width="6" height="8"/></svg>)");
    source("motion/effect/m.motion", "shown scale=2 speed=0.5\npart wing in=body pivot=2,4\n"
                                     "bone body ring=2 lag=0.2\nmotion flap 1\n wing y 50%:6:out");
    ASSERT_TRUE(bake()) << read("log");
    // The wing covers x 2 to 8 and y 4 to 12. With a margin of 1 and y turned upwards, that
    // becomes a box from 1, -13 that is 8 wide and 10 high.
    EXPECT_THAT(read("res/effect/m/texture.xml"), HasSubstr(R"(box="1 -13 8 10")"));
    // The baked values cancel how the game shows the motion: scale=2 becomes 0.5, and speed=0.5
    // halves the times, so 50% of one second is written as 0.25 and the lag of 0.2 as a delay of
    // 0.1. ring=2 gives a second body turned by 180 degrees, and y changes sign, so the pivot 2,4
    // becomes 2 -4 and the key 6 becomes -6.
    for (const char* baked :
         {R"(name="effect/m")", R"(pose="0 0 0 0 0.5 0.5 1")", R"(pose="0 0 180 0 1 1 1")",
          R"(parent="2" pose="2 -4 0 0 1 1 1")", R"(bone="4" channel="y" delay="0.1" keys="0.25 -6 out ")"})
        EXPECT_THAT(read("res/effect/m/skeleton.xml"), HasSubstr(baked));
}

TEST_F(BakeTest, MotionsWhosePicturesAreTheSameShareOne) {
    source("motion/test/dot.svg", R"(<svg viewBox="-8 -8 16 16"><circle id="dot" r="6" fill="#fff"/></svg>)");
    // The tint goes into the skeleton, not the picture, which is why three colours can share one
    // white dot.
    source("motion/test/dot.rig", "art dot.svg\npart dot tint=$color\nmotion pop 1\n dot alpha 0:0 1:1");
    source("motion/test/red.motion", "set color=#f00\ninclude dot.rig");
    source("motion/test/blue.motion", "set color=#00f\ninclude dot.rig");
    source("motion/effect/green.motion", "set color=#0f0\ninclude ../test/dot.rig");
    ASSERT_TRUE(bake()) << read("log");
    EXPECT_THAT(read("res/effect/green/texture.xml"), HasSubstr("<atlas><piece"));
    // The path is relative to the borrowing motion's own folder, res/test/blue, hence two levels
    // up.
    EXPECT_THAT(read("res/test/blue/texture.xml"),
                HasSubstr(R"(<atlas picture="../../effect/green/texture.png">)"));
    EXPECT_THAT(read("res/test/red/texture.xml"),
                HasSubstr(R"(<atlas picture="../../effect/green/texture.png">)"));
    EXPECT_THAT(read("res/test/red/skeleton.xml"), HasSubstr(R"(tint="ff0000")"));
    EXPECT_FALSE(fs::exists(folder / "res/test/red/texture.png"));
    EXPECT_FALSE(fs::exists(folder / "res/test/blue/texture.png"));

    // One that is drawn otherwise has a picture of its own again, which the next bake writes.
    source("motion/test/red.motion", "set color=#f00\nresolution 2\ninclude dot.rig");
    ASSERT_TRUE(bake()) << read("log");
    EXPECT_THAT(read("res/test/red/texture.xml"), HasSubstr("<atlas><piece"));
    EXPECT_TRUE(read("res/test/red/texture.png") != read("res/effect/green/texture.png"));
    EXPECT_THAT(read("res/test/blue/texture.xml"), HasSubstr(R"(picture="../../effect/green/texture.png")"));
}

TEST_F(BakeTest, AnAtlasDrawnFinerThanAPixelAPointSaysHowFine) {
    source("motion/test/dot.svg", R"(<svg viewBox="-8 -8 16 16"><circle id="dot" r="6" fill="#fff"/></svg>)");
    const auto motion = [](const char* resolution) {
        return fmt::format("{}art dot.svg\npart dot\nmotion pop 1\n dot alpha 0:0 1:1", resolution);
    };
    source("motion/test/plain.motion", motion("resolution 1\n"));
    source("motion/test/usual.motion", motion(""));
    source("motion/test/fine.motion", motion("resolution 2\n"));
    ASSERT_TRUE(bake()) << read("log");
    // Pixels a metre, both ways, where a point is 1/72 inch.
    const auto density = [](int perMetre) {
        // This is the body of PNG's pHYs chunk: the name, the density across and down as four
        // bytes each with the highest first, and a 1 for metres. 3543 is 0x0DD7 and gives the
        // bytes 00 00 0D D7, twice.
        std::string chunk = "pHYs";
        for (int repeat = 0; repeat < 2; ++repeat) {
            for (int shift = 24; shift >= 0; shift -= 8)
                chunk += static_cast<char>((perMetre >> shift) & 0xFF);
        }
        return chunk + '\1';
    };
    EXPECT_THAT(read("res/test/plain/texture.png"), testing::Not(HasSubstr("pHYs")));
    // One pixel a point is 72 / 0.0254, about 2834.6 a metre. 3543 is 1.25 times that, the
    // resolution used when none is given, and 5669 is twice it.
    EXPECT_THAT(read("res/test/usual/texture.png"), HasSubstr(density(3543)));
    EXPECT_THAT(read("res/test/fine/texture.png"), HasSubstr(density(5669)));
}

TEST_F(BakeTest, AFaultySourceIsNamedWithItsLine) {
    struct Case {
        std::string file, text, complaint;
    };
    const std::vector<Case> cases{
        {"art/a.svg", "<svg width='8' height='8'>\n<g></svg>", "a.svg:2: "},
        {"art/a.svg", "<svg width='8' height='8'>\n\n<g x='{1 +}'/></svg>", "a.svg:3: a value is missing"},
        {"art/a.svg", "<svg width='8' height='8'>\n<g fill='url(#x)'/></svg>",
         "a.svg:2: nothing has the id 'x'"},
        {"art/a.svg", "<svg width='8' height='8'><part src='a.svg'/></svg>", "a.svg is a part of itself"},
        {"art/a.svg", "<svg/>", "a.svg:1: a drawing needs a width"},
        {"art/a.pictures", "# remark\nx bx", "a.pictures:2: there is no drawing 'bx'"},
        {"art/a.pictures", "x box colour=red", "a.pictures:1: box.svg has no parameter 'colour'"},
        {"art/a.pictures", "x box\ny box color=mauve", "a.pictures:2: "},
        {"art/s.sheet/a.pictures", "x box\nx box", "a.pictures:2: x.png is already made"},
        {"motion/m.motion", "bone a in=b\nbone b in=a\nmotion go 1", "lies in itself"},
        {"motion/m.motion", "bone a\nmotion go 1\n a x 1:0 0:1",
         "m.motion:3: the key \"0:1\" is out of order"},
        {"motion/m.motion", "bone a\nmotion go 1\n b x 1", "m.motion:3: there is no part \"b\""},
        {"motion/m.motion", "// remark\nbone a rot=$turn", "m.motion:2: a variable is not set"},
        {"motion/m.motion", "include m.motion", "m.motion:1: the includes never end"},
        {"motion/p.particles", "emitter glow\n lives 2", "p.particles:2: an emitter has no \"lives\""},
        {"tables/t.json", R"({"1": {}, "1": {}})", "t.json: two rows have the key"},
        {"sound/sounds.txt", "2001 tap", "sounds.txt:1: there is no tune or patch 'tap'"}};
    for (const auto& [file, text, complaint] : cases) {
        source(file, text);
        EXPECT_FALSE(bake()) << text;
        EXPECT_THAT(read("log"), HasSubstr(complaint));
        // The faulty source has to go, or it would make the next case fail for the wrong reason.
        fs::remove(folder / ("assets/" + file));
    }
}

TEST_F(BakeTest, ALoopThatIsLongerThanItsTuneIsRefused) {
    source("sound/sounds.txt", "1001 tune\n");
    // At 120 quarter notes a minute each lasts 0.5 s, so the four notes take 2 s, while a loop
    // after 16 of them would come at 8.0 s.
    source("sound/tune.abc", "X:1\n%loop 16\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCEGc|\n");
    EXPECT_FALSE(bake());
    EXPECT_THAT(read("log"), HasSubstr("but loops after 8.0 s"));
}

TEST_F(BakeTest, AFolderNamedByMistakeIsNotEmptied) {
    // A bake removes stale files from its target, so it must refuse a folder that holds something
    // it did not make.
    folder.write("letters/first.txt", "kept");
    EXPECT_FALSE(bake("letters"));
    EXPECT_EQ(read("letters/first.txt"), "kept");
}

} // namespace
} // namespace quillomo
