/*
 * Registers screens that lay out the game's pieces for viewing: balls, obstacles, machines and
 * bombs on one, monsters and pets on another, and the background effects one by one. The first two
 * put a background into the scene and then add centred rows on top of it at fixed heights. The row
 * builder hands back the nodes it made, which lets bomb effects be attached to balls that are
 * already in place.
 */
#include "app/scenes/play/ElementPictures.h"
#include "app/ui/ItemViews.h"
#include "app/ui/effects/SpecialEffect.h"
#include "gallery/Gallery.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

namespace quillomo {
namespace {

using enum ElementId;

constexpr float CELL_PITCH = 88;
constexpr float MONSTER_PITCH = 260;
constexpr float PET_PITCH = 210;
constexpr float BACKGROUND_WIDTH = 690;
constexpr int PETS = 5;
constexpr int FIRST_PET_ITEM = 101;

// The order matters: addCastScreens hands out consecutive effect ids along this list, starting
// with FIRST_SEASON_BACKGROUND for winter, so summer is + 1 and spring is + 2.
constexpr std::array SEASONS{"winter", "summer", "spring", "autumn"};
constexpr std::array BOMBS{BombType::Range, BombType::Row, BombType::Column, BombType::SameColor};

/// The place of one of `count` things that stand in a centred row.
Vec2 rowPlace(const AppHarness& app, int index, int count, float pitch, float y) {
    // Counts from the middle of the row, so an even count straddles the centre. With 6 things at a
    // pitch of 88, index 0 is 2.5 * 88 = 220 to the left and index 5 is 220 to the right.
    const float offset = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    return {app.scene().size().centre().x + offset * pitch, y};
}

// Only widens: a screen of 1380 gives a scale of 2, while one narrower than BACKGROUND_WIDTH keeps
// a scale of 1. The height plays no part in it.
void addBackground(AppHarness& app, int effect) {
    const Size screen = app.scene().size();
    app.services()
        .effects.createSkeletonEffect({.target = app.scene(), .id = effect, .position = screen.centre()})
        .setScale(std::max(1.0F, screen.width / BACKGROUND_WIDTH));
}

/// Returns what it added, from left to right.
std::vector<Node*> addRow(AppHarness& app, const std::vector<ElementId>& ids, float y,
                          float pitch = CELL_PITCH) {
    std::vector<Node*> row;
    for (const ElementId id : ids) {
        // The row's size before the push is the index of the element about to be added.
        const Vec2 at = rowPlace(app, static_cast<int>(row.size()), static_cast<int>(ids.size()), pitch, y);
        row.push_back(&createSprElement(app.services(), app.scene(), id, at));
    }
    return row;
}

void showFieldObjects(AppHarness& app) {
    addBackground(app, effectId::FIRST_SEASON_BACKGROUND + 1);
    const std::vector<ElementId> balls(BALL_COLORS.begin(), BALL_COLORS.end());
    addRow(app, balls, 1040);
    addRow(app, {YellowDiamond, GreenDiamond, BlueDiamond, PurpleDiamond, OrangeDiamond, RedDiamond}, 950);
    addRow(app, {YellowReward, GreenReward, BlueReward, PurpleReward, OrangeReward, RedReward}, 860);
    addRow(app, balls, 770);
    // This row has the same count, pitch and height as the balls before it, so each Ice lands
    // exactly on a ball. Changing one of the two rows alone would pull them apart.
    addRow(app, std::vector(balls.size(), Ice), 770);
    addRow(app, {Wood, WholeStonePicture, CrackedStonePicture, Stone, Fuzzball, Bird}, 680);
    addRow(app, {DyeingMac, LightningMac, RangeMac, RowMac, ColumnMac}, 590);
    addRow(app, {Rainbow, SuperBomb, WinBomb}, 500);
    float y = 400;
    // The four kinds of bomb take the heights 400, 300, 200 and 100, each shown on a full row of
    // balls.
    for (const BombType bomb : BOMBS) {
        for (Node* ball : addRow(app, balls, y))
            createBombEffect(app.services(), *ball, bomb);
        y -= 100;
    }
    app.wait(0.5);
}

void showCharacters(AppHarness& app) {
    addBackground(app, effectId::FIRST_SEASON_BACKGROUND + 2);
    addRow(app, {Slime, PoisonMushroom}, 1010, MONSTER_PITCH);
    addRow(app, {LongMouth, BlueSnail}, 800, MONSTER_PITCH);
    for (int pet = 0; pet < PETS; ++pet) {
        // Neighbours are half a pitch apart and alternate between two heights, so pets at the same
        // height are still a full PET_PITCH of 210 from each other.
        const Vec2 at = rowPlace(app, pet, PETS, PET_PITCH / 2, pet % 2 == 0 ? 530 : 290);
        app.services().effects.quickSkeleton(app.scene(), fmt::format("pet_{}", pet + 1), at);
        addItemIcon(app.services(), app.scene(), FIRST_PET_ITEM + pet, rowPlace(app, pet, PETS, 122, 90),
                    112);
    }
}

} // namespace

void addCastScreens(Gallery& gallery) {
    gallery.add("cast-field-objects", showFieldObjects);
    gallery.add("cast-characters", showCharacters);
    int effect = effectId::FIRST_SEASON_BACKGROUND;
    // Each screen copies its id when it is registered, because the counter is gone by the time the
    // staging runs.
    for (const char* season : SEASONS)
        gallery.add(fmt::format("background-{}", season),
                    [id = effect++](AppHarness& app) { addBackground(app, id); });
    gallery.add("background-extreme",
                [](AppHarness& app) { addBackground(app, effectId::EXTREME_BACKGROUND); });
}

} // namespace quillomo
