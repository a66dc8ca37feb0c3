#pragma once

#include "app/ui/Popup.h"

#include <functional>
#include <string>
#include <vector>

namespace quillomo {

/// Portraits are counted from 1.
struct PortraitChoice {
    std::string title;
    std::string confirmCaption;
    int current = 1;
    std::vector<int> locked;
    /// Called whenever the tick moves.
    std::function<void(int)> onPick;
    std::function<void(int)> onConfirm;
};

/// A window in which one of the five pets' portraits is chosen, as the fight pet or as an avatar.
class PortraitPicker : public Popup {
public:
    PortraitPicker(Services& services, PortraitChoice choice);

private:
    void addPortrait(int number);
    void pick(int number);
    [[nodiscard]] Vec2 placeOf(int number) const;

    PortraitChoice choice_;
    Sprite& tick_;
};

} // namespace quillomo
