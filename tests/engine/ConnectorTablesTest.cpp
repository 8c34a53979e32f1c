// The connector table by follower shape: cells by group and context, and the
// contexts that have no connecting form.
#include "engine/ConnectorTables.h"
#include "model/GlyphIds.h"

#include <gtest/gtest.h>

namespace {

struct NamedFollower {
    const char* name;
    ConnectorFollower follower;
};

// The followers that the exhaustive loops walk, each with a name printed on failure.
const NamedFollower kFollowers[] = {
    {"Alef", FollowerAlef},         {"He", FollowerHe},     {"Mh", FollowerMh},
    {"MimAngle", FollowerMimAngle}, {"MimCircle", FollowerMimCircle}, {"Noon", FollowerNoon},
    {"YaLong", FollowerYaLong},     {"Ya", FollowerYa},     {"Sad", FollowerSad},
};

constexpr int Beh = 0x0628;
constexpr int Hah = 0x062D;
constexpr int Lam = 0x0644;

struct Cell {
    const char* why;
    ConnectorFollower follower;
    int code;
    int positionClass;
    bool afterKashida;
    int expected;
};

// Each row gives follower, letter code, position class and kashida flag with the glyph the table
// must return. Some pairs pin two contexts as the same, such as hah before alef with and without
// kashida. Others pin them as different, such as mh after medial hah: 1997 against 1995. The last
// four rows check letters that are found through their group.
const Cell kCells[] = {
    {"noon after initial beh", FollowerNoon, Beh, PositionInitial, false, 1417},
    {"noon after medial beh", FollowerNoon, Beh, PositionMedial, false, 741},
    {"noon after medial beh after kashida", FollowerNoon, Beh, PositionMedial, true, 742},
    {"hah before alef keeps its plain medial form", FollowerAlef, Hah, PositionMedial, false, 892},
    {"the same after a kashida", FollowerAlef, Hah, PositionMedial, true, 892},
    {"mh after medial hah", FollowerMh, Hah, PositionMedial, false, 1997},
    {"mh after medial hah after kashida", FollowerMh, Hah, PositionMedial, true, 1995},
    {"lam takes its sad forms before angled mim: initial", FollowerMimAngle, Lam, PositionInitial, false, 1597},
    {"medial", FollowerMimAngle, Lam, PositionMedial, false, 1124},
    {"after kashida", FollowerMimAngle, Lam, PositionMedial, true, 1129},
    {"initial he group before alef takes its be form", FollowerAlef, 0x062C, PositionInitial, false, 1493},
    {"gaf is in the kaf group", FollowerYaLong, 0x06AF, PositionMedial, true, 1049},
    {"teh marbuta is in the h group", FollowerYa, 0x0629, PositionMedial, false, 874},
    {"Farsi yeh is in the be group", FollowerSad, 0x06CC, PositionInitial, true, 1418},
};

TEST(ConnectorTables, CellsByGroupAndContext)
{
    for (const Cell& cell : kCells) {
        // The why text labels each failing row.
        EXPECT_EQ(ConnectorGlyph(cell.follower, cell.code, cell.positionClass, cell.afterKashida), cell.expected)
            << cell.why;
    }
}

TEST(ConnectorTables, InitialIgnoresKashidaFlagAndSadLamRowsAgree)
{
    // All codes from 0 to 0xFFFF under every follower. Initial lookups must not depend on the
    // kashida flag, and the ASSERT stops at the first mismatch instead of printing thousands of
    // failures.
    for (int code = 0; code <= 0xFFFF; ++code) {
        for (const NamedFollower& f : kFollowers) {
            ASSERT_EQ(ConnectorGlyph(f.follower, code, PositionInitial, false),
                      ConnectorGlyph(f.follower, code, PositionInitial, true))
                << f.name << " code " << code;
        }
    }
    // Lam under angled mim must equal lam under sad in both classes and both kashida states: four
    // comparisons.
    for (int positionClass : {PositionInitial, PositionMedial}) {
        for (bool afterKashida : {false, true}) {
            EXPECT_EQ(ConnectorGlyph(FollowerMimAngle, Lam, positionClass, afterKashida),
                      ConnectorGlyph(FollowerSad, Lam, positionClass, afterKashida));
        }
    }
}

TEST(ConnectorTables, ContextsWithoutAConnectingFormGiveOne)
{
    // Codes in no group must give ConnectorGlyphMissing in both connecting classes: alef, tatweel,
    // a Latin letter, zero, a negative code and one past 0xFFFF.
    const int groupless[] = {0x0627, 0x0640, 'A', 0, -1, 0x10000};
    // Classes other than initial and medial, including the out-of-range 5 and -1, have no
    // connecting form, even for beh.
    const int otherClasses[] = {PositionNone, PositionFinal, PositionIsolated, 5, -1};
    for (const NamedFollower& f : kFollowers) {
        const auto lookup = [&f](int code, int positionClass, bool afterKashida) {
            return ConnectorGlyph(f.follower, code, positionClass, afterKashida);
        };
        for (bool afterKashida : {false, true}) {
            // Every groupless code is tried in both connecting classes and under both kashida
            // states.
            for (int code : groupless)
                for (int positionClass : {PositionInitial, PositionMedial})
                    EXPECT_EQ(lookup(code, positionClass, afterKashida), ConnectorGlyphMissing) << f.name << " " << code;
            // Beh is in a group, so a missing result here comes from the class alone.
            for (int positionClass : otherClasses)
                EXPECT_EQ(lookup(Beh, positionClass, afterKashida), ConnectorGlyphMissing) << f.name << " " << positionClass;
        }
        // The sad and ta groups have no after-kashida medial forms.
        for (int code : {0x0635, 0x0636, 0x0637, 0x0638})
            EXPECT_EQ(lookup(code, PositionMedial, true), ConnectorGlyphMissing) << f.name << " " << code;
    }
}

} // namespace
