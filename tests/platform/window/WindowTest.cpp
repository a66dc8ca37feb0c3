/*
 * Drives a real offscreen window through SDL's event queue and checks what reaches the scene and
 * when a frame is drawn. The fixture puts the window on the director of a stage whose scene
 * already runs, and records touches and callbacks in one list. Tests push events, let the loop run
 * for one step or until a condition holds, and then read what was recorded; others step the
 * director themselves and ask the window to present.
 */
#include "platform/window/Window.h"

#include "platform/graphics/Texture.h"
#include "platform/nodes/Sprite.h"
#include "platform/scene/Action.h"
#include "platform/scene/InputDispatcher.h"
#include "platform/text/Label.h"
#include "platform/widgets/EditBox.h"
#include "platform/widgets/ProgressIndicator.h"
#include "support/BareStage.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <sched.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>
#include <thread>

namespace quillomo {
namespace {

using testing::ElementsAre;

/// The window shows the canvas at half size, between black bars of 100 pixels.
class WindowTest : public BareStage {
protected:
    WindowTest() {
        scene->setTouchHandler([this](const Touch& touch) {
            constexpr const char* PHASES[] = {"began", "moved", "ended", "cancelled"};
            seen.push_back(fmt::format("{} {:.0f} {:.0f}", PHASES[static_cast<int>(touch.phase)],
                                       touch.position.x, touch.position.y));
            // True claims the touch, so its later phases come to this handler as well.
            return true;
        });
    }

    static SDL_Event mouse(Uint32 type, int x, int y) {
        return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    }

    /// Runs the loop for the one step that hands these events on.
    void run(std::vector<SDL_Event> events) {
        // Pumping first moves what the system has pending into the queue, so that the flush drops
        // it too and only the given events remain.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        window.run({.beforeStep = [this] { director.requestQuit(); }, .focusLost = note("focus lost")});
    }

    /// Runs the loop on these events, and on, for at most two seconds, until `isDone`.
    void runUntil(std::vector<SDL_Event> events, const std::function<bool()>& isDone) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        // The condition is tested before each step, and a step counts only while it fails; 120
        // steps at 60 a second make the two seconds. Running out of them raises no failure here,
        // so the caller has to check the outcome.
        int steps = 0;
        window.run({.beforeStep = [&] {
            if (isDone() || ++steps == 120)
                director.requestQuit();
        }});
    }

    // Less two bars of 100 pixels, 584 leaves 384, half of the canvas's 768; the height of 568 is
    // half of 1136. The base class has already run its scene when this member is built, so that
    // scene keeps the canvas's width.
    Window window{director,
                  {.size = {584, 568}, .offscreen = true, .drawing = WindowOptions::Drawing::Software}};
};

TEST(WindowThreadsTest, MesasRasteriserFillsWithNoMoreThreadsThanTheGameHasCores) {
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int first = 0;
    // CPU 0 may be barred to this thread, so the search takes the first one allowed: with CPUs 2
    // and 3 it stops at 2.
    while (!CPU_ISSET(first, &allowed))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    // A value left from outside or by an earlier window would hide what this one sets.
    unsetenv("LP_NUM_THREADS");
    {
        Director director;
        const Window window{
            director, {.size = {64, 64}, .offscreen = true, .drawing = WindowOptions::Drawing::Software}};
    }
    // Restored before the assertions, since a failing ASSERT leaves the test at once and would
    // keep the thread, and the tests after it, on one CPU.
    sched_setaffinity(0, sizeof allowed, &allowed);
    const char* const threads = std::getenv("LP_NUM_THREADS");
    ASSERT_NE(threads, nullptr);
    EXPECT_STREQ(threads, "1");
}

TEST_F(WindowTest, ATouchMayEndOnABlackBarButNotBeginThere) {
    scene->add().setTouchHandler([this](const Touch&) {
        seen.emplace_back("offered");
        return false;
    });
    // Canvas x is (150 - 100) * 2 = 100 and y, counted from the bottom, (568 - 68) * 2 = 1000; x
    // 50 on the left bar gives -100. The first press lies on the bar and starts nothing, so its
    // release inside is dropped too. The child is offered the second press, declines it and hears
    // no more of it.
    run({mouse(SDL_MOUSEBUTTONDOWN, 50, 68), mouse(SDL_MOUSEBUTTONUP, 150, 68),
         mouse(SDL_MOUSEBUTTONDOWN, 150, 68), mouse(SDL_MOUSEBUTTONUP, 50, 68)});
    EXPECT_THAT(seen, ElementsAre("offered", "began 100 1000", "ended -100 1000"));
}

TEST_F(WindowTest, LosingTheFocusIsReportedAndCancelsTheTouch) {
    run({mouse(SDL_MOUSEBUTTONDOWN, 150, 68),
         {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
         mouse(SDL_MOUSEBUTTONUP, 150, 68)});
    // The release after the loss adds nothing, as the touch is already cancelled. The order of the
    // cancelling and the report is left open.
    EXPECT_THAT(seen, testing::UnorderedElementsAre("began 100 1000", "cancelled 100 1000", "focus lost"));
}

TEST_F(WindowTest, AnInputMethodShowsItsCandidatesAndTheBoxDrawsWhatItComposes) {
    useFont();
    auto& box = scene->add<EditBox>(resources, EditBoxOptions{.size = {200, 40}});
    box.setPosition(100, 1000);
    const auto shows = [&box](std::string_view text) {
        return box.findDescendant([text](const Node& node) {
            const auto* label = dynamic_cast<const Label*>(&node);
            return label != nullptr && label->text() == text;
        }) != nullptr;
    };
    SDL_Event composing{.edit = {.type = SDL_TEXTEDITING}};
    std::strcpy(composing.edit.text, "ni");

    // Each stage waits for the window to follow the one before.
    std::vector<std::string> stages;
    // The count of stages lets each be entered once and in turn. The second needs "ni" on a label
    // while the box's own text is still empty, which tells drawing a composition from entering it.
    runUntil({mouse(SDL_MOUSEBUTTONDOWN, 150, 68), mouse(SDL_MOUSEBUTTONUP, 150, 68)}, [&] {
        if (stages.empty() && box.isEditing() && SDL_IsTextInputActive()) {
            stages.emplace_back("entering");
            SDL_PushEvent(&composing);
        } else if (stages.size() == 1 && shows("ni") && box.text().empty()) {
            stages.emplace_back("composing");
            director.input().finishTextEntry();
        } else if (stages.size() == 2 && !SDL_IsTextInputActive()) {
            stages.emplace_back("done");
        }
        return stages.size() == 3;
    });
    EXPECT_THAT(stages, ElementsAre("entering", "composing", "done"));
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_IME_SHOW_UI), "1");
}

