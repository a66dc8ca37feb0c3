/*
 * Assembles the panel for a lost level in two steps, the decorated head and then the message with
 * the level's number. It adds no buttons; its owner does that through the base class.
 */
#include "app/scenes/result/FailPanel.h"

#include "app/modules/Services.h"
#include "app/ui/effects/SpecialEffect.h"

#include <string>

namespace quillomo {
namespace {

constexpr Size PANEL_SIZE{482, 330};
constexpr Size BOX_SIZE{392, 110};

} // namespace

// The 50 sets this panel lower than the default of 30 below the screen's centre.
FailPanel::FailPanel(Services& services, int level) : ResultPanel(services, PANEL_SIZE, 50) {
    addHead();
    addMessage(level);
}

void FailPanel::addHead() {
    // Hung from the top of the screen, not the panel, hence the conversion to local coordinates.
    // Its depth of -2 keeps it behind the pet at -1.
    creSprite(services(), *this, "faile_light.png", toLocal(screenSize(services()).at(0.5F, 1)), -2)
        .setAnchor(anchors::TOP);
    services().effects.quickSkeleton(*this, "pet_5", belowTop(-110), -1).setScale(0.8F);
    creSprite(services(), *this, "faile_head.png", belowTop(10));
    creSprite(services(), *this, "faile_petTxt.png", belowTop(-215, 105));
}

void FailPanel::addMessage(int level) {
    Sprite& box = addInset(BOX_SIZE, belowTop(130));
    creLabel(services(), box, "第" + std::to_string(level) + "关", BOX_SIZE.at(0.5F, 0.71F),
             outlinedText(30));
    creLabel(services(), box, "哎呀~差点就过关了!", BOX_SIZE.at(0.5F, 0.29F), inkText(30));
    creSprite(services(), *this, "faile_star.png", belowTop(218, -46));
    creSprite(services(), *this, "faile_tips.png", belowTop(218, 18));
    creLabel(services(), *this, "使用道具更容易过关哦!再挑战一次吧!", belowTop(258), inkText(20));
}

} // namespace quillomo
