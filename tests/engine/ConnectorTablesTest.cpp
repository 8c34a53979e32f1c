// The nine connector lookups: cells by group and context, the contexts that
// have no connecting form, and the agreement between the named lookups and
// the shared table.
#include "engine/ConnectorTables.h"
#include "model/GlyphIds.h"

#include <gtest/gtest.h>

namespace {

using Lookup = int (*)(int, int, bool);

struct NamedLookup {
    const char* name;
    Lookup lookup;
    ConnectorFollower follower;
};

const NamedLookup kLookups[] = {
    {"Alef", &ConnectorGlyphAlef, FollowerAlef},
    {"He", &ConnectorGlyphHe, FollowerHe},
    {"Mh", &ConnectorGlyphMh, FollowerMh},
    {"MimAngle", &ConnectorGlyphMimAngle, FollowerMimAngle},
    {"MimCircle", &ConnectorGlyphMimCircle, FollowerMimCircle},
    {"Noon", &ConnectorGlyphNoon, FollowerNoon},
    {"YaLong", &ConnectorGlyphYaLong, FollowerYaLong},
    {"Ya", &ConnectorGlyphYa, FollowerYa},
    {"Sad", &ConnectorGlyphSad, FollowerSad},
};

constexpr int Beh = 0x0628;
constexpr int Hah = 0x062D;
constexpr int Lam = 0x0644;

struct Cell {
    const char* why;
    Lookup lookup;
    int code;
    int positionClass;
    bool afterKashida;
    int expected;
};

const Cell kCells[] = {
    {"noon after initial beh", &ConnectorGlyphNoon, Beh, PositionInitial, false, 1417},
    {"noon after medial beh", &ConnectorGlyphNoon, Beh, PositionMedial, false, 741},
    {"noon after medial beh after kashida", &ConnectorGlyphNoon, Beh, PositionMedial, true, 742},
    {"hah before alef keeps its plain medial form", &ConnectorGlyphAlef, Hah, PositionMedial, false, 892},
    {"the same after a kashida", &ConnectorGlyphAlef, Hah, PositionMedial, true, 892},
    {"mh after medial hah", &ConnectorGlyphMh, Hah, PositionMedial, false, 1997},
    {"mh after medial hah after kashida", &ConnectorGlyphMh, Hah, PositionMedial, true, 1995},
    {"lam takes its sad forms before angled mim: initial", &ConnectorGlyphMimAngle, Lam, PositionInitial, false, 1597},
    {"medial", &ConnectorGlyphMimAngle, Lam, PositionMedial, false, 1124},
    {"after kashida", &ConnectorGlyphMimAngle, Lam, PositionMedial, true, 1129},
    {"initial he group before alef takes its be form", &ConnectorGlyphAlef, 0x062C, PositionInitial, false, 1493},
    {"gaf is in the kaf group", &ConnectorGlyphYaLong, 0x06AF, PositionMedial, true, 1049},
    {"teh marbuta is in the h group", &ConnectorGlyphYa, 0x0629, PositionMedial, false, 874},
    {"Farsi yeh is in the be group", &ConnectorGlyphSad, 0x06CC, PositionInitial, true, 1418},
};

TEST(ConnectorTables, CellsByGroupAndContext)
{
    for (const Cell& cell : kCells) {
        EXPECT_EQ(cell.lookup(cell.code, cell.positionClass, cell.afterKashida), cell.expected) << cell.why;
    }
}

TEST(ConnectorTables, InitialIgnoresKashidaFlagAndSadLamRowsAgree)
{
    for (int code = 0; code <= 0xFFFF; ++code) {
        for (const NamedLookup& l : kLookups) {
            ASSERT_EQ(l.lookup(code, PositionInitial, false), l.lookup(code, PositionInitial, true))
                << l.name << " code " << code;
        }
    }
    for (int positionClass : {PositionInitial, PositionMedial}) {
        for (bool afterKashida : {false, true}) {
            EXPECT_EQ(ConnectorGlyphMimAngle(Lam, positionClass, afterKashida),
                      ConnectorGlyphSad(Lam, positionClass, afterKashida));
        }
    }
}

TEST(ConnectorTables, ContextsWithoutAConnectingFormGiveOne)
{
    const int groupless[] = {0x0627, 0x0640, 'A', 0, -1, 0x10000};
    const int otherClasses[] = {PositionNone, PositionFinal, PositionIsolated, 5, -1};
    for (const NamedLookup& l : kLookups) {
        for (bool afterKashida : {false, true}) {
            for (int code : groupless)
                for (int positionClass : {PositionInitial, PositionMedial})
                    EXPECT_EQ(l.lookup(code, positionClass, afterKashida), ConnectorGlyphMissing) << l.name << " " << code;
            for (int positionClass : otherClasses)
                EXPECT_EQ(l.lookup(Beh, positionClass, afterKashida), ConnectorGlyphMissing) << l.name << " " << positionClass;
        }
        // The sad and ta groups have no after-kashida medial forms.
        for (int code : {0x0635, 0x0636, 0x0637, 0x0638})
            EXPECT_EQ(l.lookup(code, PositionMedial, true), ConnectorGlyphMissing) << l.name << " " << code;
    }
}

TEST(ConnectorTables, NamedMembersAreTheSharedTable)
{
    for (const NamedLookup& l : kLookups) {
        for (int code : {Beh, Hah, Lam, 0x0647, 0x0645, 0x0627}) {
            for (int positionClass : {PositionInitial, PositionMedial, PositionFinal}) {
                for (bool afterKashida : {false, true}) {
                    EXPECT_EQ(l.lookup(code, positionClass, afterKashida),
                              ConnectorGlyph(l.follower, code, positionClass, afterKashida))
                        << l.name;
                }
            }
        }
    }
}

} // namespace
