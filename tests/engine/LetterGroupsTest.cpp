// The letter groups: every joining letter in its group, everything else in none.
#include "engine/LetterGroups.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// One group with the code points that must map to it.
struct GroupCase {
    LetterGroup group;
    std::initializer_list<int> codes;
};

// The eleven groups together list 30 code points (9 + 4 + 2 + 2 + 2 + 2 + 2 + 3 + 1 + 1 + 2).
const GroupCase kGroups[] = {
    {LetterGroupBe, {0x0628, 0x067E, 0x062A, 0x062B, 0x0646, 0x064A, 0x06CC, 0x0649, 0x0626}},
    {LetterGroupHe, {0x062C, 0x0686, 0x062D, 0x062E}},
    {LetterGroupSin, {0x0633, 0x0634}},
    {LetterGroupSad, {0x0635, 0x0636}},
    {LetterGroupTa, {0x0637, 0x0638}},
    {LetterGroupAin, {0x0639, 0x063A}},
    {LetterGroupFe, {0x0641, 0x0642}},
    {LetterGroupKaf, {0x0643, 0x06A9, 0x06AF}},
    {LetterGroupLam, {0x0644}},
    {LetterGroupMim, {0x0645}},
    {LetterGroupH, {0x0647, 0x0629}},
};

TEST(LetterGroups, EachJoiningLetterInItsGroupAndNothingElse)
{
    int grouped = 0;
    for (const GroupCase& g : kGroups) {
        for (int code : g.codes)
            EXPECT_EQ(LetterGroupOf(code), g.group) << std::hex << code;
    }
    // Scans every code from -1 through 0x10000 inclusive; a total of 30 grouped codes, equal to
    // the table's count, means no code outside the table has a group.
    for (int code = -1; code <= 0x10000; ++code)
        grouped += LetterGroupOf(code) != LetterGroupNone;
    EXPECT_EQ(grouped, 30);
    // Spot checks of non-joining letters, digits, Latin letters and control codes; the count above
    // already rules out every other code.
    for (int code : {0x0640, 0x0627, 0x0621, 0x062F, 0x0631, 0x0648, 0x06F1, 0x41, 13, 111})
        EXPECT_EQ(LetterGroupOf(code), LetterGroupNone) << std::hex << code;
}

} // namespace
