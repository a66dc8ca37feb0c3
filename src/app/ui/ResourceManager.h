#pragma once

#include "app/ui/Preloading.h"

#include <string>

namespace quillomo {

class Scene;
struct Services;

/// Knows, by the name of its scene, the large pictures that only one screen needs.
namespace ResourceManager { // NOLINT(readability-identifier-naming)

/// Releases the scene's pictures when it is popped or replaced. Throws unless it has one of the known names.
void setSceneAutoCleanup(Services& services, Scene& scene);

void preload(Services& services, const std::string& sceneName, PreloadReport report);

} // namespace ResourceManager

} // namespace quillomo
