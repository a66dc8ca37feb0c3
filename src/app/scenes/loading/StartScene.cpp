/*
 * Plays the comic as a chain in which the end of one animation starts the next. The constructor
 * silences the music, loads the skeletons and starts the first animation; the end callback then
 * lays a black fade over the picture and swaps animations while nothing can be seen. The last fade
 * and the skip button both lead to the same closing step, which starts the map music, removes the
 * node and may move on to the older map.
 */
#include "app/scenes/loading/StartScene.h"

#include "app/modules/LoadingManager.h"
#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "app/modules/SoundManage.h"
#include "app/scenes/loading/MiddleExScene.h"
#include "app/ui/effects/SpecialEffect.h"
#include "app/ui/myTool.h"
#include "base/CallIfSet.h"

#include <array>

namespace quillomo {

namespace {

constexpr int FIRST = effectId::FIRST_COMIC_SCENE;
// The ids are consecutive, since each animation is followed by `id + 1`. Another animation needs a
// new `LAST`, its name in the constructor's list and its own cues.
constexpr int LAST = FIRST + 2;

struct Cue {
    int animation;
    // Counted from the start of its own animation, not of the comic: 4007 sounds 2.05 seconds
    // after the second animation begins.
    double seconds;
    int sound;
};

constexpr std::array<Cue, 10> CUES{{
    {FIRST, 0, 4001},
    {FIRST, 2.3, 4002},
    {FIRST, 3.3, 4003},
    {FIRST, 4.2, 4004},
    {FIRST, 4.7, 4005},
    {FIRST, 6, 4011},
    {FIRST + 1, 0, 4006},
    {FIRST + 1, 2.05, 4007},
    {FIRST + 1, 2.77, 4009},
    {LAST, 0.5, 4010},
}};

constexpr Size PICTURE_SIZE{640, 902};
constexpr float ANIMATION_SCALE = 1.5F;
constexpr double FADE_SECONDS = 0.2;
constexpr Vec2 SKIP_FROM_CORNER{-110, 105};

constexpr int LETTERBOX_DEPTH = 2;
constexpr int FADE_DEPTH = 3;
constexpr int SKIP_DEPTH = 100;

} // namespace

StartScene::StartScene(Services& services, Exit exit)
    : services_(services), exit_(exit), closeCallback_(services.loading.comicCloseCallback()) {
    services.sound.stopMusic();
    creTouchLayer(services, *this, 255);
    addLetterbox();
    for (const char* name : {"start_1", "start_2", "start_3"})
        services.effects.loader().load(name);
    startAnimation(FIRST);
    addSkipButton();
}

// Both control points keep the height of their end of the curve, so with positive `x1` and `x2` it
// sets off to the left and arrives moving right.
Action StartScene::bezierFunc(Vec2 start, Vec2 end, float x1, float x2, double seconds) {
    return act::bezierTo(seconds, start - Vec2(x1, 0), end - Vec2(x2, 0), end);
}

void StartScene::addLetterbox() {
    const Size screen = screenSize(services_);
    // On a screen 740 wide each side strip takes (740 - 640) / 2 = 50, and the right one starts at
    // 690.
    const Size side{(screen.width - PICTURE_SIZE.width) / 2, screen.height};
    addAt<ColorLayer>(LETTERBOX_DEPTH, BLACK, side);
    addAt<ColorLayer>(LETTERBOX_DEPTH, BLACK, side).setX(screen.width - side.width);
    addAt<ColorLayer>(LETTERBOX_DEPTH, BLACK, Size(screen.width, (screen.height - PICTURE_SIZE.height) / 2));
}

void StartScene::addSkipButton() {
    const auto skip = [this] {
        finish();
        services_.sound.stopAllEffects();
    };
    creButton(services_, *this, "start/skip.png", screenSize(services_).at(1, 0) + SKIP_FROM_CORNER, skip,
              {.z = SKIP_DEPTH, .audioNum = sounds::SILENT});
}

void StartScene::startAnimation(int id) {
    // The cues are scheduled together with the animation, so their delays run alongside it.
    for (const Cue& cue : CUES) {
        if (cue.animation == id)
            playMusic(cue.seconds, cue.sound);
    }
    services_.effects
        .createSkeletonEffect(
            {.target = *this,
             .id = id,
             .position = screenCentre(services_),
             .fun = [this, id](AnimationNode& ended, const std::string&) { leaveAnimation(ended, id); }})
        .setScale(ANIMATION_SCALE);
}

void StartScene::playMusic(double delay, int soundId) {
    after(delay, [this, soundId] { services_.sound.play(soundId); });
}

void StartScene::leaveAnimation(AnimationNode& animation, int id) {
    animation.stop();
    const auto change = [this, &animation, id] {
        // Runs only once the black is full. Until then the stopped animation must stay alive,
        // because the lambda holds it by reference.
        animation.removeFromParent();
        if (id != LAST)
            startAnimation(id + 1);
    };
    const auto finishAfterLast = [this, id] {
        if (id == LAST)
            finish();
    };
    // A change takes 0.4 seconds: 0.2 to black, the swap, and 0.2 back. The next animation and its
    // cues therefore already run while the black clears.
    addAt<ColorLayer>(FADE_DEPTH, BLACK.withAlpha(0), screenSize(services_))
        .runAction(act::sequence({act::fadeIn(FADE_SECONDS), act::call(change), act::fadeOut(FADE_SECONDS),
                                  act::removeSelf(), act::call(finishAfterLast)}));
}

void StartScene::finish() {
    callIfSet(closeCallback_);
    services_.sound.play(Music::MAP);
    removeFromParent();
    // The continuation captures the navigation and not `this`, because the node has already been
    // removed when it runs.
    if (exit_ == Exit::ToOlderMap)
        BackMainScene(services_, [&navigation = services_.navigation] { navigation.openOlderMap({}); });
}

} // namespace quillomo
