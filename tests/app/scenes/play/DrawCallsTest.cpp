/*
 * Has one frame drawn of a field crowded with many kinds of balls, marks and machines, and holds
 * the window to 30 draw calls for it.
 */
#include "app/scenes/play/PlayFixture.h"
#include "platform/window/Window.h"

namespace quillomo {
namespace {

TEST(PlayScene, AFullFieldIsDrawnInAtMostThirtyCalls) {
    std::string field = "r@ g? yI b- rF S B Md r| g$ W\n";
    for (int row = 0; row < 3; ++row)
        field += "r g y b r g y b r g y\nb r gI y b r S y b r g\ny b r gF y b r g W b r\n";
    PlayedLevel game(PlayedLevel::text(field), PlayedLevel::LEVEL, {.window = {192, 284}});
    static_cast<void>(game.app.capture());
    EXPECT_LE(game.app.window().drawCalls(), 30);
}

} // namespace
} // namespace quillomo
