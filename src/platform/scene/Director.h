#pragma once

#include "platform/Geometry.h"
#include "platform/scene/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quillomo {

class InputDispatcher;
class Renderer;
class Resources;
class Scene;
class Scheduler;

/// The design canvas: its height always fills the window, and its width follows within limits.
struct CanvasLimits {
    float height = 1136;
    float width = 768;
    float minWidth = 640;
    float maxWidth = 852;
};

/// Runs the scene stack, the timers and the input in fixed steps. It needs no window.
class Director {
public:
    explicit Director(CanvasLimits canvas = {});
    ~Director();

    [[nodiscard]] Resources& resources() const { return *resources_; }
    [[nodiscard]] InputDispatcher& input() const { return *input_; }
    [[nodiscard]] const CanvasLimits& canvas() const { return canvas_; }

    /// The size to lay out against: that of the scene being built, or else of the running one.
    [[nodiscard]] Size visibleSize() const { return {layoutWidth_, canvas_.height}; }
    /// The width, in points, that scenes made from now on will have, as far as the limits allow.
    void setAvailableWidth(float width);

    // A change of the stack takes effect at the end of the step; until then the old scene is the running one.

    void replaceScene(std::shared_ptr<Scene> scene);
    void pushScene(std::shared_ptr<Scene> scene);
    /// The last scene is never popped.
    void popScene();
    /// Drops the whole stack and runs this scene alone.
    void replaceAllScenes(std::shared_ptr<Scene> scene);
    /// Drops every scene at once. The owner of what scenes refer to calls this before it goes.
    void shutDown();

    [[nodiscard]] Scene* runningScene() const { return running_.get(); }
    [[nodiscard]] int sceneCount() const { return static_cast<int>(stack_.size()); }

    // Global timers go on whatever scene runs. Their callbacks name nodes through `NodeRef`.

    TaskHandle after(double seconds, Callback callback);
    TaskHandle every(double seconds, Callback callback);
    TaskHandle everyStep(Callback callback);

    /// One sixtieth of a second: input, arrived resources, actions and timers, then the change of scene.
    /// An exception that escapes a callback is logged, and the step goes on.
    void step();
    [[nodiscard]] std::int64_t stepCount() const { return stepCount_; }
    /// The game time since the start.
    [[nodiscard]] double seconds() const { return static_cast<double>(stepCount_) / STEPS_PER_SECOND; }

    void draw(Renderer& renderer) const;

    void requestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool isQuitRequested() const { return quitRequested_; }

private:
    friend class Node;
    friend class Scene;

    void dropTopScene();
    void switchScene();
    void releaseRemovedNodes();
    TaskHandle start(std::shared_ptr<ScheduledTask> task);

    CanvasLimits canvas_;
    float availableWidth_;
    float layoutWidth_;
    std::int64_t stepCount_ = 0;
    bool quitRequested_ = false;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<InputDispatcher> input_;
    std::vector<std::shared_ptr<Scene>> stack_;
    std::vector<std::shared_ptr<Scene>> dropped_;
    std::shared_ptr<Scene> running_;
    std::vector<std::shared_ptr<Node>> removed_;
};

} // namespace quillomo
