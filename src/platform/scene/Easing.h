#pragma once

namespace quillomo {

enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
};

/// Maps a progress from 0 to 1; both ends stay where they are.
[[nodiscard]] float applyEase(Ease ease, float progress);

} // namespace quillomo
