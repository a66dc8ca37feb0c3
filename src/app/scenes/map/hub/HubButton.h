#pragma once

#include "platform/widgets/Button.h"

namespace quillomo {

class Badge;
struct Services;

/// A button at the edge of the map, with a red badge and a grey look in which it still answers.
class HubButton : public Button {
public:
    HubButton(Services& services, const std::string& picture, Callback onTap);

    void setBadge(int count);
    [[nodiscard]] int badgeCount() const;
    void setGrey(bool grey);
    [[nodiscard]] bool isGrey() const;

    /// Puts the middle of its top edge there, and gives the height at which the next one of a column hangs.
    float hangFrom(Vec2 top);

private:
    Badge& badge_;
};

} // namespace quillomo
