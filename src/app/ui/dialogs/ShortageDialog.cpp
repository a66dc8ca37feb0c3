/*
 * Picks one of two windows for a player who has run short: one leads to a shop, the other offers
 * to play on for money or diamonds while a countdown runs. Both get their panel, confirm button
 * and text picture from `ShortageWindow`. In the second, confirming pauses the countdown; then
 * `playOn` removes the window and calls `fn`, or `countOn` lets the time run on. The countdown's
 * end goes through `close`, which is barred while a money payment is under way.
 */
#include "app/ui/dialogs/ShortageDialog.h"

#include "app/data/DAO.h"
#include "app/data/ItemId.h"
#include "app/modules/Revive.h"
#include "app/modules/Services.h"
#include "app/modules/WhileAlive.h"
#include "app/ui/UIUtils.h"
#include "app/ui/dialogs/Countdown.h"
#include "base/CallIfSet.h"

#include <fmt/core.h>

#include <array>
#include <string>

namespace quillomo {

namespace {

constexpr Size PANEL_SIZE{611, 444};
constexpr Vec2 PANEL_OFFSET{0, -30};
constexpr Size CONTENT_SIZE{552, 280};
constexpr float CONTENT_Y = 234;
constexpr float CONFIRM_Y = 40;
constexpr float CAPTION_SIZE = 36;
constexpr float CAPTION_ROOM = 220;
constexpr Vec2 CAPTION_LIFT{0, 5};

// In the content area.
constexpr Vec2 OFFERS_AT{170, 78};
constexpr float OFFER_PITCH = 120;
constexpr float OFFER_SCALE = 0.8F;
constexpr Vec2 TOP_UP_PET_AT{448, 116};
constexpr Vec2 REVIVE_PET_AT{456, 156};
constexpr Vec2 SPEECH_AT{196, 204};
constexpr Vec2 REVIVE_SPEECH_AT{196, 228};
/// A speech box has its tail at the right.
constexpr Vec2 SPEECH_TEXT_OFFSET{-10, 2};
constexpr Vec2 ITEM_AT{196, 122};
constexpr Vec2 REVIVE_ITEM_AT{104, 120};
constexpr Vec2 REVIVE_TEXT_AT{260, 120};
constexpr float ITEM_SCALE = 0.84F;
constexpr Vec2 COUNTDOWN_AT{276, 36};

constexpr int COUNTDOWN_SECONDS = 10;
constexpr float MONEY_BUTTON_LIFT = 10;
constexpr Size NOTE_SIZE{270, 34};

// A currency finds its two pictures at its `ShortageKind` value less one, so the rows must follow
// the order of that enum, counted from 1.
constexpr std::array<std::array<const char*, 2>, 3> OFFER_PICTURES{{
    {"add_diamond_2.png", "add_diamond_1.png"},
    {"add_coin_4.png", "add_coin_6.png"},
    {"add_ap_5.png", "add_ap_6.png"},
}};

/// What the two dialogs share: the panel, the confirm button, and `fn2` after closing.
class ShortageWindow : public Popup {
protected:
    // The base is built first and reads the type for its title, so `options` may be moved into
    // `options_` only after that. `button_` comes last.
    ShortageWindow(Services& services, ShortageOptions options)
        : Popup(services, {.size = PANEL_SIZE,
                           .title = fmt::format("tips_title{}.png", static_cast<int>(options.type)),
                           .motion = PopupMotion::Pop,
                           .offset = PANEL_OFFSET,
                           .backKey = false}),
          options_(std::move(options)),
          button_(creSliceButton(services, frame(), "tips_btn.png", frame().aboveBottom(CONFIRM_Y),
                                 [this] { confirm(); }, {.z = 1})) {
        setOnClosed(options_.fn2);
    }

    // Reached from a tap on the button, by which time the derived window has been built.
    virtual void confirm() = 0;

