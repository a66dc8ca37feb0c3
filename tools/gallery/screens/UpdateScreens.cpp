#include "gallery/Gallery.h"

namespace quillomo {

void addUpdateScreens(Gallery& gallery) {
    gallery.add("update-offer", [](AppHarness& app) { app.wait(0.5); });
}

} // namespace quillomo
