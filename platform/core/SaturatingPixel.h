#pragma once
// Whole pixels of a computed coordinate, for any float or double: NaN gives
// 0, and every result lies within ±kPixelLimit, far beyond any window or
// picture, so that the sum or difference of two results (a width, an edge
// moved by a margin) still fits in an int. Every float-to-pixel conversion
// goes through these: a plain cast of NaN, an infinity or a value past the
// int range is undefined behaviour.
#include <cmath>
#include <cstdint>
#include <limits>

inline constexpr std::int32_t kPixelLimit = (1 << 30) - 1;
static_assert(2LL * kPixelLimit <= std::numeric_limits<std::int32_t>::max());

// Truncated toward zero, as window rectangles take a float coordinate.
inline std::int32_t TruncatedPixel(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= -kPixelLimit)
        return -kPixelLimit;
    if (value >= kPixelLimit)
        return kPixelLimit;
    return static_cast<std::int32_t>(value);
}

// The nearest whole pixel, halves away from zero.
inline std::int32_t RoundedPixel(double value)
{
    return TruncatedPixel(std::round(value));
}
