/*
 * Checks that TruncatedPixel and RoundedPixel map any double, including values past the int range,
 * infinities and NaN, to an int32 no further from zero than kPixelLimit.
 */
#include "platform/core/SaturatingPixel.h"

#include <gtest/gtest.h>

#include <limits>

TEST(SaturatingPixel, AnyValueGivesAPixelWithinTheLimit)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    struct Case {
        double value;
        std::int32_t truncated;
        std::int32_t rounded;
    };
    // For instance kPixelLimit - 0.4 truncates to kPixelLimit - 1 but rounds up to kPixelLimit,
    // while 2147483648.0, one past INT32_MAX, clamps to the limit instead of wrapping.
    const Case cases[] = {
        {0.0, 0, 0},
        {2.5, 2, 3},
        {-2.5, -2, -3},     // toward zero, and halves away from zero
        {-0.4, 0, 0},
        {1e9, 1000000000, 1000000000},
        {kPixelLimit - 0.4, kPixelLimit - 1, kPixelLimit},
        {2147483648.0, kPixelLimit, kPixelLimit}, // past the int range
        {-2147483649.0, -kPixelLimit, -kPixelLimit},
        {kFloatMax, kPixelLimit, kPixelLimit},
        {-3e38, -kPixelLimit, -kPixelLimit},
        {kInf, kPixelLimit, kPixelLimit},
        {-kInf, -kPixelLimit, -kPixelLimit},
        {kNaN, 0, 0},
        {-kNaN, 0, 0},
    };
    for (const Case& c : cases) {
        // Printing c.value names the failing input.
        EXPECT_EQ(TruncatedPixel(c.value), c.truncated) << c.value;
        EXPECT_EQ(RoundedPixel(c.value), c.rounded) << c.value;
    }
}
