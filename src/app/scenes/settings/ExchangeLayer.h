#pragma once

#include "app/ui/Popup.h"

namespace quillomo {

/// The dialog for redeem codes. It lies inside the settings menu, which keeps the back key.
class ExchangeLayer : public Popup {
public:
    explicit ExchangeLayer(Services& services);
};

} // namespace quillomo
