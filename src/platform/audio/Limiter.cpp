#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace quillomo {
namespace {

constexpr float CEILING = 0.95F;
/// For each sample. In stereo, half the gain is won back in about a quarter of a second.
constexpr float RECOVERY = 2e-5F;

} // namespace

void Limiter::apply(std::span<float> samples) {
    for (float& sample : samples) {
        gain_ = std::min(gain_ + RECOVERY, CEILING / std::max(CEILING, std::abs(sample)));
        sample *= gain_;
    }
}

} // namespace quillomo
