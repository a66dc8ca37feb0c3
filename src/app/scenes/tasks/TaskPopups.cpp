/*
 * Builds the main line's pop-ups on a common frame and links them into a chain. Claiming in
 * TaskSucView pays the task, and its closing leads to the next finished task, to the announcement
 * of a new one, or back to the hub. The hub waits for resumeAfterTaskView(), so a path that ends
 * the chain has to call it. SkipView stands apart: it asks, and leaves the skipping to its
 * callback.
 */
#include "app/scenes/tasks/TaskPopups.h"

#include "app/modules/Hub.h"
#include "app/modules/Services.h"
#include "app/modules/tasks/TaskManageEx.h"
#include "app/scenes/tasks/TaskDestinations.h"
#include "app/scenes/tasks/TaskViews.h"
#include "app/ui/UIUtils.h"
#include "base/CallIfSet.h"

#include <utility>

namespace quillomo {
namespace {

constexpr Size PANEL_SIZE{550, 450};
constexpr int POPUP_DIM_ALPHA = 120;
constexpr int NEW_TASK_DEPTH = 100;
constexpr double GROW_SECONDS = 0.2;

constexpr float TITLE_DROP = 34;
constexpr float TITLE_ROOM = 440;
constexpr float TITLE_SIZE = 32;
constexpr Color TITLE_COLOR = Color::hex(0xffe45c);
constexpr Color TITLE_LINE = Color::hex(0x7a0f24);

constexpr float BOX_WIDTH = 420;
constexpr float BOX_BOTTOM = 150;
constexpr float TALL_BOX = 180;
constexpr float LOW_BOX = 150;
constexpr float TILE_MARGINS = 34;
constexpr float RAYS_REACH = 1.2F;
constexpr Vec2 CAPTION_FROM_TOP_LEFT{62, -32};

constexpr float BUTTON_HEIGHT = 92;
constexpr float BUTTON_PITCH = 112;

std::string quoted(const MainTaskRow& task) {
    return "“" + task.data + "”";
}

} // namespace

// The standard opening motion is off because the reward and new-task pop-ups grow in by
// themselves. Long titles are shrunk to 440 wide.
TemplateView::TemplateView(Services& services, const std::string& title, bool backKey)
    : Popup(services, {.size = PANEL_SIZE,
                       .motion = PopupMotion::None,
                       .dimAlpha = POPUP_DIM_ALPHA,
                       .closeButton = false,
                       .backKey = backKey}) {
    creSprite(services, frame(), "task_di.png", frame().belowTop(TITLE_DROP + 16));
    TextStyle style = outlinedText(TITLE_SIZE, TITLE_LINE);
    style.color = TITLE_COLOR;
    shrinkToWidth(creLabel(services, frame(), title, frame().belowTop(TITLE_DROP), style), TITLE_ROOM);
}

void TemplateView::growIn() const {
    frame().setScale(0).runAction(act::scaleTo(GROW_SECONDS, 1));
}

// The box stands 150 above the frame's bottom. A height of 180 puts its centre at 240, the rays in
// a square of 216 that reaches past the box, and the prize tile at 180 - 34 = 146.
void TemplateView::addRewardBox(const Prize& prize, float height) const {
    Sprite& box = frame().addInset({BOX_WIDTH, height}, frame().aboveBottom(BOX_BOTTOM + height / 2));
    Sprite& rays = creSprite(services(), box, "task_rays.png", box.size().centre());
    fitInto(rays, {height * RAYS_REACH, height * RAYS_REACH}).runAction(act::forever(act::rotateBy(12, 360)));
    creLabel(services(), box, "奖励:", box.size().at(0, 1) + CAPTION_FROM_TOP_LEFT, inkText(30));
    addPrizeTile(services(), box, prize, box.size().centre(), height - TILE_MARGINS);
}

// The side is multiplied by 112, so two buttons of width 196 leave a gap of 28 between them. The
// left one is orange; a single or right one is green.
Button& TemplateView::addButton(const std::string& caption, int side, Callback onClick) const {
    return creTextButton(services(), frame(), caption,
                         frame().aboveBottom(BUTTON_HEIGHT, static_cast<float>(side) * BUTTON_PITCH),
                         std::move(onClick), side < 0 ? ButtonColor::Orange : ButtonColor::Green,
                         {.size = Size{196, 84}});
}

bool TaskSucView::show(Services& services, Node& scene, int depth, Callback onClaimed) {
    // The node's name keeps a second pop-up off the same scene. In that case the new callback is
    // dropped and the one already shown keeps its own.
    if (scene.childByName(NAME) != nullptr)
        return true;
    if (!services.tasks.isCurrentDone())
        return false;
    // The current task is dereferenced without a check, relying on isCurrentDone() having answered
    // true.
    scene.addAt<TaskSucView>(depth, services, *services.tasks.getCutZxTask(), std::move(onClaimed))
        .setName(NAME);
    return true;
}

TaskSucView::TaskSucView(Services& services, const MainTaskRow& task, Callback onClaimed)
    : TemplateView(services, quoted(task) + "任务完成！"), task_(task), onClaimed_(std::move(onClaimed)),
      claimButton_(addButton("领取", 0, [this] { claim(); })) {
    addRewardBox(task.prize, TALL_BOX);
    growIn();
}

void TaskSucView::claim() {
    // Disabled before anything is paid, so a second tap during the shrinking cannot claim again.
    claimButton_.setEnabled(false);
    // A pop-up that waited under a pushed scene may find its task paid by another.
    if (!services().tasks.claim(task_, [this] { showReward(services(), task_.prize.rewards); })) {
        // Nothing was paid, so the callback, the shrinking and the step to the next task are all
        // skipped, and the hub is resumed here.
        removeFromParent();
        services().hub.resumeAfterTaskView();
        return;
    }
    callIfSet(onClaimed_);
    // Stops a growth that may still be running, which would otherwise work against the shrinking.
    // close() comes last in the sequence, so the next pop-up waits for the shrinking to end.
    frame().stopAllActions();
    frame().runAction(act::sequence({act::scaleTo(GROW_SECONDS, 0), act::call([this] { close(); })}));
}

// Finished tasks come first, so several in a row are paid one after another. Just when none is
// left is the next task announced, and with no task at all the hub resumes.
void TaskSucView::onClosed() {
    TaskManageEx& tasks = services().tasks;
    Scene& scene = runningScene(services());
    if (tasks.checkTaskSuceess())
        show(services(), scene, Navigation::TASK_POPUP_DEPTH);
    else if (const MainTaskRow* next = tasks.getCutZxTask())
        scene.addAt<NewTaskView>(NEW_TASK_DEPTH, services(), *next);
    else
        services().hub.resumeAfterTaskView();
}

NewTaskView::NewTaskView(Services& services, const MainTaskRow& task)
    : TemplateView(services, "新任务！" + quoted(task)) {
    shrinkToWidth(creLabel(services, frame(), "目标：" + task.data,
                           frame().aboveBottom(BOX_BOTTOM + LOW_BOX + 32), inkText(28)),
                  BOX_WIDTH);
    addRewardBox(task.prize, LOW_BOX);
    addButton("知道了", -1, [this, &services] {
        close();
        services.hub.resumeAfterTaskView();
    });
    // Looks up the current task at the tap instead of keeping the row. No board is passed, so the
    // destination has no board callbacks to run.
    addButton("前往", 1, [&services] {
        if (const MainTaskRow* current = services.tasks.getCutZxTask())
            goToWhichPlace(services, current->type);
    });
    growIn();
}

SkipView::SkipView(Services& services, Callback onConfirmed) : TemplateView(services, "跳过任务", true) {
    Sprite& box = frame().addInset({BOX_WIDTH, TALL_BOX}, frame().aboveBottom(BOX_BOTTOM + TALL_BOX / 2));
    creSprite(services, box, "task_skip_price.png", box.size().at(0.5F, 0.66F));
    creLabel(services, box, "是否消耗10钻石跳过当前任务？", box.size().at(0.5F, 0.24F), inkText(24));
    addButton("取消", -1, [this] { close(); });
    // The dialogue is closed first, so the delayed confirmation is timed by the running scene and
    // not by the closing pop-up.
    addButton("确定", 1, [this, &services, onConfirmed = std::move(onConfirmed)] {
        close();
        runningScene(services).after(REBUILD_DELAY, onConfirmed);
    });
}

} // namespace quillomo
