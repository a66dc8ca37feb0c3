#pragma once

#include "platform/scene/Task.h"

#include <memory>
#include <string>

namespace quillomo {

struct AppEnvironment;
struct AppServices;
struct CanvasLimits;
class Scene;
enum class SaveTrouble;
struct Services;

/// The game: it owns the services and starts them. All after `run` is driven by the director's steps.
class MyApp {
public:
    /// What the environment's director is made with.
    [[nodiscard]] static CanvasLimits canvas();

    explicit MyApp(const AppEnvironment& environment);
    ~MyApp();

    /// Tools and tests may give a scene in place of the title. Throws `TableError`, having saved nothing,
    /// when there is no usable data file.
    void run(std::shared_ptr<Scene> firstScene = nullptr);

    [[nodiscard]] Services& services() const { return services_; }

private:
    void addSearchPaths();
    /// Writes what a first run starts with.
    void DataInit(); // NOLINT(readability-identifier-naming)
    void applySoundSwitches();
    void reseed();
    void tellOfSaveTrouble(SaveTrouble trouble);
    /// A message over the running scene for a while, and over those that follow it meanwhile.
    void keepShowing(std::string text);

    std::unique_ptr<AppServices> owned_;
    Services& services_;
    TaskHandle notice_;
};

} // namespace quillomo
