/*
 * Plays the app at random from a seed and reports the first fault. A run prepares a save, then
 * alternates bursts of random acts with escapes that must reach the map and leave it again. Acts
 * tell noteCause() that coins or diamonds may now change, and check() throws when they change
 * outside the allowed steps or when an error is logged; run() turns the exception into the report.
 * The two share funds_, windows_ and causeLastsUntil_, so a new kind of act that can pay or charge
 * has to call noteCause() before the next check().
 */
#include "support/Shaker.h"

#include "app/data/SaveViews.h"
#include "app/modules/GuideLayer.h"
#include "app/rules/Dice.h"
#include "app/rules/level/Draws.h"
#include "app/scenes/map/MapScene.h"
#include "app/scenes/result/GameOverLayer.h"
#include "app/scenes/tasks/LuckDrawLayer.h"
#include "app/ui/Popup.h"
#include "base/RandomGenerator.h"
#include "support/GuideFollower.h"
#include "support/PetSaves.h"
#include "support/RandomFinger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace quillomo {
namespace {

// The order matters, because the constructor casts seed % 4 to this type: 4 gives AtAGuide, 5 New,
// 6 Middle and 7 Finished.
enum class Start { AtAGuide, New, Middle, Finished };

constexpr int LEVEL_COUNT = 120;
constexpr int EXTREME_OPENS_AFTER = 20;
constexpr int STEPS_BETWEEN_ESCAPES = 5000;
/// Enough to play a level to its end by chance.
constexpr int ESCAPE_LIMIT_STEPS = 600 * STEPS_PER_SECOND;
/// A reply comes a step after its request, and a button may show its press before it acts.
constexpr int STEPS_TO_TAKE_EFFECT = 2;
/// A dialog may act only when it has closed.
constexpr int STEPS_TO_CLOSE = 30;
constexpr int PILE_FLICKS = 40;
constexpr Vec2 FLICK{0, -150};
constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;

HarnessOptions drawOptions(Start start, Dice& dice) {
    using enum PlatformName;
    // A braced list is evaluated from left to right, so a seed draws the same platform and width
    // each time. Linux is listed twice to get two chances in five.
    return {.title = true,
            .tutorial = start == Start::New || start == Start::AtAGuide,
            .settings = {.platform = drawFrom<PlatformName>({Linux, Linux, Android, Ios, Windows}, dice)},
            .width = drawFrom<float>({640, 768, 852}, dice)};
}

class Shaker {
public:
    explicit Shaker(std::uint32_t seed)
        : start_(static_cast<Start>(seed % 4)), generator_(seed), app_(drawOptions(start_, dice_)) {}

    ShakeReport run(std::int64_t steps) {
        try {
            if (start_ == Start::AtAGuide)
                skipToAGuide();
            else if (start_ != Start::New)
                makeProgress();
            // The baseline is read once the save is prepared, or the first check() would take the
            // coins given there for an unexplained change.
            funds_ = funds();
            while (report_.steps < steps) {
                // The last burst is cut short: asked for 12000 steps and now at 10100, it aims for
                // 12000, not 15100. Its final act may overrun that, and an escape follows even
                // this burst.
                const std::int64_t until = std::min(steps, report_.steps + STEPS_BETWEEN_ESCAPES);
                while (report_.steps < until)
                    act();
                escape();
            }
            if (app_.log.count("has the wrong form") > 0)
                throw HarnessError("the game could not read what it had saved");
        } catch (const std::exception& error) {
            report_.fault = fmt::format("step {}: {}; guide {}; on the screen: [{}]", report_.steps,
                                        error.what(), follower_.shownGuide(), fmt::join(app_.texts(), " | "));
        }
        return report_;
    }

private:
    /// Coins and diamonds.
    using Funds = std::pair<int, int>;

    void skipToAGuide() {
        using namespace guideId;
        follower_.skipToLevelOf(drawFrom<int>(
            {FIRE_BOMB, RANGE_BOMB, SAME_COLOR_BOMB, RAINBOW, STEP_BOOST, PET_GIFT, PET_SKILL, EXTREME_KEY},
            dice_));
    }

    void makeProgress() {
        if (start_ == Start::Finished) {
            SectionSave(app_.dao()).setAll(std::vector<int>(LEVEL_COUNT, 3));
        } else {
            // Drawn in a statement of its own, since the order in which arguments are evaluated is
            // not fixed and two draws in one call could swap their values.
            const int level = dice_.myRandomRange(EXTREME_OPENS_AFTER + 1, LEVEL_COUNT);
            app_.reachLevel(level, dice_.myRandomRange(1, 3));
        }
        limitMode(app_.dao()).set(true);
        fightWithPet(app_, 1);
        ResourceSave(app_.dao()).setCoin(drawFrom<int>({0, 900, 90000}, dice_));
        ResourceSave(app_.dao()).setDiamond(drawFrom<int>({0, 40, 9000}, dice_));
        app_.restart();
    }

