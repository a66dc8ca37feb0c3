#pragma once

#include "app/rules/field/Element.h"
#include "platform/Geometry.h"

namespace quillomo {

class Node;
class Sprite;
struct Services;

/// Adds the still picture of an element, at its size on the field.
Sprite& createStillElement(Services& services, Node& parent, ElementId id, Vec2 position, int depth = 0);

/// Adds an element as the field shows it: boxes, fuzzballs, birds, machines and monsters are animated.
Node& createSprElement(Services& services, Node& parent, ElementId id, Vec2 position, int depth = 0);

/// Puts the aura of a bomb on the picture of its ball, and returns the aura.
Node& createBombEffect(Services& services, Node& ballPicture, BombType type);

/// The aura of a bomb's picture, if it has one.
[[nodiscard]] Node* bombEffectOf(const Node& ballPicture);

/// A fuzzball lies in front of the other obstacles.
[[nodiscard]] constexpr int getObsSprZorder(ElementId id) {
    return id == ElementId::Fuzzball ? 2 : 1;
}

} // namespace quillomo
