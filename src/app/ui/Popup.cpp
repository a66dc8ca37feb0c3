/*
 * Builds framed windows and runs their life from opening to removal. The constructor of `Popup`
 * lays the dim layer and the frame, registers with the back key and starts the opening motion.
 * Closing passes once through `close`, which either finishes at once or first lets the frame
 * shrink back; both ways end in `finishClosing`.
 */
#include "app/ui/Popup.h"

#include "app/modules/Services.h"
#include "app/ui/Layout.h"
#include "app/ui/WindowMotion.h"
#include "base/CallIfSet.h"

#include <limits>

namespace quillomo {

namespace {

constexpr int HEADING_DEPTH = 10;
// One above the heading, so that the ribbon cannot cover the button.
constexpr int CLOSE_DEPTH = 11;

constexpr float RIBBON_DROP = 14;
/// The ribbon leaves this much of the panel's width free for the close button.
constexpr float RIBBON_MARGINS = 130;
/// From the ribbon's centre to that of its front band.
constexpr Vec2 TITLE_OFFSET{0, 18};
constexpr float TITLE_ROOM = 280;
constexpr float TITLE_SIZE = 42;
constexpr Color TITLE_COLOR = Color::hex(0xffe45c);
constexpr Color TITLE_LINE = Color::hex(0x7a0f24);
constexpr Vec2 CLOSE_INSET{28, 28};

} // namespace

Panel::Panel(Services& services, Size size, const std::string& picture)
    : Sprite(services.resources, picture.empty() ? "com_blank.png" : picture), services_(services) {
    setNineSlice(size);
}

Sprite& Panel::addHeading(const std::string& title) {
    Sprite& ribbon = creSprite(services_, *this, "com_head.png", belowTop(RIBBON_DROP), HEADING_DEPTH);
    shrinkToWidth(ribbon, size().width - RIBBON_MARGINS);
    // In the ribbon's own coordinates, since the title is its child and shrinks along with it on a
    // narrow panel.
    const Vec2 at = ribbon.size().centre() + TITLE_OFFSET;
    if (title.ends_with(".png")) {
        shrinkToWidth(creSprite(services_, ribbon, title, at), TITLE_ROOM);
    } else {
        TextStyle style = outlinedText(TITLE_SIZE, TITLE_LINE);
        style.color = TITLE_COLOR;
        shrinkToWidth(creLabel(services_, ribbon, title, at, style), TITLE_ROOM);
    }
    return ribbon;
}

SliceButton& Panel::addCloseButton(Callback onClose) {
    return creSliceButton(services_, *this, "com_closeBtn.png", at(1, 1) - CLOSE_INSET, std::move(onClose),
                          {.z = CLOSE_DEPTH, .firesAnywhere = true});
}

Sprite& Panel::addInset(Size size, Vec2 at) {
    return creNineSlice(services_, *this, "com_frame2.png", size, at);
}

// A subclass's constructor runs after this one, so the opening motion is already set going when
// the frame gets its content.
Popup::Popup(Services& services, const PopupOptions& options)
    : services_(services), dimLayer_(creTouchLayer(services, *this, options.dimAlpha)),
      frame_(add<Panel>(services, options.size, options.picture)), motion_(options.motion),
      origin_(options.origin.value_or(screenCentre(services) + options.offset)) {
    if (!options.title.empty())
        frame_.addHeading(options.title);
    if (options.closeButton)
        closeButton_ = &frame_.addCloseButton([this] { close(); });
    if (options.backKey)
        services.keys.setOpenWindow(*this);
    else
        services.keys.holdBackKey(*this);
    open(screenCentre(services) + options.offset);
}

void Popup::open(Vec2 restingPlace) {
    frame_.setPosition(motion_ == PopupMotion::Grow ? origin_ : restingPlace);
    if (motion_ == PopupMotion::Pop)
        frame_.runAction(popAction(0.15, 0.1));
    if (motion_ == PopupMotion::Grow) {
        // Reads the full opacity as the target before the next line sets it to 0; the other way
        // round the layer would stay clear.
        dimLayer_.runAction(act::fadeTo(WINDOW_SECONDS, dimLayer_.opacity()));
        dimLayer_.setOpacity(0);
        showAction(services_, frame_, {.to = restingPlace, .fn = [this] { onOpened(); }});
    }
}

void Popup::close() {
    // Marks the window as closing and learns whether it already was, so a second call, even one
    // made from `onClosing`, does nothing.
    if (std::exchange(closing_, true))
        return;
    onClosing();
    if (motion_ != PopupMotion::Grow) {
        finishClosing();
        return;
    }
    // A clear layer above all else in the window, which keeps touches from its buttons while the
    // frame shrinks.
    creTouchLayer(services_, *this, 0, std::numeric_limits<int>::max());
    // The window may be closed while it still opens; the opening fade would then work against this
    // one.
    dimLayer_.stopAllActions();
    dimLayer_.runAction(act::fadeOut(WINDOW_SECONDS));
    frame_.stopAllActions();
    // `origin_` is read only here, so `onClosing` can still change it through `setOrigin`.
    closeAction(services_, frame_, {.to = origin_, .fn = [this] { finishClosing(); }});
}

// The window leaves its parent before `onClosed` and then the outside callback are called, so both
// find it already gone from the scene.
void Popup::finishClosing() {
    removeFromParent();
    onClosed();
    callIfSet(closedCallback_);
}

} // namespace quillomo