    // One draw out of 1000 picks the act, each bound being the end of a range: 3 to 8 jump the
    // clock, 9 to 28 change the bridges. Where the level cannot be steered, 66 to 75 fall through
    // to an ordinary touch. A requested quit forces a restart whatever was drawn.
    void act() {
        const int kind = dice_.myRandomRange(1, 1000);
        if (app_.director().isQuitRequested() || kind <= 2)
            restart();
        else if (kind <= 8)
            jumpClock();
        else if (kind <= 28)
            changeBridges();
        else if (kind <= 43)
            app_.notify(NativeCallback::FOCUS_LOST);
        else if (kind <= 53)
            playSensibly(dice_.myRandomRange(1, 60));
        else if (kind <= 65)
            holdTouch();
        else if (kind <= 75 && PlayDriver(app_).canSteer())
            pileUp();
        else if (kind <= 600)
            touchOrGoBack();
        else
            wait(dice_.myRandomRange(1, kind <= 630 ? 150 : 25));
        check();
    }

    void touchOrGoBack() {
        if (dice_.myRandomRange(1, 12) == 1)
            app_.pressBack();
        else
            finger_.gesture([this] { noteCause(); });
        noteCause();
    }

    /// The screen may change under the finger.
    void holdTouch() {
        const Vec2 point = finger_.drawPoint();
        app_.press(point);
        if (dice_.myRandomRange(1, 2) == 1)
            app_.pressBack();
        noteCause();
        // A held button may repeat.
        app_.step(dice_.myRandomRange(1, 90));
        app_.release(point);
        noteCause();
    }

    /// Chance alone would seldom follow a guide or win a level.
    void playSensibly(int glances) {
        for (; glances > 0; --glances) {
            const int breaks = follower_.breaksTaken();
            follower_.glance();
            // Breaks taken inside glance() bypass restart(), so their number is added to the
            // launches here.
            report_.launches += follower_.breaksTaken() - breaks;
            noteCause();
        }
    }

    /// Chance alone would leave a level sooner than lose it.
    void pileUp() {
        for (int flicks = 0; flicks < PILE_FLICKS && app_.find<Popup>() == nullptr; ++flicks) {
            const Vec2 middle = app_.director().visibleSize().centre();
            app_.drag(middle, middle + FLICK, 3);
            noteCause();
            wait(30);
        }
    }

    void wait(int steps) {
        // Single steps let check() judge a change of funds at the very step it comes, while
        // causeLastsUntil_ can still tell whether it was due.
        for (; steps > 0; --steps) {
            app_.step();
            check();
        }
    }

    void changeBridges() {
        app_.native.networkAvailable = dice_.myRandomRange(1, 3) > 1;
        app_.native.refusePurchases = dice_.myRandomRange(1, 2) == 1;
        const bool garbles = dice_.myRandomRange(1, 5) == 1;
        // Both replies get the same text, and nullopt clears whatever an earlier act had set.
        app_.native.codeReply = app_.native.onLineReply =
            garbles ? std::optional(drawFrom<std::string>({"", "[1]", "{}", "{\"data\":"}, dice_))
                    : std::nullopt;
        holdReplies(dice_.myRandomRange(1, 3) == 1);
    }

    void holdReplies(bool hold) {
        // Only going from held to released is a cause, because the replies that were waiting may
        // now arrive and pay. Repeating the present state does nothing.
        if (std::exchange(app_.native.holdReplies, hold) && !hold)
            noteCause();
    }

    void jumpClock() {
        app_.clock.advance(
            drawFrom<double>({600, 5 * HOUR, DAY, DAY, DAY, 8 * DAY, 400 * DAY, -HOUR, -2 * DAY}, dice_));
    }

    void restart() {
        // The old launch's cause is dropped but funds_ is kept, so the check() at the end of act()
        // finds coins that were lost or gained across the restart. That check() also replaces
        // windows_, whose dialogs would otherwise seem to have just closed.
        ++report_.launches;
        app_.restart([this] { jumpClock(); });
        stepsOfLaunch_ = 0;
        causeLastsUntil_ = 0;
    }

