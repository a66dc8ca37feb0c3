/*
 * Pops up short-lived words and pictures over the field, each driven by an action sequence that
 * ends with the node gone from the layer. Nothing is stored between calls, so banners can overlap,
 * and the depths settle which lies in front. A banner that takes a `then` calls it from within its
 * sequence, so the game's next move waits for the animation. `bounceThrough` gives several of them
 * a common rhythm.
 */
#include "app/scenes/hud/Banners.h"

#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/rules/Dice.h"
#include "app/scenes/hud/HudLayout.h"
#include "app/ui/Layout.h"
#include "app/ui/myTool.h"

#include <fmt/core.h>

#include <utility>
#include <vector>

namespace quillomo {
namespace {

using namespace act;

// Larger depths lie in front: signals at the back, then the all-clean picture, the stage banner,
// and the tips and super-bomb banners on top.
constexpr int SIGNAL_DEPTH = 100;
constexpr int ALL_CLEAN_DEPTH = 103;
constexpr int STAGE_DEPTH = 300;
constexpr int TOP_DEPTH = 500;

constexpr int NEW_BEST_SOUND = 3001;
constexpr int FEW_STEPS_SOUND = 3008;
constexpr int LITTLE_TIME_SOUND = 3016;
constexpr int SPEED_SOUND = 3018;
constexpr int READY_SOUND = 3051;

/// A cheer under or over the stage banner.
void addCheer(Services& services, Node& banner) {
    // One draw picks the side, a second the picture: two exist for below the banner and three for
    // above.
    const bool isUnder = services.dice.myRandomRange(1, 2) == 1;
    const std::string picture = isUnder
                                    ? fmt::format("surpass_hou_{}.png", services.dice.myRandomRange(1, 2))
                                    : fmt::format("surpass_qian_{}.png", services.dice.myRandomRange(1, 3));
    creSprite(services, banner, picture, {0, isUnder ? -120 : 120});
}

} // namespace

// Each scale takes 0.15 seconds, so a list of four lasts 0.6.
Action bounceThrough(std::initializer_list<float> scales) {
    std::vector<Action> steps;
    for (const float scale : scales)
        steps.push_back(scaleTo(0.15, scale));
    return sequence(std::move(steps));
}

void showReadyAndGo(Services& services, Node& layer, Callback then) {
    services.sound.play(READY_SOUND);
    const Vec2 at = screenCentre(services) + Vec2(0, 150);
    // Shared by both words: 0.3 seconds of growing slightly too large and settling back.
    const Action appear = sequence({parallel({fadeIn(0.2), scaleTo(0.2, 1.1F)}), scaleTo(0.1, 1)});
    creSprite(services, layer, "ready_text.png", at, SIGNAL_DEPTH)
        .setOpacity(0)
        .runAction(sequence({appear, delay(0.3), fadeOut(0.1), removeSelf()}));
    // The first word is gone after 0.3 + 0.3 + 0.1 = 0.7 seconds, and this one starts at 0.75.
    // `then` follows at 0.75 + 0.3 + 0.2 + 0.5 = 1.75 seconds, just before the picture is removed.
    creSprite(services, layer, "ready_go_fight.png", at, SIGNAL_DEPTH)
        .setOpacity(0)
        .runAction(sequence({delay(0.75), appear, delay(0.2),
                             parallel({scaleTo(0.5, 0.2F).eased(Ease::BackIn), fadeOut(0.5)}),
                             call(std::move(then)), removeSelf()}));
}

void showTips(Services& services, Node& layer, LimitKind limit, std::optional<Vec2> at) {
    const bool isTime = limit == LimitKind::Time;
    services.sound.play(isTime ? LITTLE_TIME_SOUND : FEW_STEPS_SOUND);
    Sprite& box =
        creSprite(services, layer, "tips_box.png", at.value_or(fromTop(services, {170, -70})), TOP_DEPTH);
    box.setFlipped(true);
    creSprite(services, box, isTime ? "tips_time_txt.png" : "tips_step_txt.png",
              {box.size().width / 2 - 5, 25});
    // The anchor makes the box grow from a point on its top edge, right of the middle. Cascading
    // opacity lets the text fade along with the box.
    box.setAnchor({0.7F, 1}).setCascadeOpacity(true).setScale(0.1F);
    box.runAction(sequence({scaleTo(0.2, 1.3F), scaleTo(0.1, 1), delay(2),
                            parallel({fadeOut(0.3), moveBy(0.3, {200, 0})}), removeSelf()}));
    // Runs beside the sequence above. The two pulses end at 0.3 + 2 × 0.9 = 2.1 seconds, before
    // the box starts to leave at 2.3, so the two do not compete for the scale at the end.
    box.runAction(
        sequence({delay(0.3), repeat(sequence({delay(0.3), scaleTo(0.3, 1.1F), scaleTo(0.3, 1)}), 2)}));
}

void showAllClean(Services& services, Node& layer, Callback then) {
    // The picture shrinks to a tenth within 0.6 seconds and fades during the next 0.2.
    creSprite(services, layer, "allclean.png", atHeight(services, 0.55F), ALL_CLEAN_DEPTH)
        .runAction(sequence(
            {bounceThrough({1.2F, 0.9F, 1.1F, 0.1F}), fadeOut(0.2), removeSelf(), call(std::move(then))}));
}

void breakthroughScore(Services& services, Node& layer, int threshold, Callback then) {
    // An empty node carries the row and the cheer, so that one action scales them all together.
    Node& banner = layer.addAt(STAGE_DEPTH).setPosition(atHeight(services, 0.65F));
    layOutRow({&creSprite(services, banner, "surpass_tupo.png"),
               &creBitmapLabel(services, banner, std::to_string(threshold), "surpassFont.fnt").setScale(0.9F),
               &creSprite(services, banner, "surpass_fen.png")},
              {0, 0}, 0);
    addCheer(services, banner);
    // `then` is called after 0.6 + 1 + 0.2 + 0.1 = 1.9 seconds, when the banner has shrunk to
    // nothing.
    banner.runAction(sequence({bounceThrough({1.1F, 0.8F, 1, 0.9F}), delay(1), scaleTo(0.2, 1),
                               scaleTo(0.1, 0), call(std::move(then)), removeSelf()}));
}

void showSuperEffect(Services& services, Node& layer) {
    services.sound.play(SPEED_SOUND);
    // This point lies 200 over the top edge, out of sight; the picture starts there and returns to
    // it, 2.5 seconds in all.
    const Vec2 above = fromTop(services, {0, 200});
    creSprite(services, layer, "addSpeed.png", above, SIGNAL_DEPTH)
        .runAction(sequence({delay(0.5), moveTo(0.5, atHeight(services, 0.45F)).eased(Ease::BackOut),
                             delay(1), moveTo(0.5, above).eased(Ease::BackIn), removeSelf()}));
}

void surpassHeightScore(Services& services, Node& layer) {
    services.sound.play(NEW_BEST_SOUND);
    Sprite& banner = creSprite(services, layer, "surpass_1.png", atHeight(services, 0.67F), SIGNAL_DEPTH);
    Sprite& under = creSprite(services, banner, "surpass_2.png");
    // In the banner's own coordinates, this centres the second picture and hangs it with its top
    // at the banner's lower edge.
    under.setPosition(banner.size().width / 2, -under.size().height).setAnchor(anchors::BOTTOM);
    banner.runAction(sequence({bounceThrough({1.2F, 0.9F, 1.1F, 1}), delay(1), removeSelf()}));
}

void showSuperRewardBanner(Services& services, Node& layer, const std::string& picture) {
    // Lasts 1.3 seconds. The caller chooses the picture, so the same motion serves different
    // announcements.
    creSprite(services, layer, picture, atHeight(services, 0.6F), TOP_DEPTH)
        .runAction(sequence({scaleTo(0.3, 1.2F), scaleTo(0.1, 0.9F), scaleTo(0.1, 1), delay(0.5),
                             scaleTo(0.2, 1.1F), scaleTo(0.1, 0), removeSelf()}));
}

} // namespace quillomo
