#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/NodeRef.h"

namespace quillomo {

class Button;
class CurrencyBar;
struct Services;

struct TopStatusOptions {
    /// What the back button does; by default it pops the running scene.
    Callback onBack;
    /// Leaves the right corner free for a button of the screen's own.
    bool isPetScene = false;
    /// Whether the counters lead to the store and to the diamond top-up.
    bool isTouch = true;
};

/// The bar that slides in at the top of a pushed screen: a back button, the coins and the diamonds.
class TopStatusBar : public Node {
public:
    TopStatusBar(Services& services, TopStatusOptions options);

private:
    void onEnter() override;

    CurrencyBar& addCounter(int currency, Callback onTap);
    void layOut();
    void goBack();
    void openCoinStore();

    Services& services_;
    TopStatusOptions options_;
    Button& returnBtn_;
    CurrencyBar& coins_;
    CurrencyBar& diamonds_;
    /// Takes every touch from a tap on the coins until the store has been left.
    NodeRef<> blocker_;
};

} // namespace quillomo
