/*
 * Turns element ids into pictures: those with an animation become skeleton effects, the others a
 * still sprite. A bomb's aura is a child of its ball's picture, and its fixed name is what
 * bombEffectOf finds it by.
 */
#include "app/scenes/play/ElementPictures.h"

#include "app/modules/Services.h"
#include "app/ui/ItemViews.h"
#include "app/ui/effects/SpecialEffect.h"

#include <array>
#include <optional>

namespace quillomo {
namespace {

constexpr int AURA_DEPTH = 10;
constexpr const char* AURA_NAME = "sprEf";

/// By bomb type.
constexpr std::array EFFECT_BOMB_CONF{effectId::RANGE_AURA, effectId::ROW_AURA, effectId::COLUMN_AURA,
                                      effectId::SAME_COLOR_AURA};

// Boxes, machines and monsters take consecutive effect ids in the order of their element ids: the
// element two after YellowReward plays FIRST_REWARD_BOX + 2. Both orders must therefore stay
// alike. An empty result means that the element has only a still picture.
std::optional<int> animationOf(ElementId id) {
    const auto after = [id](ElementId first) { return toNumber(id) - toNumber(first); };
    if (isReward(id))
        return effectId::FIRST_REWARD_BOX + after(ElementId::YellowReward);
    if (isMachine(id))
        return effectId::DYEING_MACHINE + after(ElementId::DyeingMac);
    if (isMonster(id))
        return effectId::FIRST_MONSTER + after(ElementId::Slime);
    if (id == ElementId::Fuzzball)
        return effectId::FUZZBALL;
    if (id == ElementId::Bird)
        return effectId::TRAPPED_BIRD;
    return std::nullopt;
}

} // namespace

Sprite& createStillElement(Services& services, Node& parent, ElementId id, Vec2 position, int depth) {
    Sprite& picture = parent.addChild(getPropSpr(services, toNumber(id)), depth);
    picture.setPosition(position);
    return picture;
}

Node& createSprElement(Services& services, Node& parent, ElementId id, Vec2 position, int depth) {
    if (const auto animation = animationOf(id))
        return services.effects.createSkeletonEffect(
            {.target = parent, .id = *animation, .position = position, .z = depth});
    return createStillElement(services, parent, id, position, depth);
}

// The table starts at bomb type 1, hence the subtraction. A type outside the table makes at()
// throw; that includes 0, which wraps round to a huge index.
Node& createBombEffect(Services& services, Node& ballPicture, BombType type) {
    return services.effects
        .createSkeletonEffect({.target = ballPicture,
                               .id = EFFECT_BOMB_CONF.at(static_cast<std::size_t>(type) - 1),
                               .position = ballPicture.size().centre(),
                               .z = AURA_DEPTH})
        .setScale(SCALE_SPR_LARGE)
        .setName(AURA_NAME);
}

Node* bombEffectOf(const Node& ballPicture) {
    return ballPicture.childByName(AURA_NAME);
}

} // namespace quillomo
