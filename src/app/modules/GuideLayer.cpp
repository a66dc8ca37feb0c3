/*
 * Decides on a timer when the current tutorial step may appear, and hands it to the presenter.
 * `setGuideID` sets the guide, its owner and target; `CheckGuideIsShow` then finds the row with
 * that id and step, and `dispatch` picks the function for its kind. A false result leaves the step
 * as it is, so the next tick tries again. While `isInGuideIng_` is set no row fires; `goOnTo` or
 * finishing a guide clears it. Finished guides are remembered in the save.
 */
#include "app/modules/GuideLayer.h"

#include "app/data/DAO.h"
#include "app/data/ItemId.h"
#include "app/modules/LevelSession.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/modules/TableLoader.h"
#include "platform/scene/Director.h"
#include "platform/scene/InputDispatcher.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <map>
#include <utility>

namespace quillomo {
namespace {

constexpr double TICK_SECONDS = 1.0 / 30;
constexpr float SCREEN_TOP = config::CONFIG_SCREEN_HEIGHT;
constexpr float DEAD_LINE = 816;
/// A group counts as so much lower than its lowest ball.
constexpr float GROUP_MARGIN = 20;

std::string saveKeyOf(int id) {
    return "id_" + std::to_string(id);
}

std::optional<SingleScreen> screenOf(int id) {
    static const std::map<int, SingleScreen> screens{
        {guideId::PET_GIFT, SingleScreen::PetGift},
        {guideId::EXTREME_KEY, SingleScreen::ExtremeKey},
        {guideId::TARGET_SCORE, SingleScreen::TargetScore},
        {guideId::FIRST_TARGET, SingleScreen::TargetScore},
        {guideId::PET_SKILL, SingleScreen::PetSkill},
        {guideId::EXTREME_UNLOCK, SingleScreen::ExtremeUnlock},
    };
    // An id that is not listed gives no screen, and `dispatchSingle` then lets its step pass
    // without showing anything.
    return screens.contains(id) ? std::optional(screens.at(id)) : std::nullopt;
}

} // namespace

std::optional<int> itemOfGuide(int id) {
    static const std::map<int, int> items{
        {guideId::SAME_COLOR_BOMB, ItemId::SAME_COLOR_BOMB},
        {guideId::ADSORPTION, ItemId::ADSORPTION},
        {guideId::RANGE_BOMB, ItemId::RANGE_BOMB},
        {guideId::HUMMINGBIRD, ItemId::HUMMINGBIRD},
        {guideId::RAINBOW, ItemId::RAINBOW},
    };
    return items.contains(id) ? std::optional(items.at(id)) : std::nullopt;
}

Vec2 GuideTarget::centre() const {
    // The bounds are read at the time of the call, so a control that has moved since the guide was
    // set is still met.
    return control ? control->worldBounds().centre() : position;
}

void GuideLayer::init() {
    tbGuide_ = services_.tables.get<GuideTables>().rows;
    // Call this once, as a second call would start a second timer.
    services_.director.every(TICK_SECONDS, [this] { CheckGuideIsShow(); });
}

void GuideLayer::CheckGuideIsShow() {
    for (const GuideRow& row : tbGuide_) {
        // Tested again for each row: a step that was shown ends the loop, while one that passed
        // without raising the flag lets a later row match the advanced step in the same tick.
        if (isInGuideIng_ || !cutScene_)
            return;
        if (row.id != cutGuideId_ || row.cutStep != cutStep_ || cutStep_ > row.countStep ||
            isFinished(row.id))
            continue;
        firedRow_ = row;
        if (!dispatch(row.kind))
            return;
        // The step advances only after the dispatch, which still reads the old one. With a
        // `countStep` of 3 the steps go 1, 2, 3 and back to 1, ready for the next guide.
        cutStep_ = cutStep_ == row.countStep ? 1 : cutStep_ + 1;
    }
}

bool GuideLayer::dispatch(GuideKind kind) {
    switch (kind) {
    case GuideKind::Single:
        return dispatchSingle();
    case GuideKind::Spotlight:
        return dispatchSpotlight();
    case GuideKind::Operation:
        return dispatchLesson();
    case GuideKind::Explainer:
        return dispatchExplainer();
    case GuideKind::Unknown:
        break;
    }
    // A row of unknown kind counts as done, so it does not hold up the steps after it.
    return true;
}

bool GuideLayer::dispatchSingle() {
    if (cutGuideId_ == guideId::BOMB_PANEL) {
        // The touch layer stays under the panel here, and the running flag is not raised, unlike
        // for the screens below.
        if (!waitForGroup({.height = SCREEN_TOP, .hurries = false, .keepsLayer = true}))
            return false;
        TeShuPaoPao(stage(), BubblePanelUse::Tutorial);
        return true;
    }
    if (cutGuideId_ == guideId::FIRST_TARGET && cutBallNum_ != FIRST_TARGET_GROUP)
        return false;
    const std::optional<SingleScreen> screen = screenOf(cutGuideId_);
    if (!screen)
        return true;
    if (screen == SingleScreen::TargetScore && !waitForGroup({.height = SCREEN_TOP, .hurries = false}))
        return false;
    // The flag goes up before the presenter is called, here and in the other dispatch functions.
    // Raised afterwards, it would overwrite a change made during that call.
    isInGuideIng_ = true;
    presenter_.showScreen(stage(), *screen);
    return true;
}

bool GuideLayer::dispatchSpotlight() {
    // Only guides of an item wait for the falling group; other spotlights appear at once.
    if (itemOfGuide(cutGuideId_) && !waitForGroup({.height = SCREEN_TOP, .hurries = true}))
        return false;
    isInGuideIng_ = true;
    presenter_.showSpotlight(stage());
    return true;
}

bool GuideLayer::dispatchLesson() {
    Lesson lesson = Lesson::SwipeDown;
    bool hurries = true;
    // Step 1 teaches the swipe to the right, step 2 of `TURN` and step 4 the tap, and the
    // remaining cases keep the swipe down set above.
    if (cutStep_ == 1) {
        lesson = Lesson::SwipeRight;
    } else if (cutStep_ == 2 || cutStep_ == 3 || cutStep_ == 5 || cutGuideId_ == guideId::FIRE_BOMB) {
        // Steps 2, 3 and 5 let the group fall at its own speed, unless the guide is `FIRE_BOMB`.
        hurries = cutGuideId_ == guideId::FIRE_BOMB;
        if (cutStep_ == 2 && cutGuideId_ == guideId::TURN)
            lesson = Lesson::Tap;
    } else if (cutStep_ == 4 && cutBallNum_ == 2) {
        lesson = Lesson::Tap;
    } else {
        // Reached in step 4 when the group does not have two balls, and in steps past 5. Nothing
        // is shown and the step stays, so a later group can still match.
        return false;
    }
    if (!waitForGroup({.height = DEAD_LINE, .hurries = hurries}))
        return false;
    isInGuideIng_ = true;
    presenter_.showLesson(stage(), lesson);
    return true;
}

bool GuideLayer::dispatchExplainer() {
    // The first match is explained at once, without waiting for a group.
    if (cutGuideId_ != guideId::FIRST_MATCH && !waitForGroup({.height = SCREEN_TOP, .hurries = true}))
        return false;
    isInGuideIng_ = true;
    presenter_.showExplainer(stage());
    return true;
}

bool GuideLayer::waitForGroup(const Wait& wait) {
    // The layer would cover the pause panel, behind which the group never comes.
    if (presenter_.isPaused(*cutScene_))
        return false;
    // This runs on each tick of the wait, so an existing layer means that the hurrying and the
    // cancelled touch have already been seen to.
    if (!noTouch_) {
        if (wait.hurries)
            quickDown();
        noTouch_ = createNoTouchLayer();
    }
    // Heights grow upwards, so the wait ends when the group has sunk to the given height.
    if (getFallBottomPos() > wait.height)
        return false;
    if (!wait.keepsLayer) {
        resumeDown();
        noTouch_.remove();
    }
    return true;
}

Node& GuideLayer::stage() const {
    return presenter_.stageOf(*cutScene_);
}

float GuideLayer::getFallBottomPos() const {
    // A lowest ball at 830 gives 810, which meets `DEAD_LINE`; one at 840 gives 820 and still
    // waits. A missing group counts as being at the top edge, so a wait for `SCREEN_TOP` ends at
    // once.
    return presenter_.groupBottom(*cutScene_).value_or(SCREEN_TOP) - GROUP_MARGIN;
}

NodeRef<> GuideLayer::createNoTouchLayer() {
    // `stage` dereferences the scene, so this test must come first; the caller then gets an empty
    // reference.
    if (!cutScene_)
        return {};
    cutIsOpenGUide_ = true;
    // A finger that is already down must not go on steering behind the layer.
    services_.director.input().cancelTouch();
    return stage().addAt(GUIDE_DEPTH).setTouchHandler([](const Touch& /*touch*/) { return true; });
}

void GuideLayer::setGuideID(Node& owner, int id, std::optional<GuideTarget> target) {
    // The bird guide counts from 1, wherever the chain before it stopped.
    if (id == guideId::BIRD)
        cutStep_ = 1;
    if (id == guideId::START_BUTTON && getCheckPoint() <= 1)
        Finger.remove();
    // With NONE the owner still changes, but the guide stays current. A call without a target
    // likewise keeps the former target.
    if (id != guideId::NONE)
        cutGuideId_ = id;
    cutScene_ = owner;
    if (target)
        cutShowObj_ = std::move(*target);
    playMusic(id);
}

void GuideLayer::goOnTo(Node& owner, int id, std::optional<GuideTarget> target) {
    SetIsInGuideIng(false);
    setGuideID(owner, id, std::move(target));
}

void GuideLayer::playMusic(int id) {
    // Stopping comes before the tests, so a guide that is silent still ends the voice of the one
    // before it.
    stopSound();
    const GuideRow* row = rowOf(id);
    const bool isSilent = isFinished(id) || (id == guideId::START_BUTTON && getCheckPoint() <= 1);
    if (row != nullptr && row->music != 0 && !isSilent)
        cutPayMusicID_ = services_.sound.play(row->music);
}

void GuideLayer::stopSound() const {
    services_.sound.stop(cutPayMusicID_);
}

void GuideLayer::setCheckPoint(int level) {
    // The raised flag keeps guides from firing between the tap on a level and the screen that sets
    // the next one.
    isInGuideIng_ = true;
    // The first guides lead from the map through the start button into level 1, so tapping that
    // level must not reset them. A tap on level 2 ends them.
    const bool leadsIntoLevelOne =
        cutGuideId_ == guideId::FIRST_LEVEL || cutGuideId_ == guideId::START_BUTTON;
    if (level != 1 || !leadsIntoLevelOne) {
        cutGuideId_ = guideId::NONE;
        endGuide();
    }
    services_.level.storeCheckPoint(level);
}

int GuideLayer::getCheckPoint() const {
    return services_.level.getCheckPoint();
}

void GuideLayer::SetIsInGuideIng(bool inGuide) {
    isInGuideIng_ = inGuide;
    if (!inGuide)
        stopSound();
}

void GuideLayer::FinishGuideForId(int id) {
    services_.dao.RSET(saveKeyOf(id), true);
    SetIsInGuideIng(false);
}

void GuideLayer::finishGuides(std::initializer_list<int> ids) {
    // The transaction lasts until the end of the scope and so needs a name; a temporary would be
    // gone before the first write.
    const SaveTransaction together(services_.dao);
    for (const int id : ids)
        FinishGuideForId(id);
}

bool GuideLayer::isFinished(int id) const {
    return services_.dao.RGET(saveKeyOf(id), false);
}

const GuideRow* GuideLayer::rowOf(int id) const {
    // Several rows may share an id, one for each step; the first supplies the music and the
    // checkpoint. The pointer is valid only as long as `tbGuide_` is not replaced.
    const auto found = std::ranges::find(tbGuide_, id, &GuideRow::id);
    return found == tbGuide_.end() ? nullptr : &*found;
}

std::optional<int> GuideLayer::getTableCheckPoint(int id) const {
    const GuideRow* row = rowOf(id);
    return row != nullptr ? std::optional(row->checkpoint) : std::nullopt;
}

void GuideLayer::TeShuPaoPao(Node& playScene, BubblePanelUse use) {
    bubblePanel_ = presenter_.showBubblePanel(playScene, use);
}

void GuideLayer::removeTeshuPaoPao() {
    // Without a panel the call must do nothing, or `endGuide` would end a guide that has no panel.
    if (!bubblePanel_)
        return;
    endGuide();
    bubblePanel_.remove();
}

} // namespace quillomo
