#pragma once

#include "app/ui/Preloading.h"

#include <string>
#include <vector>

namespace quillomo {

class Scene;
struct Services;

/// Knows, by the name of its scene, the large pictures that only one screen needs.
namespace ResourceManager { // NOLINT(readability-identifier-naming)

/// Releases the scene's pictures when it is popped or replaced. Throws unless it has one of the known names.
void setSceneAutoCleanup(Services& services, Scene& scene);

void preload(Services& services, const std::string& sceneName, PreloadReport report);

/// Has pictures that the scene is about to show decoded off the logic thread, so that the frame which first
/// shows them is not held up by decoding and uploading them, and lets go of them when the scene is emptied.
void loadAhead(Services& services, Scene& scene, const std::vector<std::string>& pictures);

} // namespace ResourceManager

} // namespace quillomo
