#pragma once

#include "app/scenes/map/MapProfile.h"
#include "platform/scene/Node.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace quillomo {

class LevelButton;
struct Services;

/// The level layer. Its buttons are built a few in each step, outward from the focus level.
class LevelPath : public Node {
public:
    struct Listener {
        /// A level that is open or passed has been tapped.
        std::function<void(int level)> onTap;
        std::function<void(LevelButton&)> onButtonBuilt;
        Callback onComplete;
    };

    LevelPath(Services& services, const MapProfile& profile, const MapProgress& progress, int focus,
              Listener listener);

    /// Null until it has been built.
    [[nodiscard]] LevelButton* button(int level) const;
    [[nodiscard]] bool isComplete() const { return !building_.isActive(); }
    /// The lowest scroll position that the gate allows, once the button that marks it exists.
    [[nodiscard]] std::optional<float> gateClamp() const;

private:
    void addSummit(int levelCount);
    void buildSome();
    void addButton(int level);
    void addSteppingBeads(int level);

    Services& services_;
    int buttonsPerStep_;
    std::optional<int> clampLevel_;
    Listener listener_;
    std::vector<int> buildingOrder_;
    std::map<int, LevelButton*> buttons_;
    TaskHandle building_;
};

} // namespace quillomo
