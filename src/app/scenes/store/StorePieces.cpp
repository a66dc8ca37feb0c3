/*
 * Builds the parts that make up a row for sale: the frame with its heap, a tilted sticker and the
 * button that buys. Each part is hung under the node passed in, and the sticker swells through the
 * same pulse that other nodes can be given.
 */
#include "app/scenes/store/StorePieces.h"

#include "app/modules/Services.h"
#include "app/ui/UIUtils.h"

#include <utility>

namespace quillomo {

namespace {

constexpr Vec2 HEAP_AT{100, 92};
constexpr Vec2 RIBBON_AT{42, 136};
constexpr float RIBBON_TILT = -14;
constexpr double PULSE_SECONDS = 0.5;
constexpr float PULSE_SCALE = 1.1F;

} // namespace

Node& addPackRow(Services& services, Node& cell, const std::string& frame, const std::string& heap) {
    Node& row = creSprite(services, cell, frame, cell.size().centre());
    creSprite(services, row, heap, HEAP_AT);
    return row;
}

void addPackRibbon(Services& services, Node& row, const std::string& word) {
    // The word becomes a child of the ribbon, so it tilts and pulses along with it.
    Node& ribbon = pulse(creSprite(services, row, "add_ribbon.png", RIBBON_AT)).setRotation(RIBBON_TILT);
    creSprite(services, ribbon, word, ribbon.size().centre());
}

SliceButton& addBuyButton(Services& services, Node& parent, const std::string& picture, Vec2 at,
                          Callback onBuy) {
    return creSliceButton(services, parent, picture, at, std::move(onBuy), {.audioNum = sounds::BUY});
}

Node& pulse(Node& node) {
    // One beat lasts a second, half up to 1.1 and half back to 1.
    node.runAction(act::forever(
        act::sequence({act::scaleTo(PULSE_SECONDS, PULSE_SCALE), act::scaleTo(PULSE_SECONDS, 1)})));
    return node;
}

} // namespace quillomo
