/*
 * Runs a GuideLayer against a presenter that only takes notes. A test attaches a guide to an owner
 * node with setGuideID, calls tick for one check, and compares what was shown. Between the two a
 * lesson may wait: a layer is then added to the owner and the falling group is hurried until it is
 * low enough.
 */
#include "app/modules/GuideLayer.h"

#include "support/TestApp.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace quillomo {
namespace {

using namespace guideId;
using Shown = std::vector<std::string>;

/// Notes what it is asked to show, and has the group at whatever height the test says.
struct RecordingPresenter : GuidePresenter {
    // While empty, no group is reported, and a lesson that needs one keeps waiting.
    std::optional<float> bottom;
    Shown shown;

    std::optional<float> groupBottom(Node& /*owner*/) const override { return bottom; }
    bool isPaused(Node& /*owner*/) const override { return false; }
    void showSpotlight(Node& /*owner*/) override { shown.emplace_back("spotlight"); }
    void showLesson(Node& /*owner*/, Lesson lesson) override {
        shown.emplace_back(lesson == Lesson::SwipeRight ? "right" : lesson == Lesson::Tap ? "tap" : "down");
    }
    void showExplainer(Node& /*owner*/) override { shown.emplace_back("explainer"); }
    void showScreen(Node& /*owner*/, SingleScreen /*screen*/) override { shown.emplace_back("screen"); }
    // Returns a real new node because the caller needs a reference; this call is not noted in
    // shown.
    Node& showBubblePanel(Node& playScene, BubblePanelUse /*use*/) override { return playScene.add(); }
};

/// A controller of its own, beside the game's.
struct Controller {
    explicit Controller(const std::string& tables = {}) : app({.tutorial = true, .tables = tables}) {
        guide.init();
    }

    // Takes the notes out as it returns them, so a result holds what this one check has shown.
    Shown tick() {
        guide.CheckGuideIsShow();
        return std::exchange(presenter.shown, {});
    }

    TestApp app;
    RecordingPresenter presenter;
    // Declared last because it is built from the two members above and must be destroyed before
    // them.
    GuideLayer guide{app.services(), presenter};
};

TEST(GuideLayer, ALessonWaitsBehindANoTouchLayerUntilTheHurriedGroupIsAtTheLine) {
    Controller test;
    Node& owner = test.app.scene().add();
    test.guide.setGuideID(owner, SHIFT);

    // One unit above the line still waits; 836 is the first height here that lets the lesson
    // start.
    test.presenter.bottom = 837;
    EXPECT_EQ(test.tick(), Shown{});
    EXPECT_EQ(test.tick(), Shown{});
    // Two checks have run, yet there is one layer: waiting must not add another at each tick.
    EXPECT_EQ(owner.children().size(), 1U);
    EXPECT_TRUE(test.guide.isQuickDown());
    EXPECT_TRUE(test.guide.getIsOpenGUide());

    test.presenter.bottom = 836;
    EXPECT_EQ(test.tick(), Shown{"right"});
    EXPECT_TRUE(owner.children().empty());
    EXPECT_FALSE(test.guide.isQuickDown());

    test.guide.setGuideID(owner, TURN);
    EXPECT_EQ(test.tick(), Shown{}) << "the first lesson is still being shown";
    // A shown lesson blocks the next until this flag is cleared; the waiting TURN then appears
    // without being set again.
    test.guide.SetIsInGuideIng(false);
    EXPECT_EQ(test.tick(), Shown{"tap"});
}

TEST(GuideLayer, AWaitEndsWithItsOwnerAndTheNextStartsAfresh) {
    Controller test;
    Node& first = test.app.scene().add();
    test.guide.setGuideID(first, SHIFT);
    EXPECT_EQ(test.tick(), Shown{});

    first.removeFromParent();
    test.app.step(4);
    EXPECT_FALSE(test.guide.isQuickDown());

    Node& second = test.app.scene().add();
    // No id is given here, and the new owner still gets a waiting layer of its own.
    test.guide.setGuideID(second);
    EXPECT_EQ(test.tick(), Shown{});
    EXPECT_EQ(second.children().size(), 1U);
}

TEST(GuideLayer, ARowFiresOnlyAtItsStepAndOnlyWhileUnfinished) {
    // Each patch is laid over the ICE row of the guide table. The empty patch leaves the row as it
    // is, so the first two cases differ in finished alone; the others change the step or the type
    // so that the row no longer matches.
    const struct {
        nlohmann::json patch;
        bool finished;
        Shown shown;
    } cases[]{
        {nlohmann::json::object(), false, {"explainer"}}, {nlohmann::json::object(), true, {}},
        {{{"cutStep", 2}, {"countStep", 2}}, false, {}},  {{{"countStep", 0}}, false, {}},
        {{{"guidetType", "other"}}, false, {}},
    };
    for (const auto& [patch, finished, shown] : cases) {
        SCOPED_TRACE(patch.dump());
        Controller test(nlohmann::json{{"GuideTable", {{std::to_string(ICE), patch}}}}.dump());
        if (finished)
            test.guide.FinishGuideForId(ICE);
        test.guide.setGuideID(test.app.scene(), ICE);
        EXPECT_EQ(test.tick(), shown);
        // The music plays once in each unfinished case, even where nothing is shown; a finished
        // guide stays silent.
        EXPECT_EQ(test.app.timesPlayed(test.guide.rowOf(ICE)->music), finished ? 0 : 1);
    }
}

} // namespace
} // namespace quillomo
