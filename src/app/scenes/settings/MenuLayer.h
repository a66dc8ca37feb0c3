#pragma once

#include "app/ui/Popup.h"

namespace quillomo {

/// The settings menu: the player's record, the share reward, redeem codes, the credits and the switches.
class MenuLayer : public Popup {
public:
    explicit MenuLayer(Services& services);

private:
    void addButtons();
    void showShareOffer();
    void showAbout();
};

/// A settings dialog with the player's record alone. No screen opens it.
class MenuLayer2 : public Popup {
public:
    explicit MenuLayer2(Services& services);
};

} // namespace quillomo
