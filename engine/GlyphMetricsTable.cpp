#include "engine/GlyphMetricsTable.h"
#include "model/GlyphIds.h"

#include <array>
#include <cstdint>

namespace {

// One row as designed: the exit point is the designed one; the nudge is added
// when the coefficients are formed, at each coefficient's own precision.
struct DesignRow {
    int id;
    double values[6];
    std::uint8_t doubleMask;
};

constexpr DesignRow kDesignRows[] = {
#include "engine/GlyphMetricsRows.inc"
};

// The six multipliers of a row: single-precision ones are used as float,
// double-precision ones as double.
struct Coefficients {
    bool present = false;
    std::uint8_t doubleMask = 0;
    float single[6] = {};
    double wide[6] = {};
};

constexpr float kExitNudgeX = -0.8f;
constexpr float kExitNudgeY = 0.35f;

constexpr Coefficients MakeCoefficients(const DesignRow& row)
{
    Coefficients c;
    c.present = true;
    c.doubleMask = row.doubleMask;
    for (int f = 0; f < 6; ++f) {
        const float nudge = f == 4 ? kExitNudgeX : f == 5 ? kExitNudgeY : 0.0f;
        if (row.doubleMask & (1u << f))
            c.wide[f] = f >= 4 ? row.values[f] + static_cast<double>(nudge) : row.values[f];
        else
            c.single[f] = f >= 4 ? static_cast<float>(row.values[f]) + nudge : static_cast<float>(row.values[f]);
    }
    return c;
}

// Direct table: index = glyph id, entry 0 unused.
constexpr auto kTable = [] {
    std::array<Coefficients, GlyphIdLast + 1> table{};
    for (const DesignRow& row : kDesignRows)
        table[static_cast<std::size_t>(row.id)] = MakeCoefficients(row);
    return table;
}();

} // namespace

GlyphMetrics GetGlyphMetrics(int glyphId, float size)
{
    GlyphMetrics metrics;
    if (static_cast<std::uint32_t>(glyphId) - 1u > static_cast<std::uint32_t>(GlyphIdLast - 1))
        return metrics;
    const Coefficients& c = kTable[static_cast<std::size_t>(glyphId)];
    if (!c.present)
        return metrics;
    float* fields[6] = {&metrics.width, &metrics.height, &metrics.entryDx,
                        &metrics.entryDy, &metrics.exitDx, &metrics.exitDy};
    for (int f = 0; f < 6; ++f) {
        *fields[f] = (c.doubleMask & (1u << f))
                         ? static_cast<float>(static_cast<double>(size) * c.wide[f])
                         : size * c.single[f];
    }
    return metrics;
}
