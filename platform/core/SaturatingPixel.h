#pragma once
// Whole pixels of a coordinate computed in floating point, safe for any
// value: a plain cast of a NaN, an infinity or a value beyond int is
// undefined behaviour.
#include <cstdint>
#include <limits>

// value truncated toward zero and held inside the int32 range; NaN gives 0.
// Round first (std::round) for the nearest pixel. A float converts to double
// exactly, so this serves float coordinates too.
constexpr std::int32_t SaturatingPixel(double value)
{
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (!(value == value)) // NaN
        return 0;
    if (value <= lowest)
        return std::numeric_limits<std::int32_t>::min();
    if (value >= highest)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}
