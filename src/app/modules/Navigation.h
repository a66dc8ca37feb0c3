#pragma once

#include "platform/scene/NodeRef.h"

#include <string>

namespace quillomo {

/// What the player lacks.
enum class ShortageKind { Diamonds = 1, Coins, Stamina, Steps, Time, Revive };

/// How a service, or one family of screens, opens a screen that it may not include. `AppNavigator`
/// implements it. Overlays go on the running scene.
class Navigation {
public:
    virtual ~Navigation() = default;

    /// A floating message.
    virtual void showTxt(const std::string& text) = 0;
    /// The loading overlay, which the caller removes.
    [[nodiscard]] virtual NodeRef<> showLoading(const std::string& text) = 0;
    /// The shortage dialog with its usual offer.
    virtual void showShortage(ShortageKind kind) = 0;

    virtual void openTitle() = 0;
};

} // namespace quillomo
