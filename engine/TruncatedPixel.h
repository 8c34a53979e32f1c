#pragma once
// Client pixels of a float coordinate, as window rectangles take them.
#include <cmath>
#include <cstdint>
#include <limits>

// Truncated toward zero and held inside the int range, so that a damaged
// letter far off the page, or an outline whose arithmetic overflowed, still
// gives a rectangle; NaN gives 0.
inline std::int32_t TruncatedPixel(float value)
{
    constexpr float lowest = static_cast<float>(std::numeric_limits<std::int32_t>::min());
    constexpr float highest = 2147483520.0f; // the largest float below 2^31
    if (std::isnan(value))
        return 0;
    if (value <= lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (value >= highest)
        return static_cast<std::int32_t>(highest);
    return static_cast<std::int32_t>(value);
}
