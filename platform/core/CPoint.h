#pragma once
// Whole-number points, sizes and rectangles, as window code and the
// document's guide lines use them. No window needed.
#include <cstdint>

struct CPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    friend bool operator==(const CSize&, const CSize&) = default;
};

// Edges as given; nothing normalises them unless asked.
struct CRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
    void NormalizeRect()
    {
        if (left > right) { const std::int32_t t = left; left = right; right = t; }
        if (top > bottom) { const std::int32_t t = top; top = bottom; bottom = t; }
    }
    friend bool operator==(const CRect&, const CRect&) = default;
};
