#pragma once

#include "app/modules/GuideLayer.h"
#include "app/rules/field/Cell.h"
#include "app/ui/Style.h"
#include "platform/scene/Node.h"

// The pieces that all guides are put together from.

namespace quillomo {

class GuidedPlay;
struct Services;

/// Dims the screen, swallows every touch, and marks a guide as being on the screen.
Node& createGuideBG(Services& services, Node& parent, int depth = GUIDE_DEPTH);

/// The first press removes the layer and ends the guide on the screen; `then` follows.
void closeOnPress(Services& services, Node& layer, Callback then);

/// The bird, saying the text of the row that fired last.
void createDialogBox(Services& services, Node& parent, Vec2 at);

/// The blinking hint to touch, by its lower right corner.
void createNextGuide(Services& services, Node& parent, Vec2 corner);
/// The same in the corner of the screen.
void createNextGuide(Services& services, Node& parent);

/// The tapping hand, with its fingertip at the point.
Node& addPointingHand(Services& services, Node& parent, Vec2 at, int depth = 0);
/// The hand that shows a swipe; its motions are "right", "left" and "down".
Node& addSwipingHand(Services& services, Node& parent, Vec2 at, std::string_view motion);

/// Draws the ball of a cell over the dim, with its bomb. An empty cell is skipped.
void lightBall(const GuidedPlay& play, Node& dim, Cell cell);

/// Holds the clock of the level in play while a guide over it explains, or lets it go; a guide on another
/// screen only leaves the level's state paused or playing, unless that level is won or lost.
void holdClock(Services& services, Node& owner, bool held);

/// The play that the owner of a guide of the field lies in. Throws when the guide's row has put it on another
/// screen.
[[nodiscard]] GuidedPlay& playOf(Node& owner);

} // namespace quillomo
