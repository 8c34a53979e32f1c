// Every glyph id of the connector tables and the variant rings names a glyph
// of the catalogue, with a stem of the form the table row stands for: the
// right position letter, and rings that walk one stem group variant by
// variant.
#include "engine/ConnectorTables.h"
#include "engine/VariantRings.h"
#include "CatalogueStems.h"
#include "model/GlyphIds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// The stem without its two-digit variant number, and that number.
std::string Root(const std::string& stem) { return stem.substr(0, stem.size() - 2); }
// Reads the last two characters as the variant number, so a stem ending in "_01" gives 1; Root
// drops the same two characters, so both assume every stem ends in two digits.
int Variant(const std::string& stem) { return std::atoi(stem.c_str() + stem.size() - 2); }

// Expands each run from first to last inclusive, so a run of 5..7 gives 5, 6, 7; a run whose first
// is 0 adds nothing, which lets zero runs stand for unused slots.
std::vector<int> Members(const VariantRing& ring)
{
    std::vector<int> ids;
    for (const GlyphRun& run : ring.runs)
        for (int id = run.first; run.first != 0 && id <= run.last; ++id)
            ids.push_back(id);
    return ids;
}

// Each member has a stem beginning with `prefix`; inside a run, successive
// members of one stem group go up by one variant (a ring may visit its runs
// in another order); at most two groups make up a ring.
void ExpectStemGroupRing(const VariantRing& ring, const std::string& prefix)
{
    const std::vector<int> ids = Members(ring);
    ASSERT_FALSE(ids.empty());
    std::set<std::string> roots;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        const std::string stem = StemOf(ids[k]);
        // rfind from position 0 can only match at the start, so this is a prefix test.
        ASSERT_EQ(stem.rfind(prefix, 0), 0u) << ids[k] << " " << stem;
        roots.insert(Root(stem));
        // Only ids that follow each other by one count as one run; a jump to another run, or a
        // change of stem group within a run, is not checked for variant order.
        const bool sameRun = k > 0 && ids[k] == ids[k - 1] + 1;
        if (sameRun && Root(StemOf(ids[k - 1])) == Root(stem)) {
            EXPECT_EQ(Variant(stem), Variant(StemOf(ids[k - 1])) + 1) << ids[k] << " " << stem;
        }
        // Next must lead each member to the one listed after it and the last back to the first, so
        // the ring cycles in the order Members produces.
        EXPECT_EQ(ring.Next(ids[k]), ids[(k + 1) % ids.size()]);
    }
    EXPECT_LE(roots.size(), 2u) << ids.front();
}

TEST(ShapeTablesCatalogue, ConnectorCellsAreInitialOrMedialForms)
{
    int cells = 0;
    // Walks all 16-bit codes and keeps only those that belong to a letter group.
    for (int code = 0; code <= 0xFFFF; ++code) {
        if (LetterGroupOf(code) == LetterGroupNone)
            continue;
        for (int f = 0; f < ConnectorFollowerCount; ++f) {
            const auto follower = static_cast<ConnectorFollower>(f);
            // Initial forms always exist for a counted cell, while a medial form may be
            // ConnectorGlyphMissing and is then left unchecked.
            const int initial = ConnectorGlyph(follower, code, PositionInitial, false);
            EXPECT_EQ(StemOf(initial).substr(0, 1), "s") << code << " " << f << " " << initial;
            for (bool afterKashida : {false, true}) {
                const int medial = ConnectorGlyph(follower, code, PositionMedial, afterKashida);
                if (medial != ConnectorGlyphMissing) {
                    EXPECT_EQ(StemOf(medial).substr(0, 1), "m") << code << " " << f << " " << medial;
                }
            }
            ++cells;
        }
    }
    // One cell per counted letter and follower, so the total is fixed by the number of letters the
    // loop finds.
    EXPECT_EQ(cells, 30 * ConnectorFollowerCount); // 30 letters in 11 groups
    EXPECT_EQ(StemOf(ConnectorGlyphMissing), "aain01");
}

