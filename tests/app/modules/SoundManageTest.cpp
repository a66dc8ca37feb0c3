/*
 * Sends sound requests to a whole test app that has three sound rows, and reads the outcome from
 * the returned handles and the recorded audio. The cases cover repeats of one id, effects that
 * wait out a delay, and music. Acceptance and starts depend on elapsed time, so the order of
 * plays, waits and steps matters.
 */
#include "app/modules/SoundManage.h"

#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace quillomo {
namespace {

using State = RecordedAudio::Effect::State;
using testing::ElementsAre;

constexpr int POP = 1;
constexpr int LATE_HUM = 2;
constexpr int LATE_TUNE = 3;
constexpr int WITHOUT_ROW = 4;

class SoundManageTest : public testing::Test {
protected:
    SoundManageTest() {
        app.restart([this] {
            for (const std::string name : {"pop", "hum", "tune"})
                app.folder.write("new_version/res/sound/" + name, "");
        });
    }

    [[nodiscard]] SoundManage& sound() const { return app.services().sound; }

    TestApp app{{.tables = R"({"sound": {
        "1": {"music": "pop", "isLoop": 0, "delay": 0, "volume": 1},
        "2": {"music": "hum", "isLoop": -1, "delay": 500, "volume": 0.25},
        "3": {"music": "tune", "isLoop": -1, "delay": 500, "isbg": 1}}})"}};
};

TEST_F(SoundManageTest, TheReplayGuardCountsFromTheLastAcceptedRequestOfThatId) {
    EXPECT_NE(sound().play(POP), SoundHandle::None);
    EXPECT_NE(sound().play(LATE_HUM), SoundHandle::None);
    app.wait(0.1);
    EXPECT_EQ(sound().play(POP), SoundHandle::None);
    app.step();
    EXPECT_NE(sound().play(POP), SoundHandle::None);

    // With 0 as the third argument a repeat at the same moment is still refused, but a single step
    // is enough, where the default outlasted a wait of 0.1.
    EXPECT_EQ(sound().play(POP, {}, 0), SoundHandle::None);
    app.step();
    EXPECT_NE(sound().play(POP, {}, 0), SoundHandle::None);

    EXPECT_EQ(sound().play(WITHOUT_ROW), SoundHandle::None);
    EXPECT_THAT(sound().idsWithoutRow(), ElementsAre(WITHOUT_ROW));
    EXPECT_EQ(app.timesPlayed(POP), 3);
}

TEST_F(SoundManageTest, ADelayedEffectWaitsUnlessTheCallerSaysOtherwiseOrStopsIt) {
    const auto& effects = app.audio().effects;
    sound().play(LATE_HUM);
    app.wait(0.2);
    sound().stop(sound().play(LATE_HUM));
    app.wait(0.2);
    sound().play(LATE_HUM, 0);
    ASSERT_EQ(effects.size(), 3U);
    EXPECT_EQ(effects[0].state, State::Paused);
    EXPECT_EQ(effects[2].state, State::Playing);

    // The first request is then 0.9 s old, past its row's 500 ms; at 0.4 s it was still paused.
    app.wait(0.5);
    EXPECT_EQ(effects[0].state, State::Playing);
    EXPECT_EQ(effects[1].state, State::Stopped);
    EXPECT_TRUE(effects[0].loops);
    EXPECT_EQ(effects[0].gain, 0.25F);
}

TEST_F(SoundManageTest, DelayedMusicStartsEvenAfterAStop) {
    // Music gives no handle even when accepted. The caller's 1.5 replaces the row's 500, so
    // nothing plays at 1.4 and the tune runs by 1.6.
    EXPECT_EQ(sound().play(LATE_TUNE, 1.5), SoundHandle::None);
    sound().stopMusic();
    app.wait(1.4);
    EXPECT_EQ(app.audio().music, "");
    app.wait(0.2);
    EXPECT_EQ(app.audio().music, "tune");
}

} // namespace
} // namespace quillomo
