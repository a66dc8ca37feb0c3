/*
 * Builds the sprites, labels, buttons and layers of the screens as children of a given parent and
 * returns them by reference for further setting. The larger makers rest on the smaller ones:
 * creBackground and creNineSlice on creSprite, and creTextButton on creButton, which leaves the
 * sound and the press effect to makePushButton. Click handlers keep `services` by reference, so it
 * must outlive the buttons.
 */
#include "app/ui/myTool.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/ui/Layout.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace quillomo {

namespace {

constexpr Size UNSIZED_PARENT{300, 300};
constexpr float PRESSED_SCALE = 0.9F;

constexpr std::size_t MOST_DIGITS = 11;
/// The picture of the digit 1 is narrower than the others.
constexpr float SHIFT_OF_ONE = 3;

constexpr float TEXT_BUTTON_HEIGHT = 88;
constexpr float TEXT_BUTTON_MIN_WIDTH = 190;
/// The room on each side of a caption, and its size and lift, as shares of the button's height.
constexpr float CAPTION_MARGIN = 0.36F;
constexpr float CAPTION_SIZE = 0.41F;
constexpr float CAPTION_LIFT = 0.06F;

struct ButtonLook {
    const char* picture;
    Color outline;
};

// Indexed by ButtonColor, so the rows must keep the order of that enum: Green, Orange, Blue, Grey.
constexpr std::array<ButtonLook, 4> BUTTON_LOOKS{{
    {"com_btn_green.png", Color::hex(0x226a12)},
    {"com_btn_orange.png", Color::hex(0x9a4208)},
    {"com_btn_blue.png", Color::hex(0x14509c)},
    {"com_btn_grey.png", Color::hex(0x55585f)},
}};

// Returns the node as its own type, so that a maker can end with this call and still hand back a
// Sprite& or a Button&.
template <typename T>
T& placed(T& node, Vec2 at) {
    node.setPosition(at);
    return node;
}

/// Stretches a button's picture so that its round ends stay round.
void stretchPill(Sprite& face, Size size) {
    const Size own = face.size();
    if (own.isEmpty())
        return;
    // The picture is sliced at its own height and then scaled as a whole, which keeps the round
    // ends in proportion. A 100 x 50 picture stretched to 300 x 100 gets scale 2 and is sliced to
    // 150 x 50. An empty picture has returned above, as its height would be a zero divisor here.
    const float scale = size.height / own.height;
    face.setNineSlice({size.width / scale, own.height}, {own.height / 2, own.height / 3});
    face.setScale(scale);
}

} // namespace

Size screenSize(Services& services) {
    return services.director.visibleSize();
}

Vec2 screenCentre(Services& services) {
    return screenSize(services).centre();
}

Scene& runningScene(Services& services) {
    Scene* scene = services.director.runningScene();
    if (scene == nullptr)
        throw std::logic_error("no scene is running");
    return *scene;
}

void playControlSound(Services& services, int id) {
    if (id != sounds::SILENT)
        services.sound.play(id);
}

Sprite& creSprite(Services& services, Node& parent, const std::string& img, Vec2 at, int z) {
    return placed(parent.addAt<Sprite>(z, services.resources, img), at);
}

Sprite& creNineSlice(Services& services, Node& parent, const std::string& img, Size size, Vec2 at, int z) {
    Sprite& sprite = creSprite(services, parent, img, at, z);
    sprite.setNineSlice(size);
    return sprite;
}

Sprite& creBackground(Services& services, Node& parent, const std::string& img, int z) {
    Sprite& sprite = creSprite(services, parent, img, screenCentre(services), z);
    sprite.setScale(getScale(sprite.size(), screenSize(services)));
    return sprite;
}

Node& creSpriteForImgToImg(Services& services, Node& parent, const std::vector<ComposedPart>& parts) {
    const Size size = parent.size() == Size{} ? UNSIZED_PARENT : parent.size();
    for (const ComposedPart& part : parts) {
        creSprite(services, parent, part.img, size.at(part.fraction.x, part.fraction.y), part.z)
            .setScale(part.scale)
            .setTag(part.tag);
    }
    return parent;
}

Label& creLabel(Services& services, Node& parent, std::string text, Vec2 at, TextStyle style, int z) {
    return placed(parent.addAt<Label>(z, services.resources, std::move(text), std::move(style)), at);
}

TextStyle inkText(float size, float wrapWidth) {
    return {.size = size, .color = colors::INK, .wrapWidth = wrapWidth, .align = TextAlign::Centre};
}

TextStyle outlinedText(float size, Color outline) {
    // A tenth of the text size, but at least 2: size 36 gives 4, while size 12 would give 1 and
    // gets 2.
    const float width = std::max(2.0F, std::round(size / 10));
    return {.size = size, .outline = {outline, width}, .align = TextAlign::Centre};
}

