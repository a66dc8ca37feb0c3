#pragma once

#include "app/data/SaveViews.h"
#include "app/scenes/play/GameScene.h"
#include "support/FieldPicture.h"
#include "support/PlayDriver.h"

#include <string>
#include <string_view>

namespace quillomo {

/// A level in which every group is one red ball, played on a field drawn as text and with one of each item.
class StagedField : public PlayDriver {
public:
    /// `settings` are further lines of the level's text; they must give its goal.
    [[nodiscard]] static HarnessOptions level(const std::string& settings = "score 99000",
                                              HarnessOptions options = {}) {
        return withLevel(LEVEL, settings + LEVEL_TEXT, std::move(options));
    }

    /// The app must have been started with `level`. Returns with the first group in the air.
    StagedField(AppHarness& app, std::string_view picture, const MonsterStats& monsters = {.hp = 20})
        : PlayDriver(app) {
        app.reachLevel(LEVELS_PASSED);
        for (const int item : ITEM_SLOTS)
            BagSave(app.dao()).setNum(item, 1);
        start(LEVEL);
        replaceField(fieldFromPicture(picture, monsters));
        // The group has to find its landing on the new field.
        scene().fall().executeNewFall();
        waitForGroup();
    }

    [[nodiscard]] std::string picture() const { return pictureOf(play().field); }

private:
    static constexpr int LEVEL = 6;
    /// Enough to unlock every item.
    static constexpr int LEVELS_PASSED = 100;
    /// Its own field only makes every goal obtainable.
    static constexpr const char* LEVEL_TEXT = R"(
        limit 30 steps
        stars 50 20000 40000
        colors 3 red green blue
        shapes 1
        group color=red
        group color=red
        group color=red
        monster slime hp 1
        field
        .  .  .  .  .  .  .  .  .  .  .
        r  r  r  r  r  g  g  .  .  X1 .
        r  r  r  g  g  W  B  bF .  .  .
    )";
};

} // namespace quillomo
