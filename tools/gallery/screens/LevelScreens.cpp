/*
 * Registers overview pages that show the start fields of the levels, thirty small fields to a
 * page. Each page works out one scale and one margin for all its tiles, then gives each level a
 * frame node placed on its tile. The field is drawn into that frame in its own coordinates, so the
 * drawing code needs to know nothing of the tile or the scale.
 */
#include "app/data/LevelTables.h"
#include "app/modules/TableLoader.h"
#include "app/rules/level/LevelProvider.h"
#include "app/rules/level/PreLevelParams.h"
#include "app/scenes/play/ElementPictures.h"
#include "app/scenes/play/PlayLayers.h"
#include "app/ui/UIUtils.h"
#include "gallery/Gallery.h"
#include "platform/nodes/ColorLayer.h"

#include <algorithm>

namespace quillomo {
namespace {

// Should stay a multiple of COLUMNS * ROWS, since pages are always filled. 120 gives pages from 1,
// 31, 61 and 91; with 125, a fifth page would ask for levels up to 150.
constexpr int LEVEL_COUNT = 120;
constexpr int COLUMNS = 5;
constexpr int ROWS = 6;
/// The part of the field's frame that a start field can fill.
constexpr Rect FIELD_AREA{50, 70, 668, 760};
/// Above the field, the room that its number needs.
constexpr float LABEL_ROOM = 60;

void addStartField(Services& services, Node& frame, int level) {
    const InitialField start =
        LevelProvider(services.tables.get<LevelTables>(), {.level = level}, services.dice)
            .getDownBubbleById();
    for (const Cell cell : start.field.objectCells()) {
        const CellContent content = start.field.contentAt(cell);
        const Vec2 at = cellPosition(cell);
        // A bomb is drawn only together with a ball, because its effect is attached to the ball's
        // node. Machine and obstacle are tested separately, so one cell can receive several
        // pictures.
        if (content.ball) {
            Node& ball = createSprElement(services, frame, *content.ballPicture(), at);
            if (content.bomb)
                createBombEffect(services, ball, *content.bomb);
        }
        if (content.machine)
            createSprElement(services, frame, *content.machine, at);
        if (content.obstacle)
            createSprElement(services, frame, content.obstacle->nId, at);
    }
    // Monsters are listed by their centre cell and drawn after the cells, once each, however many
    // cells they cover.
    for (const auto& [cell, monster] : start.monsterCentres)
        createSprElement(services, frame, monster, cellPosition(cell));
    creLabel(services, frame, std::to_string(level), {FIELD_AREA.x + 90, FIELD_AREA.maxY()}, inkText(90));
}

void showStartFields(AppHarness& app, int firstLevel) {
    const Size screen = app.scene().size();
    const Size tile(screen.width / COLUMNS, screen.height / ROWS);
    // The tighter direction decides. On a screen of 720 by 1280 a tile is 144 by 213.3, so the
    // width allows 144 / 668 = 0.216 and the height 213.3 / 820 = 0.26, and 0.216 is used.
    const float scale =
        std::min(tile.width / FIELD_AREA.width, tile.height / (FIELD_AREA.height + LABEL_ROOM));
    // Centres the field across its tile. Nothing is added vertically, so spare height stays above
    // the field, where the number goes.
    const Vec2 margin((tile.width - FIELD_AREA.width * scale) / 2, 0);
    app.scene().add<ColorLayer>(Color::hex(0xcfe6f5), screen);
    for (int index = 0; index < COLUMNS * ROWS; ++index) {
        // The y axis points up, so rows are counted down from the top: index 0 is in row 5, and
        // index 7 is in row 4, column 2.
        const int row = ROWS - 1 - index / COLUMNS;
        // Taking away the scaled origin of FIELD_AREA brings the area's own corner, and not the
        // frame's origin, to the corner of the tile.
        const Vec2 corner =
            Vec2(index % COLUMNS, row) * tile.at(1, 1) + margin - Vec2(FIELD_AREA.x, FIELD_AREA.y) * scale;
        addStartField(app.services(), app.scene().add().setScale(scale).setPosition(corner),
                      firstLevel + index);
    }
    app.wait(0.5);
}

} // namespace

void addLevelScreens(Gallery& gallery) {
    for (int first = 1; first <= LEVEL_COUNT; first += COLUMNS * ROWS)
        gallery.add(fmt::format("levels-from-{:03}", first),
                    [first](AppHarness& app) { showStartFields(app, first); });
}

} // namespace quillomo
