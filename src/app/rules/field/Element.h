#pragma once

#include <array>

namespace quillomo {

/// Everything that can stand on the field, fall onto it or be a level's target, by its row in the
/// `element` table.
enum class ElementId {
    YellowBall = 1001,
    GreenBall,
    BlueBall,
    PurpleBall,
    OrangeBall,
    RedBall,

    Ice = 2001,
    Wood,
    Fuzzball,
    Stone,
    /// Only pictures: a stone that takes two more hits, and an untouched one.
    CrackedStonePicture,
    WholeStonePicture,

    YellowReward = 3001,
    GreenReward,
    BlueReward,
    PurpleReward,
    OrangeReward,
    RedReward,
    YellowDiamond = 3007,
    GreenDiamond,
    BlueDiamond,
    PurpleDiamond,
    OrangeDiamond,
    RedDiamond,

    Rainbow = 5006,
    Bird = 6001,

    Slime = 7001,
    PoisonMushroom,
    LongMouth,
    BlueSnail,

    SuperBomb = 8001,
    WinBomb,

    DyeingMac = 10001,
    LightningMac,
    RangeMac,
    RowMac,
    ColumnMac,
};

/// The bomb that a ball can carry.
enum class BombType { Range = 1, Row, Column, SameColor };

inline constexpr std::array BALL_COLORS{ElementId::YellowBall, ElementId::GreenBall,  ElementId::BlueBall,
                                        ElementId::PurpleBall, ElementId::OrangeBall, ElementId::RedBall};

[[nodiscard]] constexpr int toNumber(ElementId id) {
    return static_cast<int>(id);
}

[[nodiscard]] constexpr ElementId toElementId(int number) {
    return static_cast<ElementId>(number);
}

/// One of the six colours; the rainbow ball is none of them.
[[nodiscard]] constexpr bool isBallColor(ElementId id) {
    return id >= ElementId::YellowBall && id <= ElementId::RedBall;
}

[[nodiscard]] constexpr bool isObstacle(ElementId id) {
    return (id >= ElementId::Ice && id <= ElementId::Stone) || id == ElementId::Bird;
}

[[nodiscard]] constexpr bool isReward(ElementId id) {
    return id >= ElementId::YellowReward && id <= ElementId::RedReward;
}

[[nodiscard]] constexpr bool isDiamond(ElementId id) {
    return id >= ElementId::YellowDiamond && id <= ElementId::RedDiamond;
}

[[nodiscard]] constexpr bool isMonster(ElementId id) {
    return id >= ElementId::Slime && id <= ElementId::BlueSnail;
}

[[nodiscard]] constexpr bool isMachine(ElementId id) {
    return id >= ElementId::DyeingMac && id <= ElementId::ColumnMac;
}

/// The reward box on a ball of that colour.
[[nodiscard]] constexpr ElementId rewardOfColor(ElementId color) {
    return toElementId(toNumber(color) + 2000);
}

/// The diamond on a ball of that colour.
[[nodiscard]] constexpr ElementId diamondOfColor(ElementId color) {
    return toElementId(toNumber(color) + 2006);
}

} // namespace quillomo
