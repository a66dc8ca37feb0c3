/*
 * Places the pieces of the band by offsets from the middle of the top edge, so they keep their
 * distances on any screen width. The positions go through `fromTop`, which rests on `atHeight`.
 */
#include "app/scenes/hud/HudLayout.h"

#include "app/ui/myTool.h"

#include <utility>

namespace quillomo {
namespace {

constexpr float CAPTION_SIZE = 24;
constexpr float LIMIT_CAPTION_SIZE = 16;

// Each from its caption.
constexpr Vec2 TARGET_DIGITS{120, -13};
// Added to `LIMIT_CAPTION`, this puts the number at {-268, -42} from the top middle.
constexpr Vec2 LIMIT_NUMBER{30, 30};

void addCaption(Services& services, Node& parent, std::string text, Vec2 offset, float size) {
    creLabel(services, parent, std::move(text), fromTop(services, offset), {.size = size})
        .setAnchor(anchors::LEFT);
}

} // namespace

Vec2 fromTop(Services& services, Vec2 offset) {
    // The height grows upward, so a negative y lies below the edge. On a screen of 640 by 1136,
    // {-40, -35} gives {280, 1101}.
    return atHeight(services, 1) + offset;
}

Vec2 atHeight(Services& services, float share) {
    return screenSize(services).at(0.5F, share);
}

void addBandCaption(Services& services, Node& parent, std::string text, Vec2 offset) {
    addCaption(services, parent, std::move(text), offset, CAPTION_SIZE);
}

Node& addTargetDigits(Services& services, Node& parent) {
    return parent.add().setPosition(fromTop(services, band::TARGET_CAPTION + TARGET_DIGITS));
}

void showTargetDigits(Services& services, Node& digits, int score) {
    getNum(services, digits, score, {.img = "score_", .max = 5, .spacing = -1, .leftAligned = true});
}

BitmapLabel& addLimitCounter(Services& services, Node& parent, std::string caption) {
    creSprite(services, parent, "limitBg.png", fromTop(services, band::LIMIT_BOX)).setAnchor(anchors::LEFT);
    addCaption(services, parent, std::move(caption), band::LIMIT_CAPTION, LIMIT_CAPTION_SIZE);
    BitmapLabel& number = creBitmapLabel(services, parent, "0", "white.fnt",
                                         fromTop(services, band::LIMIT_CAPTION + LIMIT_NUMBER));
    // The same scale that `HeadsUpDisplay::updateLimit` returns to before it fits the number to
    // its room.
    number.setScale(band::LIMIT_SCALE);
    return number;
}

} // namespace quillomo
