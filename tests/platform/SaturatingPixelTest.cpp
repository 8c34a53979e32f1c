#include "platform/core/SaturatingPixel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(SaturatingPixel, TruncatesInsideTheRangeAndHoldsEverythingElseAtItsEdges)
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    const struct {
        double value;
        std::int32_t pixel;
    } cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {2.99, 2},
        {-2.99, -2}, // toward zero, as a cast
        {2147483646.5, 2147483646},
        {2147483647.0, most},
        {2147483648.0, most}, // just past int: a plain cast is undefined here
        {-2147483648.0, least},
        {-2147483649.0, least},
        {3e38, most},
        {-3e38, least},
        {std::numeric_limits<double>::infinity(), most},
        {-std::numeric_limits<double>::infinity(), least},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {-std::numeric_limits<double>::quiet_NaN(), 0},
        {static_cast<double>(std::numeric_limits<float>::max()), most},
        {static_cast<double>(std::numeric_limits<float>::denorm_min()), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaturatingPixel(c.value), c.pixel) << c.value;
    // Rounded first, as the EMF export does: half away from zero.
    EXPECT_EQ(SaturatingPixel(std::round(2.5)), 3);
    EXPECT_EQ(SaturatingPixel(std::round(-2.5)), -3);
}

} // namespace
