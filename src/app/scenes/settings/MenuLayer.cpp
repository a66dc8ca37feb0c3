/*
 * Lays out the settings menu from three blocks in one panel: the saved record, a row of captioned
 * buttons and the SwitchRow. addRecord() is shared with MenuLayer2, which shows that block alone.
 * The buttons are first collected in a list and then placed, because their number depends on
 * offersGifts(). Each opens something further: the share offer, the redeem dialog or the credits.
 */
#include "app/scenes/settings/MenuLayer.h"

#include "app/data/SaveViews.h"
#include "app/modules/BestScore.h"
#include "app/modules/GameName.h"
#include "app/modules/OnlineParams.h"
#include "app/modules/Services.h"
#include "app/modules/store/ShareReward.h"
#include "app/scenes/settings/ExchangeLayer.h"
#include "app/scenes/settings/SwitchRow.h"
#include "app/ui/UIUtils.h"
#include "app/ui/dialogs/EasyTemplate.h"
#include "native/PlatformBridge.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace quillomo {

namespace {

constexpr Size PANEL_SIZE{560, 480};
constexpr Size RECORD_PANEL_SIZE{560, 260};
constexpr Size ABOUT_SIZE{611, 375};
/// Where the map has its menu button.
constexpr Vec2 MENU_BUTTON_SPOT{60, 60};

constexpr float RECORD_DROP = 140;
constexpr float AVATAR_SHIFT = -166;
constexpr float AVATAR_SIDE = 108;
constexpr float RECORD_TEXT_SHIFT = -90;
constexpr float RECORD_LINE_PITCH = 46;

constexpr float BUTTONS_DROP = 250;
constexpr float BUTTON_PITCH = 160;
constexpr Color BUTTON_LINE = Color::hex(0x1a4f9c);
constexpr float SWITCHES_Y = 114;
constexpr float ABOUT_CONTENT_DROP = 204;

// A player without a saved name gets the menu icon in place of an avatar; either picture is fitted
// into the same 108 by 108 square, so the text beside it need not move.
void addRecord(Services& services, Panel& frame) {
    const auto name = savedGameName(services.dao);
    fitInto(creSprite(services, frame, name ? avatarPicture(name->avatar) : "menu_icon.png",
                      frame.belowTop(RECORD_DROP, AVATAR_SHIFT)),
            {AVATAR_SIDE, AVATAR_SIDE});
    // Anchored at its left end, 22 right of the avatar's edge (-166 + 54 = -112 against -90), so a
    // longer number grows away from the picture.
    const auto addLine = [&](std::string text, float drop) {
        creLabel(services, frame, std::move(text), frame.belowTop(drop, RECORD_TEXT_SHIFT), inkText(28))
            .setAnchor({0, 0.5F});
    };
    // The two lines lie half a pitch above and below the avatar's centre: drops of 117 and 163
    // around 140.
    addLine(fmt::format("历史最高：{}", BestScore(services).value()), RECORD_DROP - RECORD_LINE_PITCH / 2);
    addLine(fmt::format("当前进度：第 {} 关", SectionSave(services.dao).getTopLevel()),
            RECORD_DROP + RECORD_LINE_PITCH / 2);
}

/// On iOS they wait for the server to say that the app is not under review.
bool offersGifts(Services& services) {
    return services.settings.platform != PlatformName::Ios || services.online.text("isReview") == "unReview";
}

} // namespace

MenuLayer::MenuLayer(Services& services)
    : Popup(services, {.size = PANEL_SIZE, .title = "menu_title.png", .origin = MENU_BUTTON_SPOT}) {
    addRecord(services, frame());
    addButtons();
    frame().add<SwitchRow>(services).setPosition(frame().aboveBottom(SWITCHES_Y));
}

void MenuLayer::addButtons() {
    std::vector<std::pair<std::string, Callback>> buttons;
    if (offersGifts(services())) {
        buttons.emplace_back("分享奖励", [this] { showShareOffer(); });
        buttons.emplace_back("兑换码", [this] { add<ExchangeLayer>(services()); });
    }
    buttons.emplace_back("关于我们", [this] { showAbout(); });
    // Taken before the loop because each place depends on the whole number: three buttons with the
    // gifts, one without.
    const int count = static_cast<int>(buttons.size());
    for (int index = 0; const auto& [caption, action] : buttons) {
        const Vec2 at = placeInRow(frame().belowTop(BUTTONS_DROP), index++, count, BUTTON_PITCH);
        creLabel(services(), creButton(services(), frame(), "menu_btn.png", at, action), caption, {0, 4},
                 outlinedText(26, BUTTON_LINE));
    }
}

void MenuLayer::showShareOffer() {
    // The callbacks hold the services and a NodeRef to the offer window, but not this menu, so
    // they do not depend on the menu once sharing has begun.
    const auto share = [&services = services()](Node& window) {
        shareForReward(services, [&services, offer = NodeRef<>(window)](Reward reward) {
            showReward(services, reward);
            offer.remove();
        });
    };
    showEasyTemplate(services(), "share/share_text.png", EasyContent::ShareForDiamonds, "confirm_btn.png",
                     share);
}

void MenuLayer::showAbout() {
    // The credits need no class of their own: a plain Popup is added to the menu, and its frame
    // gets one picture chosen by the channel.
    Panel& about = add<Popup>(services(), PopupOptions{.size = ABOUT_SIZE,
                                                       .title = "menu_aboutTitle.png",
                                                       .motion = PopupMotion::None})
                       .frame();
    const bool carrier = services().platformBridge.getChannel() == "play";
    creSprite(services(), about, carrier ? "telecom_content.png" : "menu_aboutContent.png",
              about.belowTop(ABOUT_CONTENT_DROP));
}

MenuLayer2::MenuLayer2(Services& services)
    : Popup(services, {.size = RECORD_PANEL_SIZE, .title = "menu_title.png", .origin = MENU_BUTTON_SPOT}) {
    addRecord(services, frame());
}

} // namespace quillomo
