/*
 * Builds a single text button whose press calls the asset manager's update, with no state kept
 * here.
 */
#include "app/scenes/prototypes/UpdateView.h"

#include "app/modules/Services.h"
#include "app/ui/myTool.h"
#include "native/update/AssetManager.h"

namespace quillomo {

UpdateView::UpdateView(Services& services) {
    creTextButton(services, *this, "更新", {200, 300}, [&services] { services.assetManager.update(); });
}

} // namespace quillomo
