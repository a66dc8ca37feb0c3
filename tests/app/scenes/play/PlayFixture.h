#pragma once

#include "app/data/SaveViews.h"
#include "app/scenes/hud/GameStateLayer.h"
#include "app/scenes/play/GameScene.h"
#include "native/PlatformBridge.h"
#include "support/FieldPicture.h"
#include "support/PlayDriver.h"
#include "support/TestApp.h"

#include <string>

namespace quillomo {

/// A game in which one level, given as text, is being played, with diamonds for revives and two of each item.
class PlayedLevel {
public:
    static constexpr int LEVEL = 3;
    static constexpr int WIN_SOUND = 3009;
    static constexpr int LOSS_SOUND = 3010;
    /// Of the falling group, in points a second.
    static constexpr double USUAL_SPEED = 1000.0 / 18;

    /// A level that is neither won nor lost soon, whose first groups are single red balls.
    [[nodiscard]] static std::string text(const std::string& field,
                                          const std::string& goal = "score 90000\nlimit 20 steps") {
        std::string level = goal + "\nstars 50 60000 70000\ncolors 4 red green blue yellow\n";
        for (int group = 0; group < 6; ++group)
            level += "group shape=1001 color=red\n";
        return level + "field\n" + field;
    }

    explicit PlayedLevel(const std::string& text, int level = LEVEL, HarnessOptions options = {})
        : app(withLevel(level, text, std::move(options))) {
        SectionSave(app.dao()).setAll(std::vector<int>(40, 1));
        ResourceSave(app.dao()).setDiamond(500);
        for (const int item : ITEM_SLOTS)
            BagSave(app.dao()).setNum(item, 2);
        driver.start(level);
    }

    [[nodiscard]] PlayContext& play() const { return driver.play(); }
    [[nodiscard]] PlayState& state() const { return play().state; }
    [[nodiscard]] int limitLeft() const { return play().rules.limit().left(); }
    [[nodiscard]] std::string field() const { return pictureOf(play().field); }
    [[nodiscard]] bool hasGroup() const { return driver.scene().fall().tbFallBall().has_value(); }

    /// How far the group falls in that time.
    [[nodiscard]] double fallIn(double seconds) {
        const double before = driver.group().descent();
        app.wait(seconds);
        return driver.group().descent() - before;
    }

    void loseFocus() const { app.notify(NativeCallback::FOCUS_LOST); }
    [[nodiscard]] bool offersRevive() const { return app.hasPicture("tips_btn.png"); }
    void waitForReviveOffer() {
        app.waitUntil([this] { return offersRevive(); });
    }
    void acceptRevive() { app.tapPicture("tips_btn.png"); }

    TestApp app;
    PlayDriver driver{app};
};

} // namespace quillomo