    /// With sound bridges and without a restart, touches must lead to the bare map, and from there onwards.
    void escape() {
        holdReplies(false);
        const auto isOnMap = [this] { return dynamic_cast<const MapScene*>(&app_.scene()) != nullptr; };
        fumbleUntil([&] { return isOnMap() && app_.find<Popup>() == nullptr; }, "the map cannot be reached");
        fumbleUntil([&] { return !isOnMap(); }, "the map cannot be left");
    }

    void fumbleUntil(const std::function<bool()>& isThrough, const char* fault) {
        // The limit is tested between attempts, so it can be overrun a little. The wait after each
        // attempt makes sure that steps pass and the limit is reached even if the touches have no
        // effect.
        const std::int64_t limit = report_.steps + ESCAPE_LIMIT_STEPS;
        while (!isThrough()) {
            if (report_.steps > limit)
                throw HarnessError(fault);
            if (follower_.shownGuide() != guideId::NONE && dice_.myRandomRange(1, 2) == 1)
                playSensibly(1);
            else
                touchOrGoBack();
            wait(dice_.myRandomRange(1, 20));
        }
    }

    /// What changed just now, or does in the next steps, was asked for by a touch or granted by a reply.
    void noteCause() {
        countSteps();
        // A dialog that went, in front or not, was confirmed or cancelled, and may act once it has closed.
        const bool hasClosed = std::ranges::any_of(
            windows_, [](const NodeRef<Popup>& window) { return !window || window->isClosing(); });
        const int delay = hasClosed ? STEPS_TO_CLOSE : STEPS_TO_TAKE_EFFECT;
        // The later end wins, so a touch cannot shorten what a closing dialog was granted: closed
        // at step 1000 it lasts until 1030, and a touch at 1010, good until 1012, leaves that
        // alone. This has to precede check(), which judges by it and then renews windows_.
        causeLastsUntil_ = std::max(causeLastsUntil_, report_.steps + delay);
        check();
    }

    [[nodiscard]] std::vector<NodeRef<Popup>> openWindows() const {
        std::vector<NodeRef<Popup>> windows;
        addOpenWindows(app_.scene(), windows);
        return windows;
    }

    static void addOpenWindows(Node& node, std::vector<NodeRef<Popup>>& windows) {
        for (const auto& child : node.children()) {
            // Closing dialogs are left out so that each closing is noticed once, at the first
            // noteCause() after it. The search goes on below a dialog too, as one may lie inside
            // another.
            if (auto* window = dynamic_cast<Popup*>(child.get());
                window != nullptr && window->isShown() && !window->isClosing())
                windows.emplace_back(*window);
            addOpenWindows(*child, windows);
        }
    }

    /// A level's result and the lucky draw pay at a time of their own.
    [[nodiscard]] bool hasCause() const {
        return report_.steps <= causeLastsUntil_ || app_.find<GameOverLayer>() != nullptr ||
               app_.find<LuckDrawLayer>() != nullptr;
    }

    void check() {
        countSteps();
        if (!app_.log.errors().empty())
            throw HarnessError(app_.log.firstError());
        // The new amounts become the baseline whether or not they had a cause, so an allowed
        // change is not held against a later step.
        const Funds before = std::exchange(funds_, funds());
        if (funds_.first < 0 || funds_.second < 0 || (funds_ != before && !hasCause()))
            throw HarnessError(fmt::format("coins and diamonds went from {} to {}", before, funds_));
        windows_ = openWindows();
    }

    // A step counter lower than before means a new launch: from 700 to 730 adds 30, from 700 to 12
    // adds 12.
    void countSteps() {
        const std::int64_t now = app_.director().stepCount();
        const std::int64_t before = std::exchange(stepsOfLaunch_, now);
        report_.steps += now >= before ? now - before : now;
    }

    [[nodiscard]] Funds funds() const {
        const ResourceSave resource(app_.dao());
        return {resource.coin(), resource.diamond()};
    }

    // Members are initialised in this order, and it must stay so: app_ is built from start_ and
    // dice_, dice_ from generator_, and the finger and the follower from app_.
    Start start_;
    SeededGenerator generator_;
    GeneratorDice dice_{generator_};
    AppHarness app_;
    RandomFinger finger_{app_, dice_};
    GuideFollower follower_{app_};
    ShakeReport report_;
    Funds funds_;
    /// The dialogs that were open at the last check.
    std::vector<NodeRef<Popup>> windows_;
    std::int64_t stepsOfLaunch_ = 0;
    std::int64_t causeLastsUntil_ = 0;
};

} // namespace

ShakeReport shakeApp(std::uint32_t seed, std::int64_t steps) {
    return Shaker(seed).run(steps);
}

} // namespace quillomo
