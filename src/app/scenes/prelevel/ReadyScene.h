#pragma once

#include "app/modules/BoostChoice.h"
#include "app/scenes/prelevel/ReadyWindow.h"

#include <string>

namespace quillomo {

class BoostRow;

/// The screen before a numbered level: its best stars, target and reward, and the boosts on offer.
class ReadyScene : public ReadyWindow {
public:
    ReadyScene(Services& services, ReadyParams params);

private:
    void addTitle();
    void addStars();
    Sprite& addCaptionedBox(const std::string& caption, float belowTop);
    void addTargetBox();
    void addRewardBox();
    BoostRow& addBoostBox();

    [[nodiscard]] PreLevelParams settleChoices() override { return boosts_.getTickProp(); }
    void onClosing() override { boosts_.untickAll(); }

    BoostChoice boosts_;
};

} // namespace quillomo
