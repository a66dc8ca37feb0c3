#pragma once

namespace quillomo {

class Node;
struct Services;

/// Gives the first pet and shows it over the result screen. A touch leads on to the return button.
void showPetGift(Services& services, Node& resultScreen);

/// Shows the key of the extreme mode in the same way.
void showExtremeKey(Services& services, Node& resultScreen);

/// Flies the key to the map's extreme-mode button, which it opens.
void unlockExtremeMode(Services& services);

} // namespace quillomo
