#pragma once

#include <functional>

namespace quillomo {

struct Services;

/// Gives permanent unlimited stamina: a period that ends ten years from now.
void grantPermanentStamina(Services& services);

/// Asks the app store for what the player once bought for good. Its answers are taken until the next
/// purchase, so `showPet`, which is told the pet of a restored novice pack, must not depend on a screen.
void restorePurchases(Services& services, std::function<void(int pet)> showPet);

} // namespace quillomo
