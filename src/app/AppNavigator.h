#pragma once

#include "app/modules/Navigation.h"

namespace quillomo {

struct Services;

/// The one place that knows every family of screens.
class AppNavigator final : public Navigation {
public:
    explicit AppNavigator(Services& services) : services_(services) {}

    void showTxt(const std::string& text) override;
    [[nodiscard]] NodeRef<> showLoading(const std::string& text) override;
    void showShortage(ShortageKind kind) override;

    void openTitle() override;

    void enterLevel() override;
    void returnToMap(MapEntryParams params) override;
    void showResult(Node& playScene, const LevelResult& result) override;

    void openPlayScene() override;
    void openMap(MapEntryParams params) override;
    void openOlderMap() override;

    void showReplay(Node& playScene, int level, const LevelColors& colors, Callback onStart) override;

    void buyProp(int item, Callback onSuccess, Callback onClose) override;
    void openStore(StoreTab tab) override;
    void showDiamondTopUp(StockPlaces places) override;
    void showWelfare(Callback onStaminaChanged) override;

private:
    Services& services_;
};

} // namespace quillomo
