#pragma once

#include "bake/sound/Clip.h"
#include "bake/sound/Patch.h"

namespace quillomo {

/// The same patch always gives the same samples.
[[nodiscard]] Clip synthesise(const Patch& patch);

} // namespace quillomo
