/*
 * Lays out a background, an OK button that opens the play scene, and a grid of desk buttons that
 * only log their position. The constructor does it all and keeps no state.
 */
#include "app/scenes/prototypes/ClassRoomScene.h"

#include "app/modules/Navigation.h"
#include "app/modules/Services.h"
#include "app/ui/myTool.h"
#include "base/Log.h"

namespace quillomo {

namespace {

constexpr const char* BUTTON = "classRoomScene/BlueButton.png";
constexpr Size OK_SIZE{130, 50};
constexpr Size DESK_SIZE{170, 90};
constexpr int DESK_ROWS = 3;
constexpr int DESK_COLUMNS = 4;

} // namespace

ClassRoomScene::ClassRoomScene(Services& services) : Scene(services.director) {
    creBackground(services, *this, "classRoomScene/BG_classRoom.jpg");
    // Its centre lies 91 left of and 50 below the top right corner.
    Button& ok = creButton(services, *this, BUTTON, size().at(1, 1) - OK_SIZE.at(0.7F, 1),
                           [&services] { services.navigation.openPlayScene(); }, {.size = OK_SIZE});
    creLabel(services, ok, "OK", {}, {.size = 20});
    for (int row = 1; row <= DESK_ROWS; ++row) {
        for (int column = 0; column < DESK_COLUMNS; ++column) {
            // Centres run from (200, 370) to (770, 110), leaving gaps of 20 across and 40 down.
            creButton(services, *this, BUTTON, {200 + 190 * column, 500 - 130 * row},
                      [row, column] { logDebug("desk {}, {}", row, column); }, {.size = DESK_SIZE});
        }
    }
}

} // namespace quillomo