    [[nodiscard]] const ShortageOptions& options() const { return options_; }
    [[nodiscard]] SliceButton& button() const { return button_; }
    [[nodiscard]] Vec2 captionPlace() const { return button_.size().centre() + CAPTION_LIFT; }
    // The number of the kind is part of the file name, so a kind of 2 gives `tips_txt2.png`. The
    // revive alone has two pictures.
    [[nodiscard]] std::string textPicture() const {
        if (options_.type == ShortageKind::Revive)
            return options_.isLimit ? "tips_txt6_2.png" : "tips_txt6_1.png";
        return fmt::format("tips_txt{}.png", static_cast<int>(options_.type));
    }

    // Returns the caption so that `addDiamondPrice` can set it in a row with the price.
    Node& addCaption(const std::string& text) {
        return shrinkToWidth(creRichLabel(services(), button_, text, captionPlace(),
                                          {.size = CAPTION_SIZE, .lineColor = colors::GREEN_LINE}),
                             CAPTION_ROOM);
    }

    void addSpeech(Node& content, const std::string& box, Vec2 at) {
        Sprite& speech = creSprite(services(), content, box, at);
        creSprite(services(), speech, textPicture(), speech.size().centre() + SPEECH_TEXT_OFFSET);
    }

private:
    ShortageOptions options_;
    SliceButton& button_;
};

/// Leads to the shop for a currency that is lacking.
class TopUpDialog : public ShortageWindow {
public:
    TopUpDialog(Services& services, ShortageOptions given) : ShortageWindow(services, std::move(given)) {
        Sprite& content = creSprite(services, frame(), "tips_bg.png", frame().aboveBottom(CONTENT_Y));
        // Reads `options()`, because `given` has already been moved into the base. A kind without
        // a row makes `at` throw.
        const auto& offers = OFFER_PICTURES.at(static_cast<std::size_t>(options().type) - 1);
        for (int index = 0; const char* offer : offers)
            creSprite(services, content, offer, placeInRow(OFFERS_AT, index++, 2, OFFER_PITCH))
                .setScale(OFFER_SCALE);
        creSprite(services, content, "tips_pet.png", TOP_UP_PET_AT);
        addSpeech(content, "tips_txtBox1.png", SPEECH_AT);
        addCaption("立即补充");
    }

private:
    void confirm() override {
        // `ReviveDialog` passes false here, so that its top-up window stays until the player
        // closes it.
        if (options().windowClose)
            removeFromParent();
        Navigation& navigation = services().navigation;
        if (options().fn)
            options().fn();
        else if (options().type == ShortageKind::Diamonds)
            navigation.showDiamondTopUp(options().places, false);
        else
            navigation.openStore(options().type == ShortageKind::Coins ? StoreTab::Coins : StoreTab::Stamina);
    }
};

/// Offers to play on for a price while a countdown runs.
class ReviveDialog : public ShortageWindow {
public:
    // `content_` must stay declared before `countdown_`, which is added to it. The countdown
    // already runs while the rest of the window is being filled.
    ReviveDialog(Services& services, ShortageOptions given)
        : ShortageWindow(services, std::move(given)), revive_(services),
          content_(frame().addInset(CONTENT_SIZE, frame().aboveBottom(CONTENT_Y))),
          countdown_(content_.add<Countdown>(services, COUNTDOWN_SECONDS, [this] { close(); })) {
        countdown_.setPosition(COUNTDOWN_AT);
        creSprite(services, content_, "tips_pet.png", REVIVE_PET_AT);
        if (options().type == ShortageKind::Revive)
            addReviveOffer();
        else
            addItemOffer();
        // `confirm` asks the same question again to choose the way to pay, so the price shown fits
        // the charge only while the answer stays the same.
        if (revive_.costsMoney())
            addMoneyPrice();
        else
            addDiamondPrice();
    }

