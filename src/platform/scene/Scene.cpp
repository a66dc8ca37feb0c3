#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"

namespace quillomo {

Scene::Scene(Director& director) {
    director.layoutWidth_ = director.availableWidth_;
    setSize(director.visibleSize());
    setDirector(&director);
}

} // namespace quillomo
