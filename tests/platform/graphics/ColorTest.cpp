/*
 * Checks premultiplication against colour multiplication for all 65,536 pairs of channel value and
 * alpha.
 */
#include "platform/Geometry.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

TEST(ColorTest, PremultiplyingRoundsEveryChannelAsMultiplyingColoursDoes) {
    // An int counter, since a std::uint8_t would wrap from 255 to 0 and never end the loop.
    for (int channel = 0; channel < 256; ++channel) {
        for (int alpha = 0; alpha < 256; ++alpha) {
            const auto value = static_cast<std::uint8_t>(channel);
            const auto opacity = static_cast<std::uint8_t>(alpha);
            // Green runs against red and blue: channel 10 gives 10, 245, 10.
            const Color straight{value, static_cast<std::uint8_t>(255 - channel), value, opacity};
            const Color expected =
                Color{straight.r, straight.g, straight.b} * Color{opacity, opacity, opacity};
            ASSERT_EQ(straight.premultiplied(), expected.withAlpha(alpha)) << channel << " " << alpha;
        }
    }
}

} // namespace
} // namespace quillomo
