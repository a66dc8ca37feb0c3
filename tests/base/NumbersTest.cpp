/*
 * Checks how numbers become text and which texts count as numbers.
 */
#include "base/Numbers.h"

#include <gtest/gtest.h>

namespace quillomo {
namespace {

TEST(Numbers, TextHidesRoundingNoise) {
    // In binary floating point the product is 7.000000000000001, which must not show.
    EXPECT_EQ(numberText(0.07 * 100), "7");
    EXPECT_EQ(numberText(1.5), "1.5");
    EXPECT_EQ(numberText(1234567890), "1234567890");
}

TEST(Numbers, OnlyAWholeFiniteNumberParses) {
    // White space around the number is allowed, but not within it or alone.
    EXPECT_EQ(parseNumber(" -1.5\r\n"), -1.5);
    for (const char* text : {"", " ", "12a", "nan", "inf", "1 2"})
        EXPECT_FALSE(parseNumber(text)) << text;
    EXPECT_EQ(parseInt("42"), 42);
    EXPECT_FALSE(parseInt("4.2"));
    EXPECT_FALSE(parseInt("1e12"));
}

} // namespace
} // namespace quillomo
