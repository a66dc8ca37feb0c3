#pragma once

#include "app/modules/liveops/DailySignIn.h"
#include "platform/scene/Node.h"

namespace quillomo {

class Button;

/// The seven days of the sign-in: two rows of three chests above that of the seventh day. Its position is the
/// middle of its top edge.
class SignChests : public Node {
public:
    explicit SignChests(Services& services);

    /// Stamps the chest of a day that has just been claimed; the seventh has no stamp.
    void stamp(int day);
    /// In world coordinates. Every day from the seventh on has the last chest.
    [[nodiscard]] Vec2 placeOf(int day) const;

private:
    void addChest(int day, bool current);
    Node& addClaimedMark(int day);
    void addLastChest();
    void showChestItem();

    Services& services_;
    DailySignIn signIn_;
    Button* lastChest_ = nullptr;
};

} // namespace quillomo
