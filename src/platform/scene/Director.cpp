#include "platform/scene/Director.h"

#include "platform/resources/Resources.h"
#include "platform/scene/InputDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillomo {

Director::Director(CanvasLimits canvas)
    : canvas_(canvas), availableWidth_(canvas.width), layoutWidth_(canvas.width),
      resources_(std::make_unique<Resources>()), scheduler_(std::make_unique<Scheduler>()),
      input_(std::make_unique<InputDispatcher>()) {}

Director::~Director() {
    shutDown();
}

void Director::setAvailableWidth(float width) {
    availableWidth_ = std::clamp(std::round(width), canvas_.minWidth, canvas_.maxWidth);
    if (stack_.empty())
        layoutWidth_ = availableWidth_;
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!stack_.empty())
        dropTopScene();
    pushScene(std::move(scene));
}

void Director::pushScene(std::shared_ptr<Scene> scene) {
    stack_.push_back(std::move(scene));
}

void Director::popScene() {
    if (stack_.size() > 1)
        dropTopScene();
}

void Director::replaceAllScenes(std::shared_ptr<Scene> scene) {
    while (!stack_.empty())
        dropTopScene();
    pushScene(std::move(scene));
}

void Director::shutDown() {
    while (!stack_.empty()) {
        while (!stack_.empty())
            dropTopScene();
        switchScene();
    }
    scheduler_->stopAll();
    releaseRemovedNodes();
}

void Director::dropTopScene() {
    dropped_.push_back(std::move(stack_.back()));
    stack_.pop_back();
}

void Director::switchScene() {
    const auto top = [this] { return stack_.empty() ? nullptr : stack_.back(); };

    // The hooks that this calls may change the stack again.
    while (running_ != top() || !dropped_.empty()) {
        if (running_ && running_ != top()) {
            input_->cancelClaims();
            input_->finishTextEntry();
            running_->exit();
        }
        for (const auto& scene : std::exchange(dropped_, {})) {
            scene->exit();
            scene->discard();
        }
        running_ = top();
        if (running_) {
            layoutWidth_ = running_->size().width;
            running_->enter();
        }
    }
}

void Director::releaseRemovedNodes() {
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

TaskHandle Director::start(std::shared_ptr<ScheduledTask> task) {
    scheduler_->enlist(task);
    return TaskHandle(task);
}

TaskHandle Director::after(double seconds, Callback callback) {
    return start(std::make_shared<Timer>(Timer::Kind::Once, seconds, std::move(callback)));
}

TaskHandle Director::every(double seconds, Callback callback) {
    return start(std::make_shared<Timer>(Timer::Kind::Repeating, seconds, std::move(callback)));
}

TaskHandle Director::everyStep(Callback callback) {
    return every(STEP_SECONDS, std::move(callback));
}

void Director::step() {
    switchScene(); // For a change that was asked for between steps.
    // What was removed between steps is let go before any of this step's work, which may count on it
    // being gone, as it is after a removal during a step.
    releaseRemovedNodes();
    ++stepCount_;
    scheduler_->beginStep();

    // Once a change of scene is asked for, further input waits for the new scene.
    while (!stack_.empty() && running_ == stack_.back() && input_->dispatchNext(running_.get())) {
    }
    resources_->deliverLoads();
    scheduler_->step();

    switchScene();
    releaseRemovedNodes();
}

void Director::draw(Renderer& renderer) const {
    if (running_)
        running_->render(renderer, {});
}

} // namespace quillomo
