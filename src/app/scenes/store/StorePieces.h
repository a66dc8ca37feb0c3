#pragma once

// What the lists of the store and of the top-up have in common.

#include "platform/Geometry.h"
#include "platform/scene/Task.h"

#include <string>

namespace quillomo {

class Node;
class SliceButton;
struct Services;

/// The frame of a row of coins, stamina or diamonds, with the heap that it sells.
Node& addPackRow(Services& services, Node& cell, const std::string& frame, const std::string& heap);

/// A pulsing sticker on the upper left corner of a pack's row.
void addPackRibbon(Services& services, Node& row, const std::string& word);

SliceButton& addBuyButton(Services& services, Node& parent, const std::string& picture, Vec2 at,
                          Callback onBuy);

/// Swells and shrinks for as long as the node exists.
Node& pulse(Node& node);

} // namespace quillomo
