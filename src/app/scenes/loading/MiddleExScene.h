#pragma once

#include "platform/scene/Scene.h"

namespace quillomo {

struct Services;

/// Into a level, out of it to the map, or to the opening comic.
enum class TransitionKind { In, Out, Ai };

/// The loading screen between the map and a level. It frees what the last screen left behind and loads what
/// the next one needs, which then replaces it.
class MiddleExScene : public Scene {
public:
    MiddleExScene(Services& services, TransitionKind kind);

private:
    void load(Services& services, TransitionKind kind);
    void showComic(Services& services);
};

/// Empties the running scene and starts on the way into a level.
void enterLevelTransition(Services& services);

/// Starts on the way back to the map, which the continuation builds. Without one nothing happens.
void BackMainScene(Services& services, Callback continuation, // NOLINT(readability-identifier-naming)
                   TransitionKind kind = TransitionKind::Out);

} // namespace quillomo