TEST(ShapeTablesCatalogue, IsolatedAndMarkRingsAreStemGroups)
{
    for (const CodeRings& row : IsolatedLetterRings())
        ExpectStemGroupRing(row.rings[0], "a");
    for (const VariantRing& ring : MarkRings())
        ExpectStemGroupRing(ring, "z_");
    EXPECT_EQ(MarkRings()[0].runs[0].first, GlyphIdTwoDots);
    EXPECT_EQ(MarkRings()[1].runs[0].first, GlyphIdThreeDotsBelow);
    EXPECT_EQ(MarkRings()[2].runs[0].first, GlyphIdThreeDotsAbove);
    EXPECT_EQ(MarkRings()[3].runs[0].first, GlyphIdDot);
}

TEST(ShapeTablesCatalogue, FinalRingsAndChainsAreFinalForms)
{
    bool alefLamRingFound = false;
    for (const CodeRings& row : FinalPlainRings()) {
        for (const VariantRing& ring : row.rings) {
            // A ring whose first run starts at 0 is an empty slot in the row and is skipped.
            if (ring.runs[0].first == 0)
                continue;
            ExpectStemGroupRing(ring, "e");
            // The alef-lam ring must appear as a single run equal to FinalAlefLamRing, with no
            // second run.
            alefLamRingFound |= ring.runs[0].first == FinalAlefLamRing.first &&
                                ring.runs[0].last == FinalAlefLamRing.last && ring.runs[1].first == 0;
        }
    }
    EXPECT_TRUE(alefLamRingFound);

    for (const FinalChainSegment& s : FinalChainSegments()) {
        const std::string first = StemOf(s.segment.first);
        const std::string last = StemOf(s.segment.last);
        EXPECT_EQ(first.rfind('e', 0), 0u) << first;
        // First and last of a segment must share a stem group, start at variant 1 and span as many
        // variants as ids, so ids 400..403 would need variants 01..04.
        EXPECT_EQ(Root(first), Root(last)) << first;
        EXPECT_EQ(Variant(first), 1) << first;
        EXPECT_EQ(Variant(last) - Variant(first), s.segment.last - s.segment.first) << first;
        EXPECT_EQ(Variant(StemOf(s.target)), 1) << s.target;
        // Zero means the segment has no such target.
        if (s.tahZahTarget != 0) {
            const std::string stem = StemOf(s.tahZahTarget);
            EXPECT_NE(stem.find("aftksh"), std::string::npos) << stem;
            EXPECT_EQ(Variant(stem), 2) << stem;
        }
        if (s.yaRuleTarget != 0) {
            EXPECT_EQ(StemOf(s.yaRuleTarget), "eya_thin_01");
        }
    }
    for (int id : {719, 721, 743, 744})
        EXPECT_FALSE(StemOf(id).empty()) << id;
}

TEST(ShapeTablesCatalogue, LamCouplingGroupsMatchTheAlefRing)
{
    // This is the id distance from first to last, one less than the ring's member count; each lam
    // group must span the same distance.
    const int ringLength = FinalAlefLamRing.last - FinalAlefLamRing.first;
    EXPECT_EQ(StemOf(FinalAlefLamRing.first), "ealef_la_01");
    for (const GlyphRun& group : LamCouplingGroups()) {
        EXPECT_EQ(group.last - group.first, ringLength);
        EXPECT_EQ(Root(StemOf(group.first)), Root(StemOf(group.last)));
        EXPECT_EQ(Variant(StemOf(group.first)), 1);
        EXPECT_NE(StemOf(group.first).find("lam_la_"), std::string::npos);
    }
}

TEST(ShapeTablesCatalogue, InitialRingsAreInitialFormsAndDisjoint)
{
    // Shared across all initial rings; a failed insert means an id already seen in an earlier
    // ring.
    std::set<int> seen;
    for (const VariantRing& ring : InitialRings()) {
        ExpectStemGroupRing(ring, "s");
        for (int id : Members(ring))
            EXPECT_TRUE(seen.insert(id).second) << id << " is in two initial rings";
    }
    EXPECT_EQ(InitialRings().size(), 77u);
}

} // namespace
