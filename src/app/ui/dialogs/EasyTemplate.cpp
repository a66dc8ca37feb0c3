/*
 * Shows a window with a heading and one button and, for `ShareForDiamonds`, a box with an offer.
 * The button is first placed as if there were no box and is raised once the offer has been added.
 * A tap hands the window to the caller's action; nothing here closes it.
 */
#include "app/ui/dialogs/EasyTemplate.h"

#include "app/ui/UIUtils.h"

namespace quillomo {

namespace {

constexpr Size PANEL_SIZE{540, 426};
// Below the panel's bottom edge; with the share offer the button rises to -50 + 166 = 116, inside
// the panel.
constexpr float BUTTON_Y = -50;
constexpr float SHARE_BUTTON_LIFT = 166;
constexpr Size SHARE_BOX_SIZE{456, 180};
constexpr Vec2 SHARE_BOX_OFFSET{0, 50};
constexpr float NOTE_Y = 56;

TextStyle darkRedText(float size) {
    return {.size = size, .color = colors::DARK_RED};
}

// Only shows the offer: the 50 is fixed text, and nothing here grants the diamonds.
void addShareOffer(Services& services, Panel& frame) {
    Sprite& box = frame.addInset(SHARE_BOX_SIZE, frame.size().centre() + SHARE_BOX_OFFSET);
    creLabel(services, box, "分享到微信即可领取", SHARE_BOX_SIZE.at(0.5F, 0.8F), darkRedText(30));
    layOutRow({&creSprite(services, box, "add_diamond_2.png").setScale(0.8F),
               &creBitmapLabel(services, box, "x50", "font/yellow.fnt")},
              SHARE_BOX_SIZE.at(0.5F, 0.36F), 8);
    creLabel(services, frame, "Tips:每天只可领取一次哦～", frame.aboveBottom(NOTE_Y), darkRedText(19));
}

} // namespace

void showEasyTemplate(Services& services, const std::string& title, EasyContent content,
                      const std::string& buttonPicture, std::function<void(Node& window)> action) {
    auto& window = showDialog<Popup>(
        services, PopupOptions{.size = PANEL_SIZE, .motion = PopupMotion::None, .backKey = false});
    Panel& frame = window.frame();
    frame.addHeading(title);

    // An empty picture name falls back to the confirm button's picture.
    Button& button =
        creButton(services, frame, buttonPicture.empty() ? "com_confirmBtn.png" : buttonPicture,
                  frame.aboveBottom(BUTTON_Y), [&window, action = std::move(action)] { action(window); });
    creRichLabel(services, button, "领取", {0, 5}, {.lineColor = Color::hex(0x3b8d1f)});
    if (content == EasyContent::ShareForDiamonds) {
        addShareOffer(services, frame);
        button.setY(BUTTON_Y + SHARE_BUTTON_LIFT);
    }
}

} // namespace quillomo
