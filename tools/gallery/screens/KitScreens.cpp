/*
 * Registers one screen that fits the picture kit.png to the window; its folder must be on the
 * search path before the sprite is created.
 */
#include "app/ui/Layout.h"
#include "app/ui/myTool.h"
#include "gallery/Gallery.h"
#include "platform/resources/Resources.h"

namespace quillomo {

void addKitScreens(Gallery& gallery) {
    gallery.add("kit", [](AppHarness& app) {
        app.services().resources.addSearchPath(KIT_SHEET_FOLDER);
        const Size screen = app.scene().size();
        fitInto(creSprite(app.services(), app.scene(), "kit.png", screen.centre()), screen);
    });
}

} // namespace quillomo