    /// A purchase that is under way decides the outcome.
    void close() override {
        // While this is set, one of the two callbacks given to `payMoney` ends the wait: `playOn`
        // or `countOn`.
        if (!paying_)
            Popup::close();
    }

private:
    void addItemOffer() {
        creSprite(services(), content_, textPicture(), REVIVE_SPEECH_AT);
        creSprite(services(), content_, "tips_propBg.png", ITEM_AT);
        // Any kind that is neither a revive nor steps gets the icon for extra time.
        const int item = options().type == ShortageKind::Steps ? ItemId::EXTRA_STEPS : ItemId::EXTRA_TIME;
        creSprite(services(), content_, getPropIcon(services(), item), ITEM_AT).setScale(ITEM_SCALE);
    }

    void addReviveOffer() {
        addSpeech(content_, "tips_txtBox2.png", REVIVE_SPEECH_AT);
        creSprite(services(), content_, "tips_propBg.png", REVIVE_ITEM_AT);
        creSprite(services(), content_, "tips_prop_1.png", REVIVE_ITEM_AT);
        creLabel(services(), content_, "消除最底下三行，复活继续游戏", REVIVE_TEXT_AT, inkText(20, 160));
    }

    void addMoneyPrice() {
        button().setY(CONFIRM_Y + MONEY_BUTTON_LIFT);
        addCaption(revive_.moneyCaption());
        // The box is 34 high and its centre lies 17 below the panel's bottom edge, so it hangs
        // just under the panel.
        Sprite& note = frame().addInset(NOTE_SIZE, frame().aboveBottom(-NOTE_SIZE.height / 2));
        // The sum of 5 yuan is fixed text, and `payMoney` is not given it; a change of price has
        // to be made here as well.
        creLabel(services(), note, "提示：支付5元即可复活！", NOTE_SIZE.centre(), inkText(18));
    }

    void addDiamondPrice() {
        Node& price =
            addIconText(services(), button(), ItemId::DIAMOND, std::to_string(Revive::DIAMOND_PRICE), {},
                        CAPTION_SIZE, colors::GREEN_LINE);
        // The row gives both parts their final places, so the ones they were created at do not
        // matter.
        layOutRow({&price, &addCaption("复活")}, captionPlace(), CAPTION_SIZE / 2);
    }

    void confirm() override {
        // A second tap during a money payment would otherwise start another one.
        if (paying_)
            return;
        // Paused for every way of paying. `paying_` is not set while the top-up window is open, so
        // a running countdown could close this window beneath it.
        countdown_.pause();
        if (revive_.costsMoney()) {
            // Set before the call: if `payMoney` failed at once, `countOn` would clear the flag
            // first, and setting it afterwards would bar both `close` and `confirm` for good.
            paying_ = true;
            revive_.payMoney(
                *this, [this] { playOn(); }, [this] { countOn(); });
        } else if (revive_.payDiamonds()) {
            playOn();
        } else {
            // The kind stays at its default, diamonds. The time runs on only when the player
            // closes that window, and `whileAlive` ties the callback to this one.
            showTipsSupplement(services(),
                               {.fn2 = whileAlive(*this, [this] { countOn(); }), .windowClose = false});
        }
    }

    // Serves both a failed money payment and a closed top-up; in the second case the flag is
    // already false.
    void countOn() {
        paying_ = false;
        countdown_.resume();
    }

    // Both ways of paying end here. It does not use `close`, which would do nothing after a money
    // payment, as `paying_` is still set then.
    void playOn() {
        removeFromParent();
        callIfSet(options().fn);
        revive_.reportToTasks();
    }

    Revive revive_;
    Sprite& content_;
    Countdown& countdown_;
    bool paying_ = false;
};

} // namespace

// Relies on the order of `ShortageKind`: the currencies go up to `Stamina`, and whatever comes
// after it gets the revive window. Nothing here saves `isFirstAp`, so a lack of stamina leads to
// the welfare offer until that key exists.
void showTipsSupplement(Services& services, ShortageOptions options) {
    if (options.type == ShortageKind::Stamina && !services.dao.has("isFirstAp"))
        services.navigation.showWelfare();
    else if (options.type <= ShortageKind::Stamina)
        showDialog<TopUpDialog>(services, std::move(options));
    else
        showDialog<ReviveDialog>(services, std::move(options));
}

} // namespace quillomo
