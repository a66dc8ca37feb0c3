/*
 * Fills a framed row slot by slot, in the order in which the constructor calls the add methods.
 * All buttons go through addButton(), which advances filled_. A switch adds a ban mark over its
 * picture, and the mark's visibility is the only state it keeps in memory. A press flips the mark,
 * passes the new state on to be saved, and for sound applied at once, and shows a message.
 */
#include "app/scenes/settings/SwitchRow.h"

#include "app/data/SaveViews.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/modules/store/Restore.h"
#include "app/ui/UIUtils.h"

#include <utility>

namespace quillomo {

namespace {

constexpr Size BOX_SIZE{470, 136};
constexpr int ANDROID_SLOTS = 3;
constexpr int SLOTS = 4;
constexpr float BUTTON_Y = 16;
constexpr float CAPTION_Y = -44;
constexpr Vec2 BAN_AT{26, -22};
constexpr float BAN_SCALE = 1.2F;

} // namespace

// slots_ has to equal the number of addButton() calls that follow: two sound switches and one
// reminder on Android, two sound switches and two store buttons elsewhere.
SwitchRow::SwitchRow(Services& services)
    : services_(services),
      slots_(services.settings.platform == PlatformName::Android ? ANDROID_SLOTS : SLOTS) {
    creNineSlice(services, *this, "com_frame2.png", BOX_SIZE);
    addSoundSwitches();
    if (services.settings.platform == PlatformName::Android) {
        const MenuOffSave saved(services.dao);
        addSwitch("apTips", "推送", saved.apTipsOn(), [saved](bool on) { saved.setApTipsOn(on); });
    } else {
        addAppStoreButtons();
    }
}

Button& SwitchRow::addButton(const std::string& name, Callback action) {
    const float pitch = BOX_SIZE.width / static_cast<float>(slots_);
    const float x = placeInRow({0, 0}, filled_, slots_, pitch).x;
    // A divider goes half a pitch before each button but the first: with four slots the pitch is
    // 470 / 4 = 117.5, and the line lies 58.75 to the left.
    if (filled_++ > 0)
        creSprite(services_, *this, "menu_line2.png", {x - pitch / 2, 0});
    creSprite(services_, *this, "menu_" + name + "_txt.png", {x, CAPTION_Y});
    return creButton(services_, *this, "menu_" + name + ".png", {x, BUTTON_Y}, std::move(action));
}

void SwitchRow::addSwitch(const std::string& name, const std::string& subject, bool on,
                          std::function<void(bool)> turn) {
    Button& button = addButton(name, {});
    Node& ban = creSprite(services_, button, "menu_ban.png", BAN_AT).setScale(BAN_SCALE).setVisible(!on);
    button.onClick([this, &ban, subject, turn = std::move(turn)] {
        // A visible mark means off, so its state before the press is the state to turn to.
        const bool turnedOn = ban.isVisible();
        ban.setVisible(!turnedOn);
        turn(turnedOn);
        showTxt(services_, subject + (turnedOn ? "已开启" : "已关闭"));
    });
}

void SwitchRow::addSoundSwitches() {
    const MenuOffSave saved(services_.dao);
    addSwitch("music", "音乐", saved.musicOn(), [this, saved](bool on) {
        saved.setMusicOn(on);
        services_.sound.speakMusic(on ? 1 : 0);
    });
    addSwitch("audio", "音效", saved.audioOn(), [this, saved](bool on) {
        saved.setAudioOn(on);
        services_.sound.speak(on ? 1 : 0);
    });
}

void SwitchRow::addAppStoreButtons() {
    addButton("rebuy", [&services = services_] {
        restorePurchases(services, [&services](int pet) { showReward(services, Reward{pet, 1}); });
    });
    addButton("assess", [this] { services_.sdk.directComment(); });
}

} // namespace quillomo