BitmapLabel& creBitmapLabel(Services& services, Node& parent, std::string text, std::string font, Vec2 at,
                            int z) {
    return placed(parent.addAt<BitmapLabel>(z, services.resources, std::move(text), std::move(font)), at);
}

RichLabel& creRichLabel(Services& services, Node& parent, std::string text, Vec2 at,
                        const RichTextOptions& options) {
    auto& label = parent.addAt<RichLabel>(options.z, services.resources,
                                          RichLabelParams{.fontSize = options.size,
                                                          .fontColor = options.color,
                                                          .maxWidth = options.maxWidth,
                                                          .charSpace = options.charSpace,
                                                          .outline = {options.lineColor, options.outline}});
    label.setText(std::move(text));
    label.setAnchor(anchors::CENTRE);
    return placed(label, at);
}

void getNum(Services& services, Node& node, long long num, const DigitOptions& options) {
    // The old digits go first, so a number of more than 11 digits leaves the node empty. A
    // negative number is shown as 0.
    node.removeAllChildren();
    const std::string digits = std::to_string(std::max(num, 0LL));
    if (digits.size() > MOST_DIGITS)
        return;

    const float pitch = services.resources.picture(options.img + "0.png").size().width + options.spacing;
    // Counted in digit places, halves included: 42 within 9 places starts at 3.5. With more digits
    // than `max` the start is negative and the number sticks out equally on both sides, which is
    // why the signed std::ssize is used.
    float place = options.leftAligned ? 0 : static_cast<float>(options.max - std::ssize(digits)) / 2;
    for (const char digit : digits) {
        const float x = pitch * place++ + (digit == '1' ? SHIFT_OF_ONE : 0);
        creSprite(services, node, options.img + digit + ".png", {x, 0}).setAnchor(anchors::BOTTOM_LEFT);
    }
}

void makePushButton(Services& services, Button& button, const ButtonOptions& options) {
    button.setScale(options.scale).setSwallowsTouches(options.swallow);
    button.setPressedScale(PRESSED_SCALE);
    if (options.size)
        button.face().setNineSlice(*options.size);
    // The id is copied because `options` may be gone by the time of a click. Registering the sound
    // here puts it ahead of the handler that creButton adds afterwards.
    button.onClick([&services, id = options.audioNum] { playControlSound(services, id); });
}

Button& creButton(Services& services, Node& parent, const std::string& img, Vec2 at, Callback onClick,
                  const ButtonOptions& options) {
    auto& button = parent.addAt<Button>(options.z, services.resources, img);
    makePushButton(services, button, options);
    if (onClick)
        button.onClick(std::move(onClick));
    return placed(button, at);
}

Button& creTextButton(Services& services, Node& parent, const std::string& caption, Vec2 at, Callback onClick,
                      ButtonColor color, ButtonOptions options) {
    const ButtonLook& look = BUTTON_LOOKS.at(static_cast<std::size_t>(color));
    // The size is taken out of `options` so that makePushButton does not slice the picture;
    // stretchPill does it below, once the width is known.
    const std::optional<Size> size = std::exchange(options.size, std::nullopt);
    const float height = size ? size->height : TEXT_BUTTON_HEIGHT;
    const float margins = 2 * CAPTION_MARGIN * height;

    Button& button = creButton(services, parent, look.picture, at, std::move(onClick), options);
    Label& label = creLabel(services, button, caption, {0, CAPTION_LIFT * height},
                            outlinedText(std::round(CAPTION_SIZE * height), look.outline));
    // At the default height of 88 the margins come to about 63. A caption 150 wide makes a button
    // of about 213, and one 100 wide gets the minimum of 190.
    const float width = size ? size->width : std::max(TEXT_BUTTON_MIN_WIDTH, label.size().width + margins);
    // This matters when the caller fixed the size: in 160 x 60 the margins take 43.2, which leaves
    // 116.8 for the caption.
    shrinkToWidth(label, width - margins);
    stretchPill(button.face(), {width, height});
    return button;
}

ColorLayer& creTouchLayer(Services& services, Node& parent, int op, int z, Callback onTap) {
    auto& layer = parent.addAt<ColorLayer>(z, BLACK.withAlpha(op), screenSize(services));
    layer.setTouchHandler([onTap = std::move(onTap)](const Touch& touch) {
        if (touch.phase == TouchPhase::Ended && onTap)
            onTap();
        // True for each phase, not just the release, so the touch is taken even when there is no
        // `onTap`.
        return true;
    });
    return layer;
}

Node& creDismissLayer(Node& parent, int z) {
    Node& layer = parent.addAt(z);
    // Both the flag and the false result let the touch through. The handler holds the layer by
    // reference and must not use it after the removal, which may destroy it.
    layer.setSwallowsTouches(false).setTouchHandler([&layer](const Touch&) {
        layer.removeFromParent();
        return false;
    });
    return layer;
}

} // namespace quillomo
