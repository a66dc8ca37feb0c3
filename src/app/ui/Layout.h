#pragma once

#include "platform/Geometry.h"

#include <optional>
#include <vector>

namespace quillomo {

class Node;

/// Stands the nodes side by side, `gap` apart, with the middle of the row at `centre`. Returns its width.
float layOutRow(const std::vector<Node*>& nodes, Vec2 centre, float gap);

/// The centre of place `index`, counted from 0, in a row of `count` places that lie `pitch` apart.
[[nodiscard]] Vec2 placeInRow(Vec2 centre, int index, int count, float pitch);

/// Scales the node up or down until it just fits the box.
Node& fitInto(Node& node, Size box);

/// Scales the node down, if it is wider than this.
Node& shrinkToWidth(Node& node, float width);

/// The scale at which a picture covers the whole screen.
[[nodiscard]] float getScale(Size picture, Size screen);

/// A point of the node's parent in world coordinates; by default the lower left corner of the node's box.
[[nodiscard]] Vec2 getWorldPos(const Node& node, std::optional<Vec2> point = {});

/// Makes all that is now below the node fade with it.
Node& fadeAsOne(Node& node);

} // namespace quillomo
