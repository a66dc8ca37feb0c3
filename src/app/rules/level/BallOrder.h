#pragma once

#include "app/rules/field/Element.h"

#include <vector>

namespace quillomo {

class Dice;

/// The six ball colours in a random order.
[[nodiscard]] std::vector<ElementId> randomBall(Dice& dice);

/// The colour that takes a ball's place in such an order. Any other element stays as it is.
[[nodiscard]] ElementId changeBallColor(ElementId id, const std::vector<ElementId>& order);

} // namespace quillomo
