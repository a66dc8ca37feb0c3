/*
 * Plays the game through its screens, one glance at a time: glance() does one thing through act()
 * and then lets the game run for a moment. act() puts a shown guide first, then a group that can
 * be steered, then whatever window or scene goOn() finds. Each glance judges the screen anew, so a
 * step that cannot go on just returns and leaves the rest to the next one. What must outlast a
 * restart, such as the starts of each level, is kept in this object.
 */
#include "support/GuideFollower.h"

#include "app/data/SaveViews.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/SoundManage.h"
#include "app/modules/Stamina.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/hud/StageBox.h"
#include "app/scenes/map/GameHallScene.h"
#include "app/scenes/map/LevelButton.h"
#include "app/scenes/map/LevelPath.h"
#include "app/scenes/play/GameScene.h"
#include "app/scenes/prelevel/ReadyWindow.h"
#include "app/scenes/tasks/TaskPopups.h"
#include "support/Judgement.h"
#include "support/PetSaves.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <utility>

namespace quillomo {
namespace {

/// How often the player looks at the screen.
constexpr int GLANCE_STEPS = 12;
constexpr Vec2 SWIPE_RIGHT{150, 0};
constexpr Vec2 SWIPE_DOWN{0, -150};
/// Outside every window.
constexpr Vec2 ANYWHERE{300, 30};
constexpr int ALL_STARS = 3;
constexpr double BREAK_SECONDS = 5 * 3600;
/// A level's button further than this from the middle of the screen is dragged towards it.
constexpr float WITHIN_REACH = 300;
/// The first level that is free for the pet's skill to be explained in.
constexpr int PET_SKILL_LEVEL = 11;

Node* findCue(const AppHarness& app) {
    return app.find([](const Node& node) { return node.name().starts_with("guide"); });
}

} // namespace

void GuideFollower::skipToLevelOf(int id) {
    GuideLayer& guide = app_.services().guide;
    const int level = id == guideId::PET_SKILL ? PET_SKILL_LEVEL : guide.getTableCheckPoint(id).value();
    app_.reachLevel(level);
    // Guides of earlier levels are finished so that they do not come up on the way; the wanted one
    // and those of its own level are left alone.
    for (const GuideRow& row : guide.getGuideTable()) {
        if (row.checkpoint < level && row.id != id)
            guide.FinishGuideForId(row.id);
    }
    if (id == guideId::PET_SKILL)
        fightWithPet(app_, 1);
    app_.show<GameHallScene>();
}

void GuideFollower::playUntil(const std::function<bool()>& condition, double limit) {
    // The condition is asked before the first glance, so nothing is touched when it already holds.
    for (int glances = 0; !condition(); glance()) {
        if (++glances * GLANCE_STEPS > limit * STEPS_PER_SECOND) {
            const GuideLayer& guide = app_.services().guide;
            throw HarnessError(fmt::format("stuck at level {} with guide {}, before: {}",
                                           guide.getCheckPoint(), guide.getGuideID(),
                                           fmt::join(app_.texts(), " | ")));
        }
    }
}

void GuideFollower::glance() {
    act();
    app_.step(GLANCE_STEPS);
}

void GuideFollower::takeBreak(double seconds) {
    ++breaksTaken_;
    // Must come before the restart, since the sound service is asked only for the ids of the
    // current run.
    earlierSoundsWithoutRow_ = soundsWithoutRow();
    app_.options.title = true;
    app_.restart([&] { app_.clock.advance(seconds); });
}

std::set<int> GuideFollower::soundsWithoutRow() const {
    std::set<int> all = earlierSoundsWithoutRow_;
    const std::set<int>& thisRun = app_.services().sound.idsWithoutRow();
    all.insert(thisRun.begin(), thisRun.end());
    return all;
}

int GuideFollower::gamesStarted() const {
    int games = 0;
    for (const auto& [level, starts] : starts_)
        games += starts;
    return games;
}

void GuideFollower::playUntilGuide(int id, double limit) {
    playUntil([this, id] { return shownGuide() == id; }, limit);
}

// An open guide whose cue is not on the screen yet counts as not shown.
int GuideFollower::shownGuide() const {
    const GuideLayer& guide = app_.services().guide;
    return guide.getIsOpenGUide() && findCue(app_) != nullptr ? guide.firedRow().id : guideId::NONE;
}

// While a guide is open without a cue nothing is touched, and the next glance looks again.
void GuideFollower::act() {
    if (shownGuide() != guideId::NONE)
        followGuide();
    else if (app_.services().guide.getIsOpenGUide())
        return;
    else if (driver_.canSteer())
        placeGroup();
    else
        goOn();
}

void GuideFollower::followGuide() {
    // A guide seen in several glances running is noted once, but again when it returns after
    // another: 3, 3, 5, 3 becomes 3, 5, 3.
    if (followed_.empty() || followed_.back() != shownGuide())
        followed_.push_back(shownGuide());
    const Node& cue = *findCue(app_);
    const Vec2 at = cue.worldPosition();
    if (cue.name() == "guideSwipe-right")
        app_.drag(at, at + SWIPE_RIGHT);
    else if (cue.name() == "guideSwipe-down")
        app_.drag(at, at + SWIPE_DOWN);
    else
        app_.tap(cue.name() == "guideHand" ? at : ANYWHERE);
}

void GuideFollower::placeGroup() {
    const PlayContext& play = driver_.play();
    const ElementCounts& wanted = play.rules.targets().toRemove();
    // front() needs at least one possible move; given one, bestMoves() does not come back empty.
    const Move move = bestMoves(possibleMoves(driver_.group(), play.field), play.field, wanted, 1).front();
    driver_.place(move.column, move.turns);
}

void GuideFollower::goOn() {
    if (app_.find<TemplateView>()) {
        // Claims the reward of a TaskSucView, cancels a SkipView and acknowledges any other view.
        const char* answer = app_.find<TaskSucView>() ? "领取" : app_.find<SkipView>() ? "取消" : "知道了";
        app_.tapText(answer);
    } else if (app_.find<ReadyWindow>()) {
        startLevel();
    } else if (app_.find<Popup>()) {
        app_.pressBack();
    } else if (app_.find<StageBox>()) {
        app_.tap(ANYWHERE);
    } else if (auto* map = app_.find<MapScene>()) {
        chooseLevel(*map);
    } else {
        for (const char* way : {"title_playBtn.png", "skip.png", "win_btn2.png", "com_returnBtn.png"}) {
            if (app_.hasPicture(way))
                return app_.tapPicture(way);
        }
    }
}

void GuideFollower::startLevel() {
    // A guide may be about to point at something here.
    app_.wait(0.5);
    // The game has run on during the wait, so both are checked again before anything is tapped.
    if (app_.services().guide.getIsOpenGUide() || !app_.find<ReadyWindow>())
        return;
    if (app_.services().stamina.canPayForLevel()) {
        app_.tapPicture("ready_startBtn.png");
        ++starts_[app_.services().guide.getCheckPoint()];
    } else {
        takeBreak(BREAK_SECONDS);
    }
}

void GuideFollower::chooseLevel(MapScene& map) {
    // Once the last level is passed no ordinary level is chosen any more, even if the extreme
    // button is not there yet.
    if (const SectionSave levels(app_.dao()); levels.isPassed(levels.levelCount())) {
        if (const Node* extreme = app_.findPicture("main_limitMode_open.png"))
            app_.tap(*extreme);
        return;
    }
    const LevelButton* button = map.path().button(nextLevel());
    if (!map.path().isComplete() || button == nullptr)
        return;
    const Vec2 middle = map.size().centre();
    // With the button 400 above the middle the drag goes 150 down, and later glances repeat it
    // until the button is less than 300 away.
    const float away = button->worldPosition().y - middle.y;
    if (std::abs(away) < WITHIN_REACH || nextLevel() <= 3)
        app_.tap(*button);
    else
        app_.drag(middle, middle - Vec2(0, std::copysign(WITHIN_REACH / 2, away)), 30);
}

// Gives the top level until that is passed. If it is passed and there is still no higher one, an
// old level is replayed for its stars.
int GuideFollower::nextLevel() const {
    const SectionSave levels(app_.dao());
    const int top = levels.getTopLevel();
    if (!levels.isPassed(top))
        return top;
    // A level that gave no more stars makes way for the others.
    const auto reluctance = [&](int level) {
        const auto starts = starts_.find(level);
        // Pairs compare their first part first, and false comes before true, so levels with all
        // stars come last. Then stars and starts are added: 2 stars and no start (2) go before 1
        // star and two starts (3).
        return std::pair(levels.at(level) == ALL_STARS,
                         levels.at(level) + (starts == starts_.end() ? 0 : starts->second));
    };
    // Goes from the top down and replaces only by a smaller value, so among equals the highest
    // level is taken.
    int best = top;
    for (int level = top - 1; level > 0; --level) {
        if (reluctance(level) < reluctance(best))
            best = level;
    }
    return best;
}

} // namespace quillomo
