#pragma once

#include "platform/widgets/ScrollView.h"

#include <functional>
#include <vector>

namespace quillomo {

class Button;
struct Services;

/// The strip of all pets' icons, as wide as the screen. An index counts from 1.
class PetIconList : public ScrollView {
public:
    PetIconList(Services& services, std::function<void(int index)> onTap);

    /// Enlarges that pet's icon.
    void markShown(int index);
    /// Gives the tick and the glow to that pet alone.
    void markFighting(int index);

private:
    struct Icon {
        Button* button;
        Node* tick;
        Node* glow;
    };

    void addIcon(const std::string& picture, Vec2 at);
    void tapped(int index);

    Services& services_;
    std::function<void(int index)> onTap_;
    std::vector<Icon> icons_;
};

} // namespace quillomo
