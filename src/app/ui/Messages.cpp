/*
 * Puts passing text over a scene: messages on a plate, a wait that covers its host, and a speech
 * bubble. Both kinds of message are built by `addMessage`; they differ in the action run on the
 * plate and in who takes it away. The size of a plate or bubble depends on its text, so the label
 * is added first at no particular place, then measured, and centred once the size is known.
 */
#include "app/ui/Messages.h"

#include "app/modules/Services.h"
#include "app/ui/Layout.h"
#include "app/ui/WindowMotion.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace quillomo {

namespace {

constexpr Vec2 MESSAGE_OFFSET{0, 100};
constexpr Vec2 MESSAGE_DRIFT{0, 70};
/// A longer message wraps, so that it stays on the screen while it swells.
constexpr float MESSAGE_SHARE_OF_WIDTH = 0.8F;
constexpr float MESSAGE_SIZE = 30;
constexpr Color MESSAGE_COLOR = Color::hex(0xffe25a);
constexpr Color MESSAGE_LINE = Color::hex(0x84420c);
/// Around the text on its plate.
constexpr Size MESSAGE_MARGIN{34, 16};
constexpr float MESSAGE_LEAST_WIDTH = 220;

constexpr Vec2 LOADING_TEXT_OFFSET{0, -40};
constexpr float LOADING_TEXT_SIZE = 18;

constexpr Vec2 BUBBLE_OFFSET{45, -30};
constexpr Size BUBBLE_SIZE{240, 111};
constexpr float SHORT_BUBBLE_HEIGHT = 90;
constexpr std::size_t SHORT_DESC_BYTES = 63;
constexpr float BUBBLE_MARGIN = 25;
// Counted from the left edge instead when the bubble hangs.
constexpr float ARROW_FROM_RIGHT = 54;
constexpr float DESC_SIZE = 18;

/// Gold lettering on a dark, see-through plate, which reads over any background.
Node& addMessage(Services& services, Node& scene, std::string text, int depth) {
    Sprite& plate =
        creSprite(services, scene, "com_frame3.png", scene.size().centre() + MESSAGE_OFFSET, depth);
    RichLabel& label = creRichLabel(services, plate, std::move(text), {},
                                    {.size = MESSAGE_SIZE,
                                     .color = MESSAGE_COLOR,
                                     .lineColor = MESSAGE_LINE,
                                     .maxWidth = scene.size().width * MESSAGE_SHARE_OF_WIDTH});
    // A text 300 wide gives 300 + 2 * 34 = 368; one 100 wide gives 168, which is raised to 220.
    const Size size{std::max(MESSAGE_LEAST_WIDTH, label.size().width + 2 * MESSAGE_MARGIN.width),
                    label.size().height + 2 * MESSAGE_MARGIN.height};
    plate.setNineSlice(size);
    label.setPosition(size.centre());
    // Comes last because it reaches only what is already below the plate; a label added later
    // would not fade with it.
    return fadeAsOne(plate);
}

Action messagePop() {
    return popAction(0.2, 0.15);
}

Action bounce() {
    // One round takes 4 * 0.2 + 1 = 1.8 seconds. Only the height changes, and the bubble is
    // anchored at the edge that carries the tail, so that edge stays still.
    return act::forever(act::sequence({act::scaleTo(0.2, 1, 0.85F), act::scaleTo(0.2, 1, 1.2F),
                                       act::scaleTo(0.2, 1, 0.95F), act::scaleTo(0.2, 1), act::delay(1)}));
}

} // namespace

void showTxt(Services& services, std::string text, double speed, double delayTime) {
    Scene& scene = runningScene(services);
    // The scene is chosen now, so a delayed message goes to the one that was running at the call.
    // The text is kept by value, since this may run after the function has returned.
    const auto show = [&services, &scene, text = std::move(text), speed] {
        // Wait and fade together last as long as the drift: of 1.5 seconds, 1 is waited and 0.5
        // faded. The pop before them is extra.
        const Action fade = act::sequence({act::delay(speed - speed / 3), act::fadeOut(speed / 3)});
        addMessage(services, scene, text, depths::MESSAGE)
            .runAction(act::sequence(
                {messagePop(), act::parallel({act::moveBy(speed, MESSAGE_DRIFT), fade}), act::removeSelf()}));
    };
    if (delayTime > 0)
        scene.after(delayTime, show);
    else
        show();
}

NodeRef<> showTxtForever(Services& services, std::string text, int zOrder) {
    Node& label = addMessage(services, runningScene(services), std::move(text), zOrder);
    label.runAction(messagePop());
    return label;
}

LoadingOverlay showLoading(Services& services, std::string text, Node* parent) {
    Node& host = parent != nullptr ? *parent : runningScene(services);
    Node& display = creTouchLayer(services, host, DIM_ALPHA, depths::DIALOG);
    const Vec2 centre = screenCentre(services);
    services.effects.createSkeletonEffect({.target = display, .id = effectId::LOADING, .position = centre});
    return {display, creLabel(services, display, std::move(text), centre + LOADING_TEXT_OFFSET,
                              {.size = LOADING_TEXT_SIZE})};
}

void showDesc(Services& services, Node& target, const std::string& desc, const DescBubbleOptions& options) {
    Sprite& bubble = creSprite(services, creDismissLayer(target, options.zOrder), "pet_tipsFrame1.png",
                               options.at.value_or(screenCentre(services) + BUBBLE_OFFSET));
    const float width = options.width.value_or(BUBBLE_SIZE.width);
    TextStyle style = inkText(DESC_SIZE, width - 2 * BUBBLE_MARGIN);
    style.color = colors::DARK_RED;
    Label& label = creLabel(services, bubble, desc, {}, style);

    // Counts bytes, not characters: 21 characters of three UTF-8 bytes each make 63 and already
    // get the higher bubble.
    const float usualHeight = desc.size() < SHORT_DESC_BYTES ? SHORT_BUBBLE_HEIGHT : BUBBLE_SIZE.height;
    // Without a given height the text can stretch the bubble: a label 100 high needs 125, more
    // than the usual 111. A given height is taken as it is.
    const Size size{width,
                    options.height.value_or(std::max(usualHeight, label.size().height + BUBBLE_MARGIN))};
    bubble.setNineSlice(size);
    bubble.setAnchor(options.hangs ? anchors::TOP : anchors::BOTTOM);
    label.setPosition(size.centre());
    Sprite& tail =
        creSprite(services, bubble, "pet_tipsFrame2.png",
                  options.hangs ? Vec2{ARROW_FROM_RIGHT, size.height} : Vec2{width - ARROW_FROM_RIGHT, 0});
    // Mirrored both ways, the tail for the bottom right fits the top left.
    if (options.hangs)
        tail.setScale(-1, -1);
    if (options.bounces)
        bubble.runAction(bounce());
}

} // namespace quillomo
