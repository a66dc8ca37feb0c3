#pragma once

#include "platform/widgets/Button.h"

#include <vector>

namespace quillomo {

struct MapProfile;
struct Services;

/// A level on the map: a bubble with its number until it is passed, and then a medal with its stars.
class LevelButton : public Button {
public:
    /// `state` is the level's entry in `Section`.
    LevelButton(Services& services, int level, int state);

    /// Circles its place for ever.
    void startFloating();
    Sprite& addPulseRing(const MapProfile& profile);
    void setPassedLook(bool passed);
    void hideStars();

    [[nodiscard]] int level() const { return level_; }
    [[nodiscard]] const std::vector<Sprite*>& stars() const { return stars_; }

private:
    Services& services_;
    int level_;
    std::vector<Sprite*> stars_;
};

} // namespace quillomo
