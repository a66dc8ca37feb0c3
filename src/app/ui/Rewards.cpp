/*
 * Flies icons between a spot on the screen and the place where the player's stock is shown, for
 * gains and for costs. `showReward` leads through `showItems`, which calls `showCost` for each
 * reward, and that sends off one or more icons through `flyIcon`. Only the last icon of the last
 * item carries the final callback, which also uncovers the screen if touches were blocked. Bars
 * and analytics are started along with the flights and do not wait for them.
 */
#include "app/ui/Rewards.h"

#include "app/data/ItemId.h"
#include "app/modules/Services.h"
#include "app/ui/CurrencyBar.h"
#include "app/ui/ItemViews.h"
#include "app/ui/Layout.h"
#include "app/ui/myTool.h"
#include "base/CallIfSet.h"
#include "platform/scene/Action.h"
#include "platform/scene/Scene.h"

#include <string>

namespace quillomo {

namespace {

constexpr int REWARD_DIM_ALPHA = 80;
constexpr float ITEM_PITCH = 100;
constexpr double ITEM_INTERVAL = 0.3;
constexpr double BAR_SECONDS = 1.6;
/// A bar comes to full opacity in a single frame, and its wait starts after it.
constexpr double BAR_SHOW_SECONDS = 0.01;

constexpr int CURRENCY_ICONS = 3;
constexpr double ICON_INTERVAL = 0.1;
constexpr double FADE_SECONDS = 0.15;
constexpr double FLIGHT_SECONDS = 0.3;
constexpr double SWELL_SECONDS = 0.1;
constexpr float SWELL = 0.1F;
constexpr float BAG_ITEM_SCALE = 0.8F;
constexpr float BAR_ICON_SCALE = 0.88F;
/// Icons of higher ids carry their count.
constexpr int LAST_UNCOUNTED_ITEM = 200;
constexpr float COUNT_HEIGHT = 20;

bool isCurrency(int id) {
    // Takes the whole range between the two ids, so no other kind of item may have an id inside
    // it.
    return id >= ItemId::DIAMOND && id <= ItemId::STAMINA;
}

/// Where the player's stock of the item is shown.
Vec2 stockPlace(int id, StockPlaces places, Size screen) {
    const float middle = screen.width / 2;
    // The store's own places are tested first, as its diamonds would otherwise match the general
    // rule for currencies below.
    if (places == StockPlaces::Store && id == ItemId::DIAMOND)
        return {middle, 53};
    if (places == StockPlaces::Store && id >= ItemId::FIRST_PET)
        return {middle + 195, screen.height - 170};
    // On a screen 480 wide, coins are at 240 - 74 = 166, and each step in id moves the place by
    // 240 / 1.5 = 160: the id below that of coins is at 326, the one above at 6.
    if (isCurrency(id))
        return {middle + static_cast<float>(ItemId::COIN - id) * middle / 1.5F - 74, screen.height - 39};
    return {ItemId::isPet(id) ? 360 : 210, 70};
}

int arrivalSound(int id) {
    switch (id) {
    case ItemId::DIAMOND:
        return sounds::DIAMOND;
    case ItemId::COIN:
        return sounds::COIN;
    case ItemId::STAMINA:
        return sounds::STAMINA;
    default:
        return sounds::CLICK;
    }
}

/// Covers the running scene. The result uncovers it and then calls `next`.
Callback blockTouches(Services& services, int alpha, int depth, Callback next) {
    // Held by a `NodeRef`, as the scene may go, and the layer with it, before the callback runs.
    // Until the callback is called the scene stays covered, so each use has to make sure that it
    // is.
    const NodeRef<> layer = creTouchLayer(services, runningScene(services), alpha, depth);
    return [layer, next = std::move(next)] {
        layer.remove();
        callIfSet(next);
    };
}

/// Sends off the icon of this number, counted from 1.
void flyIcon(Services& services, const CostFlightOptions& flight, int number, Callback done) {
    const int id = flight.id;
    const Vec2 stock = stockPlace(id, flight.places, screenSize(services));
    const Vec2 spot = flight.pos.value_or(screenCentre(services));
    // Without a given scale, currencies and pets keep their full size, and other items are shown
    // at 0.8.
    const float scale = flight.scale.value_or(isCurrency(id) || ItemId::isPet(id) ? 1 : BAG_ITEM_SCALE);
    const float endScale = flight.endScale.value_or(scale);

    Node& layer = flight.layer != nullptr ? *flight.layer : runningScene(services);
    Sprite& icon = layer.addChild(getPropSpr(services, id), depths::DIALOG);
    // A gain starts at the spot and a cost at the stock. Both are screen places and are converted,
    // because the layer may lie elsewhere. The icon starts unseen for the fade-in below.
    icon.setPosition(layer.toLocal(flight.gain ? spot : stock)).setOpacity(0).setCascadeOpacity(true);
    // A cost paid in currency starts at the size of the icon on the bar; other costs start at the
    // picture's own scale.
    if (flight.gain || isCurrency(id))
        icon.setScale(flight.gain ? scale : BAR_ICON_SCALE);
    if (id > LAST_UNCOUNTED_ITEM && flight.count > 0) {
        creBitmapLabel(services, icon, ":" + std::to_string(flight.count), "store_num1.fnt",
                       {icon.size().width / 2, COUNT_HEIGHT});
    }

    const int sound = flight.gain ? arrivalSound(id) : sounds::SILENT;
    // The wait follows the fade-in, so icons sent together appear together and leave 0.1 seconds
    // apart. The first icon of a gain without delay takes 0.15 + 0.1 + 0.3 + 0.15 = 0.7 seconds in
    // all. `delay` has no effect on a cost.
    icon.runAction(act::sequence({
        act::fadeIn(FADE_SECONDS),
        act::delay(number * ICON_INTERVAL + (flight.gain ? flight.delay : 0)),
        act::parallel({act::moveTo(FLIGHT_SECONDS, layer.toLocal(flight.gain ? stock : spot)),
                       act::scaleTo(SWELL_SECONDS, endScale + SWELL)}),
        act::call([&services, sound] { playControlSound(services, sound); }),
        act::parallel({act::scaleTo(FADE_SECONDS, endScale), act::fadeOut(FADE_SECONDS)}),
        act::removeSelf(),
        act::call([done = std::move(done)] { callIfSet(done); }),
    }));
}

/// A bar that is still up from an earlier reward stays longer, with its figure.
void showBar(Services& services, int currency, double seconds) {
    Scene& scene = runningScene(services);
    const std::string name = "rewardBar" + std::to_string(currency);
    // The name is made from the currency, so a scene holds at most one such bar for each.
    Node* bar = scene.childByName(name);
    if (bar == nullptr)
        bar = &scene.addAt<CurrencyBar>(depths::REWARD, services, currency).setName(name);
    // Drops the earlier countdown, which would otherwise still remove the bar; the new fade also
    // brings back a bar that was already going.
    bar->stopAllActions();
    bar->runAction(act::sequence({act::fadeTo(BAR_SHOW_SECONDS, 255), act::delay(seconds),
                                  act::fadeOut(FADE_SECONDS), act::removeSelf()}));
}

/// `interval` is the wait before each item.
void showItems(Services& services, const RewardList& rewards, double interval, RewardShowOptions options) {
    Callback finish = std::move(options.fn);
    // This cover lasts until the last item has arrived. Each `showCost` below adds a clear one for
    // its own item, as `isTouch` is passed on.
    if (!options.isTouch)
        finish = blockTouches(services, REWARD_DIM_ALPHA, depths::REWARD, std::move(finish));

    const int count = static_cast<int>(rewards.size());
    // Three items 0.3 apart keep a bar up for 1.6 + 0.9 = 2.5 seconds, so that it outlasts the
    // arrivals.
    for (const int currency : options.bars)
        showBar(services, currency, BAR_SECONDS + count * interval);
    for (int index = 0; const Reward& reward : rewards) {
        // The place counts from 0, but `index` is already raised when it is used below: the first
        // of three items waits one interval, the last three, and `index == count` marks the last.
        const Vec2 inRow = placeInRow(screenCentre(services), index++, count, ITEM_PITCH);
        showCost(services, {.id = reward.item,
                            .count = reward.count,
                            .gain = true,
                            .pos = options.from.value_or(inRow),
                            .scale = options.scale,
                            .endScale = options.endScale,
                            .isTouch = options.isTouch,
                            .delay = index * interval,
                            .places = options.places,
                            .layer = options.layer,
                            .fn = index == count ? finish : Callback()});
    }
    if (options.analytics)
        reportRewards(services, rewards, *options.analytics);
}

} // namespace

void showReward(Services& services, const RewardList& rewards, RewardShowOptions options) {
    // An empty list would send no icon to call `finish`, and the cover would never go, so the
    // callback is called directly. A list marked `single` sends all its items off without a wait
    // between them.
    if (!rewards.empty())
        showItems(services, rewards, rewards.single ? 0 : ITEM_INTERVAL, std::move(options));
    else
        callIfSet(options.fn);
}

void showReward(Services& services, Reward reward, RewardShowOptions options) {
    RewardList single{reward};
    single.single = true;
    // With an interval of 0 the item leaves without the 0.3 seconds that a list puts before its
    // first one.
    showItems(services, single, 0, std::move(options));
}

void showCost(Services& services, CostFlightOptions options) {
    Callback finish = std::move(options.fn);
    if (!options.isTouch)
        finish = blockTouches(services, 0, depths::DIALOG, std::move(finish));
    const int icons = isCurrency(options.id) ? CURRENCY_ICONS : 1;
    // The highest number waits longest before its flight, so the callback goes with the icon that
    // lands last.
    for (int number = 1; number <= icons; ++number)
        flyIcon(services, options, number, number == icons ? finish : Callback());
}

} // namespace quillomo
