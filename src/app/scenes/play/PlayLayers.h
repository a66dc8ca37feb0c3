#pragma once

#include "app/rules/field/FieldGeometry.h"
#include "platform/Geometry.h"

namespace quillomo {

class Node;

inline constexpr Size SCREEN_DESIGN_SIZE{768, 1136};

inline constexpr int ZORDER_BG = 5;
inline constexpr int ZORDER_PREVIEW_NODE = 6;
inline constexpr int ZORDER_MAT_NODE = 9;
inline constexpr int ZORDER_GROUNDBALL_NODE = 10;
inline constexpr int ZORDER_EFFECT_ELIMI_BALL_NODE = 15;
inline constexpr int ZORDER_BOMB_NODE = 20;
inline constexpr int ZORDER_OBS_NODE = 30;
inline constexpr int ZORDER_MONSTER_NODE = 32;
inline constexpr int ZORDER_MONSTER_SPIT_NODE = 33;
inline constexpr int ZORDER_SHELF = 34;
inline constexpr int ZORDER_AEROLITE_NODE = 35;
inline constexpr int ZORDER_LANDING_NODE = 40;
inline constexpr int ZORDER_RAINBOW_NODE = 41;
inline constexpr int ZORDER_MOVE_NODE = 50;
inline constexpr int ZORDER_DEADLINE = 80;
inline constexpr int ZORDER_EFFECT_NODE = 90;
inline constexpr int ZORDER_PRODUCE_BOMB_NODE = 100;
inline constexpr int ZORDER_UI_LAYER = 200;
inline constexpr int ZORDER_SMOOTH_LAYER = 250;
inline constexpr int ZORDER_PROPS = 300;
inline constexpr int ZORDER_PET_LAYER = 301;
inline constexpr int ZORDER_FINISH_NODE = 350;
/// Behind every dialog, so that the masks are dimmed with the rest.
inline constexpr int ZORDER_BLACKSIDE = 499;
inline constexpr int ZORDER_PAUSE_LAYER = 500;

/// Half the play column, beyond which the side masks stand on a wide screen.
inline constexpr float PLAY_COLUMN_HALF_WIDTH = 320;

[[nodiscard]] inline Vec2 toVec2(FieldPoint point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// The centre of a cell in any field node.
[[nodiscard]] inline Vec2 cellPosition(Cell cell) {
    return toVec2(getGroundBallPos(cell));
}

/// Adds a field node: one of the design size, centred on the screen. All field nodes share one frame.
Node& addFieldNode(Node& scene, int depth);

/// The layers that several parts of the play scene draw on. All but the last two are field nodes.
struct PlayLayers {
    explicit PlayLayers(Node& scene);

    /// The centre of a cell on the screen.
    [[nodiscard]] Vec2 getGroundBallWorldPos(Cell cell) const;
    [[nodiscard]] FieldPoint toFieldPoint(Vec2 world) const;

    Node& sprGroundBallNode;
    Node& sprMachineNode;
    Node& sprBombNode;
    Node& sprObsNode;
    Node& sprMonsterNode;
    /// What monsters throw.
    Node& sprMonsterSpitNode;
    /// The marks of the rainbow ball item.
    Node& sprRainbowShadowNode;
    /// Blasts, item and pet effects. It is a soft layer, as they pass quickly and many may overlap.
    Node& sprEffectNode;
    /// Score pop-ups, in front of the balls that turn into bombs.
    Node& sprScoreNode;
    /// What flies to the counters and the item bar. Its frame is the screen's.
    Node& sprFinishConditionNode;
    /// Takes the touches that steer the group and aim an item.
    Node& touchLayer;
};

} // namespace quillomo