TEST_F(WindowTest, OnlyANewSceneTakesTheWindowsWidthAndOnlyWhileItRuns) {
    EXPECT_EQ(director.visibleSize().width, 768);
    director.pushScene(std::make_shared<Scene>(director));
    step();
    // The width stops at 852, though 584 pixels at half size would make 1168.
    EXPECT_EQ(director.visibleSize().width, 852);
    director.popScene();
    step();
    EXPECT_EQ(director.visibleSize().width, 768);
}

TEST_F(WindowTest, AFrameIsShownOnlyWhenTheSceneChangedOrTheWindowNeedsIt) {
    const std::vector<std::pair<const char*, std::function<void(ProgressIndicator&)>>> stillCases{
        {"nothing", [](ProgressIndicator&) {}},
        {"the same place again", [](ProgressIndicator& bar) { bar.setPosition(bar.position()); }},
        {"a delay that runs", [](ProgressIndicator& bar) { bar.runAction(act::forever(act::delay(1))); }},
        {"a timer that changes nothing", [](ProgressIndicator& bar) { bar.everyStep([] {}); }},
    };
    const std::vector<std::pair<const char*, std::function<void(ProgressIndicator&)>>> movingCases{
        {"a move",
         [](ProgressIndicator& bar) {
             bar.runAction(act::moveBy(1, {10, 0}));
         }},
        {"a fade", [](ProgressIndicator& bar) { bar.runAction(act::fadeTo(1, 100)); }},
        {"a child's fade", [](ProgressIndicator& bar) { bar.add().runAction(act::fadeTo(1, 100)); }},
        {"a new picture", [](ProgressIndicator& bar) { bar.setPicture("other.png"); }},
        {"a share shown", [](ProgressIndicator& bar) { bar.setPercent(50); }},
        {"a hidden child removed",
         [](ProgressIndicator& bar) { bar.childByName("hidden")->removeFromParent(); }},
    };
    picture("bar.png", Image(8, 8, {255, 0, 0, 255}));
    picture("other.png", Image(8, 8, {0, 0, 255, 255}));
    for (const auto& [cases, shown] : {std::pair(&stillCases, false), std::pair(&movingCases, true)}) {
        for (const auto& [what, change] : *cases) {
            SCOPED_TRACE(what);
            auto& bar = scene->add<ProgressIndicator>(resources, "bar.png");
            // Hidden, yet its removal in the last of the moving cases counts as a change.
            bar.add().setName("hidden").setVisible(false);
            step();
            // Showing the new bar uses up the changes of adding it and of removing the one before,
            // so the next answer depends on the case alone.
            EXPECT_TRUE(window.presentIfChanged());
            change(bar);
            step(2); // The first step starts what the change began.
            EXPECT_EQ(window.presentIfChanged(), shown);
            bar.removeFromParent();
            step();
        }
    }

    director.replaceScene(std::make_shared<Scene>(director));
    step();
    EXPECT_TRUE(window.presentIfChanged()) << "a new scene";
    EXPECT_FALSE(window.presentIfChanged());
    const std::int64_t before = window.framesPresented();
    // The scene is unchanged here; the exposed window alone calls for one more frame.
    run({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}}});
    EXPECT_EQ(window.framesPresented(), before + 1) << "a window drawn over";
}

TEST_F(WindowTest, PicturesDecodedAheadAreUploadedInTurnAndStillCountUntilDrawn) {
    resources.setDecodesAhead(true);
    for (const std::string name : {"gone.png", "first.png", "second.png"}) {
        picture(name, Image(4, 4));
        resources.loadAsync(name, note(name));
    }
    while (seen.size() < 3) {
        step();
        std::this_thread::yield();
    }
    const std::shared_ptr<Texture> first = resources.picture("first.png").texture;
    const std::shared_ptr<Texture> second = resources.picture("second.png").texture;
    // It was asked for before the other two, so the upload below shows that a released picture
    // does not hold up the turn.
    resources.release("gone.png");

    window.present(); // Uploads the first; the one that was let go of is passed over.
    EXPECT_TRUE(first->isUploaded());
    EXPECT_FALSE(second->isUploaded());
    scene->add<Sprite>(resources, "first.png");
    EXPECT_TRUE(first->awaitsDrawing());
    window.present(); // Draws the first and uploads the second.
    EXPECT_FALSE(first->awaitsDrawing());
    EXPECT_TRUE(second->isUploaded());
    EXPECT_TRUE(second->awaitsDrawing());
    EXPECT_EQ(resources.nextToUploadAhead(), nullptr);
}

} // namespace
} // namespace quillomo
