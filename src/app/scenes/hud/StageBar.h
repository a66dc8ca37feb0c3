#pragma once

#include "platform/scene/Node.h"

namespace quillomo {

class BitmapLabel;
struct Services;

/// The extreme mode's corner of the band: the gauge of the super bombs, and the best score.
class StageBar : public Node {
public:
    StageBar(Services& services, int bestScore);

    /// Fills the gauge this far, with a flash.
    void charge(int percent);
    /// Changes only the number; while super bombs fall the gauge stays full.
    void showPercent(int percent);
    void startBurning();
    void empty();

private:
    void addBestScore(Services& services, int bestScore);

    Node* fill_;
    Node* glow_;
    Node* fire_;
    BitmapLabel* percent_;
};

} // namespace quillomo
