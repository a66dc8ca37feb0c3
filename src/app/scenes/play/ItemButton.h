#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

class Button;
class Sprite;
struct Services;

/// How the leaf lies on a slot's bubble.
struct LeafPose {
    Vec2 offset;
    float rotation = 0;
    bool isMirrored = false;
};

/// One slot of the item bar: an item in a swaying bubble with its count, or a lock.
class ItemButton : public Node {
public:
    ItemButton(Services& services, int item, bool isUnlock, const LeafPose& leaf);

    [[nodiscard]] Button& btn() const { return btn_; }

    /// Free items give the badge another colour.
    void showCount(int count, bool hasFreeOnes);
    void setSelected(bool selected);
    void setDimmed(bool dimmed);

    /// The bubble bursts.
    void playUseItemAni();
    /// The item leaves its slot.
    void playButtonUsingAni(Callback onItemGone = {});
    /// A new item grows in the slot.
    void showButton();
    /// Shows the slot whole again, at once.
    void playCancelItem();

private:
    void addWiggle();

    Services& services_;
    int item_;
    int count_ = 0;
    Sprite& bg_;
    Sprite& marker_;
    Button& btn_;
    Sprite& eff_;
    Sprite& num_;
    Node& numTxt_;
    bool isUnlock_;
};

} // namespace quillomo
