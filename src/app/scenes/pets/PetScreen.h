#pragma once

#include "app/ui/KeyEventManage.h"
#include "platform/scene/Scene.h"

namespace quillomo {

class Panel;
class TotalBonusButton;
struct Services;

/// What both pet screens stand on: the garden, the top bar with the total bonus, and a panel along the
/// bottom with the tip on it. Closing pops the screen.
class PetScreen : public Scene, public Closable {
public:
    void close() override;

protected:
    /// The height of the panel's lower edge, on which the screen's main button sits.
    static constexpr float PANEL_BOTTOM = 72;
    /// What lies on the panel begins so far above that edge.
    static constexpr float CONTENT_BOTTOM = 96;

    PetScreen(Services& services, float panelHeight);

    void onEnter() override;

    /// The point at this height, `dx` to the right of the screen's middle.
    [[nodiscard]] Vec2 fromMiddle(float dx, float y) const { return {size().width / 2 + dx, y}; }
    [[nodiscard]] float contentWidth() const;

    [[nodiscard]] Services& services() const { return services_; }
    [[nodiscard]] Panel& frame() const { return frame_; }
    [[nodiscard]] TotalBonusButton& totalBtn() const { return totalBtn_; }

private:
    void showTotalBonus();

    Services& services_;
    Panel& frame_;
    TotalBonusButton& totalBtn_;
    bool closing_ = false;
};

} // namespace quillomo
