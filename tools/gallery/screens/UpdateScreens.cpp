#include "gallery/Gallery.h"

namespace quillomo {
namespace {

/// Starts the game anew with a server that has a newer version.
void findNewVersion(AppHarness& app) {
    app.folder.write("new_version/project.manifest",
                     R"({"version": "900", "remoteManifestUrl": "http://updates.invalid", "assets": {}})");
    app.native.httpReply = HttpReply{.status = 200, .body = R"({"version": "901", "assets": {}})"};
    app.options.title = true;
    app.restart();
    app.wait(0.5);
}

} // namespace

void addUpdateScreens(Gallery& gallery) {
    gallery.add("update-offer", findNewVersion);
    gallery.add("update-download", [](AppHarness& app) {
        findNewVersion(app);
        app.tapText("更新");
        app.wait(0.1);
    });
}

} // namespace quillomo
