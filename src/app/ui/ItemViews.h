#pragma once

#include "app/data/RewardList.h"
#include "platform/nodes/Sprite.h"

#include <memory>
#include <optional>
#include <string>

// Items and field objects as pictures, by their id in the table `element`.

namespace quillomo {

struct ElementRow;
struct Services;

/// The scale of a plain ball's icon.
inline constexpr float SCALE_SPR_BALL = 0.54F;
/// The scale of a bomb's aura on the field.
inline constexpr float SCALE_SPR_LARGE = 1.8F;

/// An id without a row is logged, and another row stands in for it.
[[nodiscard]] const ElementRow& getPropData(Services& services, int id);
[[nodiscard]] const std::string& getPropIcon(Services& services, int id);

/// The icon at the scale of its kind, in no parent. `ballScale` is for plain balls, `otherScale` for all but
/// those and the monsters.
[[nodiscard]] std::shared_ptr<Sprite> getPropSpr(Services& services, int id,
                                                 std::optional<float> ballScale = {},
                                                 std::optional<float> otherScale = {});

/// The icon, scaled to fit a square of this side.
Sprite& addItemIcon(Services& services, Node& parent, int id, Vec2 at, float side);

/// A square tile with the icon and, unless the count is 0, "×count" at its foot.
Node& addRewardTile(Services& services, Node& parent, Reward reward, Vec2 at, float side = 110);

/// Tiles side by side around `centre`.
Node& addRewardRow(Services& services, Node& parent, const RewardList& rewards, Vec2 centre, float side = 110,
                   float gap = 16);

/// An icon followed by outlined text, such as a price, centred together on `at`.
Node& addIconText(Services& services, Node& parent, int id, const std::string& text, Vec2 at, float size = 32,
                  std::optional<Color> outline = {});

} // namespace quillomo
