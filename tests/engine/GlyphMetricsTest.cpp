/*
 * Checks GetGlyphMetrics bit for bit: ids outside the table or without a row, size zero, size one
 * and the shared corner exit, then pairs of ids that must agree at several sizes. Values are
 * compared through their bit patterns, so -0.0 differs from 0.0 and no tolerance hides a one-ulp
 * rounding difference.
 */
#include "engine/GlyphMetricsTable.h"
#include "engine/EngineView.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

struct MetricsCase {
    const char* why;
    int id;
    float size;
    // Written as doubles and rounded to float only at the comparison; the messages print the
    // double as written.
    double expected[6]; // width, height, entryDx, entryDy, exitDx, exitDy
};

constexpr MetricsCase kCases[] = {
    {"id 0 is below the table", 0, 0.04f, {0, 0, 0, 0, 0, 0}},
    {"GlyphIdNone", -1, 1.0f, {0, 0, 0, 0, 0, 0}},
    {"id 2035 is above the table", 2035, 0.04f, {0, 0, 0, 0, 0, 0}},
    {"577 has no row", 577, 1.0f, {0, 0, 0, 0, 0, 0}},
    {"735 has no row", 735, 0.04f, {0, 0, 0, 0, 0, 0}},
    {"1839, the last id without a row", 1839, 0.09f, {0, 0, 0, 0, 0, 0}},
    {"a size of 0 gives zeros, negative ones from negative coefficients", 2, 0.0f, {0, 0, -0.0, -0.0, -0.0, 0}},
    {"at size 1 the coefficients; the nudge added in single precision", 2, 1.0f,
     {925, 1164, -925, -1164, -0.800000011920929, 1164.3499755859375}},
    {"exit at the corner, nudged", 1801, 0.04f, {29, 52, 0, 0, -0.03200000151991844, 0.0139999995008111}},
    {"double-precision entryDy: size widened, product rounded once", 221, 0.04f,
     {0, 0, 0, -24.296079635620117, 0, 0}},
};

// EXPECT_EQ on floats would call -0.0 and 0.0 equal; the bit pattern does not.
std::uint32_t Bits(float v)
{
    return std::bit_cast<std::uint32_t>(v);
}

// Index f follows the order of MetricsCase::expected, so f == 3 is entryDy.
float Field(const GlyphMetrics& m, int f)
{
    const float fields[6] = {m.width, m.height, m.entryDx, m.entryDy, m.exitDx, m.exitDy};
    return fields[f];
}

} // namespace

// Every field to the bit; for 221 only entryDy is checked (its other fields
// belong to the drawing).
TEST(GlyphMetrics, TableOfEdgeCases)
{
    for (const MetricsCase& c : kCases) {
        SCOPED_TRACE(c.why);
        const GlyphMetrics m = GetGlyphMetrics(c.id, c.size);
        for (int f = 0; f < 6; ++f) {
            if (c.id == 221 && f != 3)
                continue;
            // static_cast rounds each double literal to the nearest float, the same value the
            // metrics must hold exactly.
            EXPECT_EQ(Bits(Field(m, f)), Bits(static_cast<float>(c.expected[f])))
                << "field " << f << ": " << Field(m, f) << " vs " << c.expected[f];
        }
    }
}

TEST(GlyphMetrics, IdenticalPairsAgreeAtEverySize)
{
    constexpr int kPairs[][2] = {{902, 904}, {903, 905}, {906, 907}, {1114, 1124}, {1780, 1787},
                                 {1781, 1788}, {1782, 1789}, {2021, 2022}, {2030, 2031}};
    for (const auto& pair : kPairs) {
        for (float size : {1.0f, 0.04f, 0.07f, 2.5f}) {
            const GlyphMetrics a = GetGlyphMetrics(pair[0], size);
            EXPECT_EQ(a, GetGlyphMetrics(pair[1], size)) << pair[0] << " and " << pair[1];
            // A positive width keeps two ids that both lack a row, and so both give zeros, from
            // passing as a pair.
            EXPECT_GT(a.width, 0.0f);
        }
    }
}

// Palette items, dots, hamza, the line break, digits and punctuation all exit
// at their top-left corner, so all of them share these two numbers.
TEST(GlyphMetrics, CornerExitIsTheSameForEveryMarkAndSign)
{
    for (int id = 1685; id <= 2034; ++id) {
        // Skips 1802 to 2013, leaving 1685 to 1801 and 2014 to 2034, the range checked at size
        // 0.04.
        if (id > 1801 && id < 2014)
            continue;
        const GlyphMetrics m = GetGlyphMetrics(id, 0.04f);
        EXPECT_EQ(Bits(m.exitDx), Bits(-0.03200000151991844f)) << id;
        EXPECT_EQ(Bits(m.exitDy), Bits(0.0139999995008111f)) << id;
    }
}
