#pragma once

#include "app/modules/tasks/LuckyDraw.h"
#include "app/ui/Popup.h"

#include <vector>

namespace quillomo {

/// The lucky draw: a light chases round a ring of twelve prizes. Leaving it settles a draw at once.
class LuckDrawLayer : public Popup {
public:
    LuckDrawLayer(Services& services, int tier);

private:
    void onClosing() override;
    void onDiscard() override;

    void addRing();
    void showOffer();
    void onDrawTapped();
    void startLucky(int pickedCell);
    void light(Node& cell, bool lit) const;
    void endChase(Node& pickedCell);
    void payOut();
    void tintCells(Color tint) const;

    LuckyDraw draw_;
    std::vector<Node*> cells_;
    Node& selection_;
    NodeRef<> button_;
    TaskHandle relight_;
};

} // namespace quillomo
