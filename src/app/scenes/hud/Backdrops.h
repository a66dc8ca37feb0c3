#pragma once

// What is staged behind the field while the player is being rewarded. Each is added to the play scene.

namespace quillomo {

class Node;
struct Services;

/// Glows and sparkles at both sides, for the rest of a won level.
void addRewardBackdrop(Services& services, Node& scene);

/// The rushing sky of the super-bomb mode, with its side glows. It runs until the node is removed.
Node& addRollingBackground(Services& services, Node& scene);

} // namespace quillomo
