#pragma once

#include "platform/widgets/Button.h"

namespace quillomo {

class BitmapLabel;
class ProgressIndicator;
struct Services;

/// One of the three bars along the top of the map, which lead to where more is sold.
class StockBar : public Button {
protected:
    /// `currency` is an `ItemId`.
    StockBar(Services& services, int currency);

    Sprite& addIcon(const std::string& picture, int depth = 0);
    void showFigure(const std::string& text);
    [[nodiscard]] Services& services() const { return services_; }

private:
    Services& services_;
    BitmapLabel& figure_;
};

/// Coins or diamonds. The figure rolls to the saved amount, and starts at it whenever the map comes back.
class RollingBar final : public StockBar {
public:
    RollingBar(Services& services, int currency);

private:
    void onEnter() override;
    [[nodiscard]] int savedAmount() const;
    void roll();

    int currency_;
    int shown_ = 0;
};

/// Stamina with its heart and its countdown. It keeps the points coming while the map is shown.
class StaminaBar final : public StockBar {
public:
    explicit StaminaBar(Services& services);

private:
    void onEnter() override { redraw(); }
    void redraw();
    void showCountdown(const std::string& time, const std::string& suffix);

    ProgressIndicator& heart_;
    Sprite& countdown_;
    BitmapLabel& time_;
    BitmapLabel& suffix_;
};

} // namespace quillomo
