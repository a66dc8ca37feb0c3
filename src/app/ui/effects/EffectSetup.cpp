#include "app/ui/effects/EffectSetup.h"

#include "app/ui/effects/EffectId.h"
#include "platform/animation/AnimationNode.h"
#include "platform/scene/Action.h"

#include <algorithm>
#include <array>
#include <limits>

namespace quillomo {
namespace {

using namespace effectId;

constexpr double FADE_IN_SECONDS = 0.3;

struct Setup {
    int firstId = 0;
    int lastId = 0;
    float scale = 2;
    double timeScale = 0.5;
    Vec2 offset{0, 0};
    /// Above 0, the effect fades in to this opacity.
    float fadeInTo = 0;
    /// Played in place of the default motion.
    const char* motion = nullptr;
};

// The super-bomb banner and the lightning machine, whose blend is called hard, are laid over what lies below
// like the rest: adding their light would wash the machine out to white.
constexpr std::array SETUPS{
    Setup{SWALLOW, SWALLOW, 8.5F, 0.5},
    Setup{ROW_BLAST, ROW_BLAST, 1, 0.8},
    Setup{BOMB_APPEARS, BOMB_APPEARS, 2, 2, {-5, 0}},
    Setup{RANGE_AURA, RANGE_AURA, 1.8F, 1, {2, 0}, 255},
    Setup{ROW_AURA, ROW_AURA, 1.8F, 1, {2, 0}, 255, "fireLeftRight"},
    Setup{COLUMN_AURA, COLUMN_AURA, 1.8F, 1, {2, 0}, 255},
    Setup{SAME_COLOR_AURA, SAME_COLOR_AURA, 1.8F, 1, {2, 0}, 255},
    Setup{HAMMER, HAMMER, 1, 1.3, {0, -200}},
    Setup{COLUMN_BLAST, COLUMN_BLAST, 2, 1},
    Setup{BALL_TWINKLE, BALL_TWINKLE, 1, 1.7},
    Setup{.firstId = PRIZE_GLOW, .lastId = PRIZE_GLOW, .motion = "star"},
    Setup{BUBBLE_POP, FUZZBALL_BREAKS, 1, 1},
    Setup{SUPER_BOMB_MODE, SUPER_BOMB_MODE, 1, 1},
    Setup{PET_ATTACK, PET_ATTACK, 1, 1.5},
    Setup{DYEING_MACHINE, DYEING_MACHINE, 0.9F, 1},
    Setup{LIGHTNING_MACHINE, LIGHTNING_MACHINE, 1.5F, 0.5},
    Setup{RANGE_MACHINE, RANGE_MACHINE, 1.1F, 0.5},
    Setup{ROW_MACHINE, COLUMN_MACHINE, 0.9F, 1},
    Setup{FIRST_MONSTER, LAST_MONSTER, 0.82F, 0.5},
    Setup{SNAIL_AURA, ICE_HIT, 0.85F, 0.5},
    Setup{SWIPING_HAND, SWIPING_HAND, 1, 1},
    Setup{LOADING, LOADING, 1, 0.5},
    Setup{REWARD_TIME_BANNER, START_BURST, 1, 1},
    Setup{SIDE_GLOW, SIDE_GLOW, 1, 1, {0, 0}, 160},
    Setup{TAPPING_HAND, TAPPING_HAND, 1, 1},
    Setup{SCORE_STAR, SCORE_STAR, 2, 1},
    Setup{EXTREME_BUTTON, EXTREME_BUTTON, 1, 1},
    Setup{FUZZBALL, FUZZBALL, 1, 0.5},
    Setup{FIRST_REWARD_BOX, LAST_REWARD_BOX, 1, 0.5},
    Setup{TRAPPED_BIRD, TRAPPED_BIRD, 0.33F, 0.5},
    Setup{LAST_ARMATURE + 1, std::numeric_limits<int>::max(), 1, 1},
};

/// The ids of the six large bursts, in the order of the motions of their one armature.
constexpr std::array LARGE_BURSTS{4003, 4005, 4006, 4001, 4004, 4002};

Setup setupOf(int id) {
    const auto* found = std::ranges::find_if(
        SETUPS, [id](const Setup& setup) { return id >= setup.firstId && id <= setup.lastId; });
    return found == SETUPS.end() ? Setup{} : *found;
}

} // namespace

void setUpSkeleton(AnimationNode& node, int id) {
    const Setup setup = setupOf(id);
    node.setTimeScale(setup.timeScale).setScale(setup.scale).setPosition(node.position() + setup.offset);
    if (setup.motion != nullptr)
        node.play(setup.motion);
    if (setup.fadeInTo > 0)
        node.setOpacity(0).runAction(act::fadeTo(FADE_IN_SECONDS, setup.fadeInTo));
}

int armatureMotion(int id) {
    const auto* found = std::ranges::find(LARGE_BURSTS, id);
    return found == LARGE_BURSTS.end() ? 0 : static_cast<int>(found - LARGE_BURSTS.begin());
}

} // namespace quillomo
