/*
 * Builds the map's overlay once, in the constructor, and later changes its looks in place. Buttons
 * are found by tag through one table, while the right-hand ones are also kept in a list whose
 * order is their order down the screen. Two paths change them: refresh() works out looks and
 * badges from the save and the modules, and setButtonState() takes ready states from outside. Both
 * go through apply() for badges and end by laying out the right column, which has no places until
 * one of them has run. Most taps go on to the actions object or to navigation.
 */
#include "app/scenes/map/hub/StatusLayer.h"

#include "app/data/ItemId.h"
#include "app/data/SaveViews.h"
#include "app/modules/GuideLayer.h"
#include "app/modules/Navigation.h"
#include "app/modules/Sdk.h"
#include "app/modules/Services.h"
#include "app/modules/store/NovicePack.h"
#include "app/scenes/map/hub/ExtremeButton.h"
#include "app/scenes/map/hub/HubButton.h"
#include "app/scenes/map/hub/HubFacts.h"
#include "app/scenes/map/hub/StockBars.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "base/CallIfSet.h"
#include "native/PlatformBridge.h"

#include <utility>

namespace quillomo {

namespace {

/// From the screen's edges to the middle of the buttons.
constexpr float MARGIN = 60;
constexpr float BAR_HEIGHT = 67;
constexpr float LEFT_COLUMN_BELOW_TOP = BAR_HEIGHT + 65;
constexpr float RIGHT_COLUMN_BELOW_TOP = BAR_HEIGHT + 50;
constexpr float EXTRA_GAP_OVER_LEADERBOARD = 7;
constexpr float EXTRA_GAP_OVER_SERVICE = 6;
constexpr float GAP_BEFORE_STORE = 24;
constexpr float GAP_BEFORE_PETS = 80;
constexpr float EXTREME_FROM_RIGHT = 120;
constexpr float NEW_EXTREME_FROM_RIGHT = 100;
constexpr float NOVICE_GLOW_SCALE = 1.6F;
constexpr Vec2 STAR_TOTAL_PLACE{0, 6};

} // namespace

StatusLayer::StatusLayer(Services& services, const MapProfile& profile, Node& map)
    : services_(services), profile_(profile), map_(map), actions_(services, profile, map) {
    // The size must be set before any button is added, since the columns and the extreme button
    // measure their places from it.
    setSize(map.size());
    add<RollingBar>(services, ItemId::DIAMOND);
    add<RollingBar>(services, ItemId::COIN);
    add<StaminaBar>(services);
    addLeftColumn();
    if (profile.isOlder())
        addOlderRightColumn();
    else
        addRightColumn();
    addBottomRow();
    addExtremeButton();
}

void StatusLayer::setButtonState(const std::vector<HubButtonState>& states) {
    for (const HubButtonState& state : states)
        apply(state);
    RefreshRightButton();
}

void StatusLayer::refresh() {
    const SectionSave section(services_.dao);
    const bool hasLeaderboard =
        limitMode(services_.dao).get(false) && section.isPassed(profile_.extremeLevel);
    // Either condition is enough to take the grey away: the opened extreme mode with its level
    // passed, or the flag from setTopVisible().
    button(HubTag::Leaderboard)->setGrey(!hasLeaderboard && !topVisible_);
    button(HubTag::Pets)->setGrey(!actions_.isPetLevelPassed() || !hubFacts::ownsPet(services_));
    // This has to come before the column is laid out at the end, because a hidden button gives up
    // its place there.
    if (!hubFacts::isStarRewardLeft(services_))
        button(HubTag::StarGift)->setVisible(false);
    starTotal_->setText(std::to_string(section.getAllStarNum()));

    raiseBadge(HubTag::Service, services_.sdk.isNewUMMessage() ? 1 : 0);
    raiseBadge(HubTag::Achievements, hubFacts::claimableAchievements(services_));
    // Only the older map takes the badge of its task button from the seven-day tasks here. On the
    // other map this refresh leaves that badge as it is.
    if (profile_.isOlder())
        raiseBadge(HubTag::Tasks, hubFacts::claimableSevenDayTasks(services_));
    raiseBadge(HubTag::StarGift, hubFacts::claimableStarRewards(services_));
    raiseBadge(HubTag::SignIn, hubFacts::isSignInDue(services_, profile_.kind) ? 1 : 0);
    RefreshRightButton();
}

HubButton* StatusLayer::button(HubTag tag) const {
    const auto found = buttons_.find(tag);
    return found == buttons_.end() ? nullptr : found->second;
}

// The new button becomes a child of this layer, and the table keeps a plain pointer to it for
// later lookups. A second button with the same tag would take over the entry, while the first
// stayed on the screen.
HubButton& StatusLayer::addButton(HubTag tag, const std::string& picture, Callback onTap) {
    return *(buttons_[tag] = &add<HubButton>(services_, picture, std::move(onTap)));
}

void StatusLayer::addLeftColumn() {
    float top = size().height - LEFT_COLUMN_BELOW_TOP;
    top = addButton(HubTag::Achievements, "main_achievement.png", [this] {
              services_.navigation.showAchievements(map_);
          }).hangFrom({MARGIN, top});
    top = addButton(HubTag::Leaderboard, "main_top.png", [this] {
              actions_.tapLeaderboard();
          }).hangFrom({MARGIN, top - EXTRA_GAP_OVER_LEADERBOARD});

    HubButton& service = addButton(HubTag::Service, "main_service.png", [this] {
        // The button is looked up at tap time because it does not exist yet when this handler is
        // made. The badge goes before the service opens, and the callback below can raise it
        // again.
        button(HubTag::Service)->setBadge(0);
        actions_.tapService();
    });
    top = service.hangFrom({MARGIN, top - EXTRA_GAP_OVER_SERVICE});
    services_.sdk.onUMengCallBack(
        service, [&service, &sdk = services_.sdk] { service.setBadge(sdk.isNewUMMessage() ? 1 : 0); });

    // The pack comes last in the column because it may be absent, and then no gap is left between
    // other buttons.
    if (!NovicePack(services_).isOwned())
        addNovicePack(top);
}

void StatusLayer::addNovicePack(float top) {
    HubButton& pack =
        addButton(HubTag::NovicePack, "main_newPackage.png", [this] { actions_.tapNovicePack(); });
    pack.hangFrom({MARGIN, top});
    // Until the pet level is passed the pack is grey and gets neither a badge nor a glow, though
    // it still answers a tap.
    if (!actions_.isPetLevelPassed()) {
        pack.setGrey(true);
        return;
    }
    pack.setBadge(1);
    services_.effects.createSkeletonEffect({.target = pack, .id = effectId::NOVICE_PACK_GLOW, .z = -1})
        .setScale(NOVICE_GLOW_SCALE);
}

void StatusLayer::addRightColumn() {
    rightColumn_.push_back(&addButton(HubTag::SignIn, "main_ sign.png", [this] { actions_.tapSignIn(); }));
    addStarGift();
    rightColumn_.push_back(
        &addButton(HubTag::Tasks, "main_7Day.png", [this] { services_.navigation.showTaskBoard(map_); }));
    // Either condition alone brings the button in. It is the last of its column, so the others
    // keep their places without it.
    if (services_.sdk.getIsReview() == "unReview" || services_.platformBridge.getChannel() == "play") {
        rightColumn_.push_back(&addButton(HubTag::MoreGames, "moregame.png", [this] {
            services_.platformBridge.nativeFunc("moreGame", "openMore");
        }));
    }
}

void StatusLayer::addOlderRightColumn() {
    rightColumn_.push_back(&addButton(HubTag::Tasks, "main_7Day.png",
                                      [this] { services_.navigation.showSevenDayMissions(map_); }));
    rightColumn_.push_back(&addNetworkButton(HubTag::SignIn, "main_ sign.png", &HubActions::tapSignIn));
    addStarGift();
    rightColumn_.push_back(&addNetworkButton(HubTag::Activity, "Activity.png", &HubActions::tapActivity));
}

// Both kinds of map must call this, since refresh() uses the gift button and the star total
// without a null check. The total is a child of the button and so disappears with it.
void StatusLayer::addStarGift() {
    HubButton& gift = addButton(HubTag::StarGift, "main_starGift.png",
                                [this] { services_.navigation.showStarRewards(map_, {}); });
    starTotal_ = &creBitmapLabel(services_, gift, "0", "star_num.fnt", STAR_TOTAL_PLACE);
    rightColumn_.push_back(&gift);
}

HubButton& StatusLayer::addNetworkButton(HubTag tag, const std::string& picture, void (HubActions::*tap)()) {
    // The action runs first and the network is asked about afterwards, so the look tells how
    // things stood at this tap. The handler finds the button by its tag because it is made before
    // the button.
    HubButton& made = addButton(tag, picture, [this, tag, tap] {
        (actions_.*tap)();
        button(tag)->setGrey(!actions_.isOnline());
    });
    made.setGrey(!actions_.isOnline());
    return made;
}

void StatusLayer::addBottomRow() {
    auto& menu = add<HubButton>(services_, "main_menu.png", [this] { services_.navigation.showMenu(map_); });
    auto& store = add<HubButton>(services_, "main_store.png",
                                 [this] { services_.navigation.openStore(StoreTab::Packages); });
    HubButton& pets = addButton(HubTag::Pets, "main_pet.png", [this] { actions_.tapPets(); });
    // The menu's width sets the spacing for all three buttons. With a width of 90 their middles
    // lie at x = 60, 174 and 344.
    const float width = menu.face().size().width;
    menu.setPosition(MARGIN, MARGIN);
    store.setPosition(menu.position() + Vec2(width + GAP_BEFORE_STORE, 0));
    pets.setPosition(store.position() + Vec2(width + GAP_BEFORE_PETS, 0));
}

void StatusLayer::addExtremeButton() {
    if (limitMode(services_.dao).get(false)) {
        extremeButton_ = add<ExtremeButton>(services_, Vec2(size().width - EXTREME_FROM_RIGHT, MARGIN),
                                            [this] { actions_.tapExtremeMode(); });
    } else {
        extremeButton_ = creButton(services_, *this, "main_limitMode.png", {size().width - MARGIN, MARGIN},
                                   [this] { actions_.tapClosedExtremeMode(); });
    }
}

// The extreme mode is tested first because its button is not in the table. The last branch relies
// on the order of the HubTag values: tags after StarGift are ignored there, and so are buttons
// this map does not have. The pet button needs no null check, as each map builds one.
void StatusLayer::apply(const HubButtonState& state) {
    HubButton* target = button(state.tag);
    if (state.tag == HubTag::Extreme && state.open) {
        openExtremeMode();
    } else if (state.tag == HubTag::Extreme) {
        limitMode(services_.dao).set(false);
    } else if (state.tag == HubTag::Pets) {
        target->setGrey(false);
    } else if (target && state.tag <= HubTag::StarGift) {
        target->setVisible(state.visible);
        target->setBadge(state.red);
    }
}

void StatusLayer::openExtremeMode() {
    // A state that reports the mode as open again stops here, so the button is neither replaced
    // nor popped in a second time.
    if (limitMode(services_.dao).get(false))
        return;
    limitMode(services_.dao).set(true);
    extremeButton_.remove();
    // This button enters the mode directly, while one built from an already open save goes through
    // tapExtremeMode(). It also stands 20 further to the right.
    auto& opened = add<ExtremeButton>(services_, Vec2(size().width - NEW_EXTREME_FROM_RIGHT, MARGIN),
                                      [this] { actions_.enterExtremeMode(); });
    // The guide's callbacks are read when the button reports a move, not now, so ones that are set
    // later still count.
    opened.onMove([&guide = services_.guide](bool inside) {
        callIfSet(inside ? guide.MoveEndFun : guide.MoveEndFun2);
    });
    opened.popIn();
    // The old button has been removed, so the reference must move to the new one before
    // extremeButton() is used again.
    extremeButton_ = opened;
}

// A count of zero changes nothing, so a badge already showing is not cleared from here.
void StatusLayer::raiseBadge(HubTag tag, int count) {
    if (count > 0)
        apply({.tag = tag, .red = count});
}

// Places run from the top down and skip hidden buttons, so the column closes up. On a layer 960
// high the first visible button hangs at 843, and if it is 100 high the next hangs at 709.
void StatusLayer::RefreshRightButton() {
    float top = size().height - RIGHT_COLUMN_BELOW_TOP;
    for (HubButton* each : rightColumn_) {
        if (each->isVisible())
            top = each->hangFrom({size().width - MARGIN, top});
    }
}

} // namespace quillomo
