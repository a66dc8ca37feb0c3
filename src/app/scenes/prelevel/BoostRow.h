#pragma once

#include "platform/scene/Node.h"

#include <vector>

namespace quillomo {

class BoostChoice;
class Sprite;
struct Services;

/// The three boosts of a level around the node's origin, each in a bubble that bursts when it is ticked.
class BoostRow : public Node {
public:
    BoostRow(Services& services, BoostChoice& choice);

    [[nodiscard]] Sprite& firstIcon() const { return *slots_.front().icon; }

private:
    struct Slot {
        Sprite* bubble;
        Sprite* icon;
        Sprite* tick;
        Sprite* numFrame;
    };

    void onEnter() override;
    void addSlot(std::size_t index);
    void showTerms(std::size_t index);
    void toggle(std::size_t index);
    void flyCoin(const Slot& slot, bool back);

    Services& services_;
    BoostChoice& choice_;
    std::vector<Slot> slots_;
};

} // namespace quillomo
