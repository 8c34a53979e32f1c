/*
 * Checks the id-to-stem table from three sides: chosen ids give their stems and gap or
 * out-of-range ids give nullptr, AllGlyphStems lists 2014 entries in rising id order up to 2034
 * with distinct stems that agree with GlyphStem, and IsGlyphId holds exactly where an id has both
 * a stem and a metrics row.
 */
#include "glyphs/stems/GlyphStems.h"

#include "engine/GlyphMetricsTable.h"
#include "model/GlyphIds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(GlyphStems, KnownIdsAndIdsWithoutGlyph)
{
    const struct {
        int id;
        const char* stem; // nullptr: no glyph
    } cases[] = {
        {1, "aain01"}, {18, "aain18"}, {1685, "symb_01"}, {1764, "symb_80"}, {1801, "enter"},
        {1817, "eh_allah"}, {2034, "z_virgul"}, {720, "mbe_be_02_shakhes"}, {845, "mh_mim_circle_bb_aftksh_03"},
        {0, nullptr}, {-1, nullptr}, {2035, nullptr}, {-2147483647 - 1, nullptr},
        {577, nullptr}, {735, nullptr}, {738, nullptr}, {844, nullptr}, {1239, nullptr}, {1240, nullptr},
        {1274, nullptr}, {1277, nullptr}, {1413, nullptr}, {1414, nullptr}, {1625, nullptr},
        {1646, nullptr}, {1836, nullptr}, {1839, nullptr},
    };
    for (const auto& c : cases) {
        const char* stem = GlyphStem(c.id);
        if (c.stem == nullptr)
            EXPECT_EQ(stem, nullptr) << c.id;
        else
            EXPECT_STREQ(stem, c.stem) << c.id;
    }
}

TEST(GlyphStems, AllIdsAscendWithDistinctAsciiStems)
{
    const auto all = AllGlyphStems();
    ASSERT_EQ(all.size(), 2014u);
    std::set<std::string> seen;
    // Starting at 0 makes the first id at least 1, and the check after the loop pins the last one
    // to 2034.
    int previous = 0;
    for (const GlyphStemEntry& glyph : all) {
        EXPECT_GT(glyph.id, previous);
        previous = glyph.id;
        EXPECT_EQ(GlyphStem(glyph.id), glyph.stem);
        EXPECT_TRUE(seen.insert(glyph.stem).second) << glyph.stem;
        // Stems may use only lowercase ASCII letters, digits and underscores.
        for (const char* c = glyph.stem; *c; ++c)
            EXPECT_TRUE((*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '_') << glyph.stem;
    }
    EXPECT_EQ(previous, 2034);
}

// The ids the document loader takes for glyphs are the ones with a drawing
// and a metrics row (a row never measures all zeros).
TEST(GlyphStems, TheLoadersGlyphIdsAreTheDrawnAndMeasuredOnes)
{
    // The range reaches one id past each end, so IsGlyphId is checked where it must turn false.
    for (int id = GlyphIdFirst - 1; id <= GlyphIdLast + 1; ++id) {
        const bool drawn = GlyphStem(id) != nullptr;
        const bool measured = GetGlyphMetrics(id, 1.0f) != GlyphMetrics{};
        EXPECT_EQ(IsGlyphId(id), drawn && measured) << id << (drawn ? " drawn" : "") << (measured ? " measured" : "");
    }
}
