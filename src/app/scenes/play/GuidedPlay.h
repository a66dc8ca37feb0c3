#pragma once

#include "app/rules/field/CellSet.h"
#include "app/rules/field/FallingGroup.h"
#include "app/rules/field/FieldGeometry.h"
#include "platform/Geometry.h"

#include <optional>

namespace quillomo {

struct Field;
class Node;
struct PlayLayers;
struct Services;

/// What the tutorial may see of a level in play, and all that it may hold, release and trigger there. The
/// tutorial drives play through this alone.
class GuidedPlay {
public:
    virtual ~GuidedPlay() = default;

    /// The play that a guide's owner belongs to: the owner itself, or the play scene of a part that holds its
    /// guides. Null for an owner on another screen, a window over the play scene among them.
    [[nodiscard]] static GuidedPlay* of(Node& owner);

    // What it sees.

    /// The play scene, on which the guides of the field lay their layers.
    [[nodiscard]] virtual Node& stage() = 0;
    [[nodiscard]] virtual Services& services() const = 0;
    [[nodiscard]] virtual const Field& field() const = 0;
    [[nodiscard]] virtual const PlayLayers& layers() const = 0;
    [[nodiscard]] virtual const std::optional<FallingGroup>& group() const = 0;
    /// The cells that the held pass is about to remove.
    [[nodiscard]] virtual const CellSet& passCells() const = 0;
    /// On the screen.
    [[nodiscard]] virtual Vec2 pauseButtonPosition() const = 0;
    /// Whether the level stands behind its pause panel, where no guide of the field may come.
    [[nodiscard]] virtual bool isPaused() const = 0;
    /// Whether the guides handed to this child of the play scene are the play's: those of the pause panel,
    /// which takes them while the player thinks of a replay.
    [[nodiscard]] virtual bool holdsGuidesOf(const Node& part) const = 0;

    // What it holds and releases.

    /// Stops the group where it is.
    virtual void holdFall() = 0;
    /// Lets the group fall on from where it is.
    virtual void resumeFall() = 0;
    /// Lets the group fall again with the quick start of a new group.
    virtual void restartFall() = 0;
    /// Drops the group to its landing at once.
    virtual void dropGroup() = 0;
    /// Holds the level's clock while a guide explains, or lets it go: it then runs as the round's phase says.
    virtual void setClockRunning(bool running) = 0;
    virtual void setItemsEnabled(bool enabled) = 0;
    virtual void setPauseEnabled(bool enabled) = 0;
    virtual void setFieldTouchEnabled(bool enabled) = 0;

    // What it triggers.

    /// Goes on with the pass that was held to be shown.
    virtual void continuePass() = 0;
    /// Fires the pet's skill that was held to be explained.
    virtual void firePetSkill() = 0;
    /// A touch of the lessons' own making, which steers the group as a finger would.
    virtual void steerBegan(FieldPoint point) = 0;
    virtual void steerMoved(FieldPoint point) = 0;
    virtual void steerEnded() = 0;
};

} // namespace quillomo
