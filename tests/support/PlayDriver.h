#pragma once

#include "app/rules/field/Cell.h"
#include "app/rules/level/PreLevelParams.h"
#include "support/AppHarness.h"

#include <string>

namespace quillomo {

class FallingGroup;
class GameScene;
struct Field;
struct PlayContext;

/// The options with this text, in the format of docs/levels.md, in the place of a level. `EXTREME_LEVEL`
/// takes the text of the stages.
[[nodiscard]] HarnessOptions withLevel(int level, const std::string& text, HarnessOptions options = {});

/// Plays the level that is on the screen, through touches alone.
class PlayDriver {
public:
    explicit PlayDriver(AppHarness& app) : app_(app) {}

    /// Puts a new play scene on the screen, without the loading screen.
    void open(const PreLevelParams& params);
    /// Opens a level and waits for its first group.
    void start(int level);
    /// Puts another field in the place of the level's own, while nothing is going on on it.
    void replaceField(const Field& field) const;

    /// Each throws when there is none.
    [[nodiscard]] GameScene& scene() const;
    [[nodiscard]] PlayContext& play() const;
    [[nodiscard]] const FallingGroup& group() const;

    /// Whether a group is in the air and takes touches.
    [[nodiscard]] bool canSteer() const;
    void waitForGroup(double limit = 60);

    /// Drags the group by so many columns, to the left if negative, as far as the way is free.
    void shift(int columns);
    void turn();
    /// Flicks the group down, and waits until it has landed.
    void drop();
    /// Waits for a group, turns it, brings its centre to the column and drops it.
    void place(int column, int turns = 0);

    void tapItem(int item);
    void tapCell(Cell cell);
    void tapPause();
    void tapResume();

private:
    AppHarness& app_;
};

} // namespace quillomo
