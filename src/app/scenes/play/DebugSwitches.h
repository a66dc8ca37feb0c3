#pragma once

namespace quillomo {

/// For debugging: every item is unlocked, and none is ever spent.
inline constexpr bool IS_GOD_MODE = false;
/// For debugging: leaves out the hammer and the bursting bubble of a freed bird.
inline constexpr bool TEST_NO_SKELETON_ANI = false;
/// For debugging: a removed target is counted at once, and nothing flies.
inline constexpr bool TEST_NO_FLY2TOP_ANI = false;

} // namespace quillomo
