/*
 * Helpers that place and scale nodes by the box they really take up, so callers need not care
 * about anchors or earlier scaling. The scaling functions leave a node alone when its size gives
 * nothing to divide by.
 */
#include "app/ui/Layout.h"

#include "platform/scene/Node.h"

#include <algorithm>

namespace quillomo {

float layOutRow(const std::vector<Node*>& nodes, Vec2 centre, float gap) {
    if (nodes.empty())
        return 0;
    // Starting at minus one gap cancels the one added after the last node: widths 40 and 60 with a
    // gap of 10 give 110.
    float width = -gap;
    for (const Node* node : nodes)
        width += node->bounds().width + gap;

    float left = centre.x - width / 2;
    for (Node* node : nodes) {
        const Rect box = node->bounds();
        // Moves the node by the distance between its box's centre and the wanted one, which works
        // for any anchor.
        node->setPosition(node->position() + Vec2(left + box.width / 2, centre.y) - box.centre());
        left += box.width + gap;
    }
    return width;
}

Vec2 placeInRow(Vec2 centre, int index, int count, float pitch) {
    // Four places at a pitch of 100 lie at -150, -50, 50 and 150 from the centre.
    return centre + Vec2((static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch, 0);
}

Node& fitInto(Node& node, Size box) {
    const Size own = node.contentRect().size();
    return own.isEmpty() ? node : node.setScale(std::min(box.width / own.width, box.height / own.height));
}

Node& shrinkToWidth(Node& node, float width) {
    const float shown = node.bounds().width;
    return shown > width ? node.setScale(node.scale().x * width / shown) : node;
}

float getScale(Size picture, Size screen) {
    // The larger ratio makes the picture cover the whole screen, even if it sticks out on one
    // axis.
    return picture.isEmpty() ? 1 : std::max(screen.width / picture.width, screen.height / picture.height);
}

Vec2 getWorldPos(const Node& node, std::optional<Vec2> point) {
    const Rect box = node.bounds();
    // `point` is in the coordinates of the node's parent; without it the corner of the node's box
    // is used.
    const Vec2 inParent = point.value_or(Vec2(box.x, box.y));
    return node.parent() != nullptr ? node.parent()->toWorld(inParent) : inParent;
}

Node& fadeAsOne(Node& node) {
    // Reaches the nodes present now; a child added later has to be set separately.
    for (const auto& child : node.children())
        fadeAsOne(*child);
    return node.setCascadeOpacity(true);
}

} // namespace quillomo
