#pragma once

#include "app/data/LevelTables.h"
#include "platform/scene/Action.h"

#include <initializer_list>
#include <optional>
#include <string>

// The words that pop up over the field. Each is added to `layer`, which lies at the screen's origin, and
// removes itself.

namespace quillomo {

struct Services;

/// Scales to each of these in turn, at the pace of all banners.
[[nodiscard]] Action bounceThrough(std::initializer_list<float> scales);

/// "Ready, go" before a time level.
void showReadyAndGo(Services& services, Node& layer, Callback then);

/// Warns that steps or time run low.
void showTips(Services& services, Node& layer, LimitKind limit, std::optional<Vec2> at = {});

void showAllClean(Services& services, Node& layer, Callback then);

// The extreme mode.

/// Announces the score that has ended a stage.
void breakthroughScore(Services& services, Node& layer, int threshold, Callback then);
/// Announces that groups fall faster.
void showSuperEffect(Services& services, Node& layer);
/// Announces a new best score.
void surpassHeightScore(Services& services, Node& layer);
/// Announces the start or the end of the super-bomb mode.
void showSuperRewardBanner(Services& services, Node& layer, const std::string& picture);

} // namespace quillomo
