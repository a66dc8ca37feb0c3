#pragma once

namespace quillomo {

class Node;
struct Services;

/// Lays the window that explains targets and rewards over the screen.
void showRuleDesc(Services& services, Node& screen);
/// Lays the list that explains the boosts and the items over the screen.
void showPropDesc(Services& services, Node& screen);

} // namespace quillomo
