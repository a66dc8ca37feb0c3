/*
 * Creates the nodes that the play scene draws on, and converts between cells, the field's frame
 * and the screen. The field nodes get the same size, anchor and position, so a cell's centre has
 * the same coordinates in each of them.
 */
#include "app/scenes/play/PlayLayers.h"

#include "platform/nodes/SoftLayer.h"
#include "platform/scene/Node.h"

namespace quillomo {
namespace {

// The middles of node and screen coincide: on a screen 800 wide the node reaches from x 16 to 784.
Node& placeFieldNode(Node& node, const Node& scene) {
    return node.setSize(SCREEN_DESIGN_SIZE).setAnchor(anchors::CENTRE).setPosition(scene.size().centre());
}

} // namespace

Node& addFieldNode(Node& scene, int depth) {
    return placeFieldNode(scene.addAt(depth), scene);
}

PlayLayers::PlayLayers(Node& scene)
    : sprGroundBallNode(addFieldNode(scene, ZORDER_GROUNDBALL_NODE)),
      sprMachineNode(addFieldNode(scene, ZORDER_GROUNDBALL_NODE)),
      sprBombNode(addFieldNode(scene, ZORDER_BOMB_NODE)), sprObsNode(addFieldNode(scene, ZORDER_OBS_NODE)),
      sprMonsterNode(addFieldNode(scene, ZORDER_MONSTER_NODE)),
      sprMonsterSpitNode(addFieldNode(scene, ZORDER_MONSTER_SPIT_NODE)),
      sprRainbowShadowNode(addFieldNode(scene, ZORDER_RAINBOW_NODE)),
      sprEffectNode(placeFieldNode(scene.addAt<SoftLayer>(ZORDER_EFFECT_NODE), scene)),
      sprScoreNode(addFieldNode(scene, ZORDER_PRODUCE_BOMB_NODE + 1)),
      sprFinishConditionNode(scene.addAt(ZORDER_FINISH_NODE)), touchLayer(scene.add()) {}

// This uses where the node is now, so the result moves with the balls while the preview has them
// lifted.
Vec2 PlayLayers::getGroundBallWorldPos(Cell cell) const {
    return sprGroundBallNode.toWorld(cellPosition(cell));
}

FieldPoint PlayLayers::toFieldPoint(Vec2 world) const {
    const Vec2 local = sprGroundBallNode.toLocal(world);
    return {local.x, local.y};
}

} // namespace quillomo
