#pragma once

namespace quillomo {

class Node;
struct Services;

/// Writes "Loading..." across the middle of the screen at this height, with a wave running through it.
void addLoadingWave(Services& services, Node& parent, float y);

} // namespace quillomo
