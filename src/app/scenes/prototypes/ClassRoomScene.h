#pragma once

#include "platform/scene/Scene.h"

namespace quillomo {

struct Services;

/// A prototype that the game never opens: twelve desks, and a button that enters the play scene.
class ClassRoomScene : public Scene {
public:
    explicit ClassRoomScene(Services& services);
};

} // namespace quillomo
