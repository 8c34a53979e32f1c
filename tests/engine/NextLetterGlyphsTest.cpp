// The follower's glyph for a switched kashida join and its plain glyph: final
// followers by code with the kept forms, medial followers by family, the
// letter groups that keep an after-kashida form, and the ids that have none.
#include "FakeView.h"

#include "engine/NextLetterGlyphs.h"
#include "model/GlyphIds.h"
#include "CatalogueStems.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

// One letter given to AddUnplacedWord, as a character code and a glyph id. AddUnplacedWord fills
// in the position class and indexes, but no coordinates.
struct UnplacedLetter {
    int code;
    int glyph;
};

// Character codes used for the given letter, the follower and the filler letters. The words built
// below use Beh both as filler and as the default given letter.
constexpr int Alef = 0x0627;
constexpr int Beh = 0x0628;
constexpr int Jeem = 0x062C;
constexpr int Tah = 0x0637;
constexpr int Lam = 0x0644;
constexpr int Meem = 0x0645;
constexpr int Heh = 0x0647;
constexpr int Kaf = 0x0643;
constexpr int Waw = 0x0648;
constexpr int Gaf = 0x06AF;
constexpr int Yeh = 0x06CC;
constexpr int Sad = 0x0635;
constexpr int Qaf = 0x0642;
constexpr int Noon = 0x0646;

// Each row builds one word: givenIndex filler behs, then the given letter, then the follower, then
// an alef when the follower is medial. joinGlyph and baseGlyph are what NextLetterJoinGlyph and
// NextLetterBaseGlyph must return for the given letter. A -1 marks a lookup that gives no glyph,
// as for a final yeh.
struct FollowerCase {
    const char* why;
    int givenCode;
    int givenIndex;   // letters before it are filler behs
    bool kashidaJoin;
    bool followerFinal; // else medial, with one more letter after it
    int followerCode;
    int followerGlyph;
    int joinGlyph;
    int baseGlyph;
};

// Worked example: "initial beh, final alef, join made" builds [Beh 719, Alef 301] with the join
// flag clear, and expects join 275 and base 301. The next row sets the flag and starts from
// follower 275, so the join lookup returns 301 and the base lookup returns -1.
const FollowerCase kCases[] = {
    {"initial beh, final alef, join made", Beh, 0, false, true, Alef, 301, 275, 301},
    {"initial beh, final alef, join undone", Beh, 0, true, true, Alef, 275, 301, -1},
    {"first jeem keeps the after-kashida alef", Jeem, 0, true, true, Alef, 275, 275, -1},
    {"inner jeem does not", Jeem, 2, true, true, Alef, 275, 301, -1},
    {"lam keeps the lam-alef form", Lam, 1, true, true, Alef, 275, 288, -1},
    {"tah keeps the after-kashida alef", Tah, 1, true, true, Alef, 275, 275, -1},
    {"inner meem keeps the after-kashida heh", Meem, 1, true, true, Heh, 389, 389, -1},
    {"first meem does not", Meem, 0, true, true, Heh, 389, 401, -1},
    {"final heh base form", Beh, 0, false, true, Heh, 401, 389, 401},
    {"waw join made", Beh, 0, false, true, Waw, 617, 608, -1},
    {"waw join undone gives the first plain waw", Beh, 0, true, true, Waw, 608, 617, -1},
    {"gaf join made", Beh, 0, false, true, Gaf, 455, 444, 455},
    {"gaf join undone gives the plain gaf", Beh, 0, true, true, Gaf, 444, 455, -1},
    {"final kaf base form", Beh, 0, false, true, Kaf, 452, 441, 452},
    {"final yeh cannot join", Beh, 0, false, true, Yeh, 220, -1, -1},
    {"final sad cannot join", Beh, 0, true, true, Sad, 220, -1, -1},
    {"final tah cannot join", Beh, 0, false, true, Tah, 220, -1, -1},
    {"final qaf cannot join", Beh, 0, true, true, Qaf, 220, -1, -1},
    {"final noon has no base form", Beh, 0, false, true, Noon, 509, 506, -1},
    {"any plain variant gives the first after-kashida", Beh, 1, false, false, Kaf, 964, 968, -1},
    {"any after-kashida variant too", Beh, 1, false, false, Kaf, 972, 968, 962},
    {"kaf family undone after an inner beh", Beh, 1, true, false, Kaf, 972, 962, -1},
    {"kaf family keeps after a tah", Tah, 1, true, false, Kaf, 972, 968, -1},
    {"kaf family keeps after an inner meem", Meem, 1, true, false, Kaf, 972, 968, -1},
        {"plain glyph while the join is set", Beh, 1, true, false, Kaf, 964, -1, -1},
    {"lam-alef variant to its own counterpart", Beh, 1, false, false, Lam, 1086, 1099, -1},
    {"and back after an inner beh", Beh, 1, true, false, Lam, 1099, 1086, -1},
    {"kept after a tah", Tah, 1, true, false, Lam, 1099, 1099, -1},
    {"lam-alef base keeps the variant", Beh, 1, false, false, Lam, 1099, 1099, 1086},
    {"mim family never keeps", Tah, 1, true, false, Meem, 1151, 1146, -1},
    {"mim family has no base form", Beh, 1, false, false, Meem, 1151, 1150, -1},
    {"be family keeps after a tah only", Jeem, 0, true, false, Beh, 721, 719, -1},
    {"be family after a tah", Tah, 1, true, false, Beh, 721, 721, -1},
    {"second plain variant as after-kashida glyph", Beh, 1, true, false, Kaf, 1049, 1048, -1},
    {"glyph of no family", Beh, 1, false, false, Beh, 729, -1, -1},
    {"844 has no glyph and no family", Beh, 1, true, false, Heh, 844, -1, -1},
    {"846 is not listed in its family", Beh, 1, true, false, Heh, 846, -1, -1},
};

// Lets gtest name a failing case by its why text rather than by dumping the struct.
void PrintTo(const FollowerCase& c, std::ostream* os) { *os << c.why; }

// The lookups read codes, glyphs, position classes, indexes and the join
// flag only: the letters need no place on the page.
int AddUnplacedWord(CEngineView& view, const std::vector<UnplacedLetter>& given)
{
    // The word and its letters are allocated with new and handed to the view's arrays through Add.
    // m_indexInWord and the word index are taken from what Add returns.
    Word* word = new Word;
    const int wordIndex = view.m_words.Add(word);
    const int last = static_cast<int>(given.size()) - 1;
    for (int k = 0; k <= last; ++k) {
        Letters* letter = new Letters;
        letter->m_code = given[static_cast<std::size_t>(k)].code;
        letter->m_glyph = given[static_cast<std::size_t>(k)].glyph;
        // The k == 0 test comes first, so a one-letter word is Initial rather than Final. Three
        // letters come out as Initial, Medial, Final.
        letter->m_positionClass = k == 0 ? PositionInitial : k == last ? PositionFinal : PositionMedial;
        letter->m_indexInWord = word->m_letters.Add(letter);
        letter->m_wordIndex = wordIndex;
    }
    return wordIndex;
}

// Returns a reference, so a test can set the join flag on the letter in place.
Letters& LetterAt(CEngineView& view, int wordIndex, int letterIndex)
{
    return *view.m_words[wordIndex]->m_letters[letterIndex];
}

class NextLetterGlyphs : public ::testing::TestWithParam<FollowerCase> {};

TEST_P(NextLetterGlyphs, GivesTheFollowersGlyph)
{
    const FollowerCase& c = GetParam();
    FakeView view;
    // The filler letters and the given letter all use glyph 719; only the follower's glyph varies.
    // For example, "inner jeem" builds [Beh, Beh, Jeem, Alef], with the jeem at index 2.
    std::vector<UnplacedLetter> given(static_cast<std::size_t>(c.givenIndex), UnplacedLetter{Beh, 719});
    given.push_back({c.givenCode, 719});
    given.push_back({c.followerCode, c.followerGlyph});
    // The trailing alef keeps the follower off the last slot, so AddUnplacedWord classes it as
    // medial.
    if (!c.followerFinal)
        given.push_back({Alef, 301});
    const int w = AddUnplacedWord(view, given);
    // The join flag belongs to the given letter, and both lookups take the given letter's index,
    // not the follower's.
    LetterAt(view, w, c.givenIndex).m_kashidaJoin = c.kashidaJoin;

    EXPECT_EQ(view.NextLetterJoinGlyph(w, c.givenIndex), c.joinGlyph);
    EXPECT_EQ(view.NextLetterBaseGlyph(w, c.givenIndex), c.baseGlyph);
    // Checks that neither lookup wrote a glyph into the follower.
    EXPECT_EQ(LetterAt(view, w, c.givenIndex + 1).m_glyph, c.followerGlyph) << "lookups only read";
}

INSTANTIATE_TEST_SUITE_P(Cases, NextLetterGlyphs, ::testing::ValuesIn(kCases));

// Index 1 in a two-letter word has no letter after it, and w + 1 names no word. Each of these
// calls must throw CInvalidArgException.
TEST(NextLetterGlyphsBounds, LastLetterHasNoFollower)
{
    FakeView view;
    const int w = AddUnplacedWord(view, {{Beh, 1400}, {Alef, 301}});
    EXPECT_THROW(view.NextLetterJoinGlyph(w, 1), CInvalidArgException);
    EXPECT_THROW(view.NextLetterBaseGlyph(w, 1), CInvalidArgException);
    EXPECT_THROW(view.NextLetterJoinGlyph(w + 1, 0), CInvalidArgException);
}

} // namespace

namespace {

TEST(NextLetterGlyphsCatalogue, FinalFormsAreFinalAndAfterKashidaWhereTheyShouldBe)
{
    // Ids equal to GlyphIdNone are skipped, so a row may leave any of its forms empty. Every other
    // id needs a stem beginning with "e", and its stem contains "aftksh" exactly when afterKashida
    // is true.
    auto expectFinal = [](int id, bool afterKashida) {
        if (id == GlyphIdNone)
            return;
        const std::string stem = StemOf(id);
        EXPECT_EQ(stem.substr(0, 1), "e") << id << " " << stem;
        EXPECT_EQ(stem.find("aftksh") != std::string::npos, afterKashida) << id << " " << stem;
    };
    // Only joinMade and keptForm must be after-kashida forms; joinUndone, keptAfterLam and
    // baseForm must not be.
    for (const FinalFollowerRow& row : FinalFollowerRows()) {
        expectFinal(row.joinMade, true);
        expectFinal(row.joinUndone, false);
        expectFinal(row.keptForm, true);
        expectFinal(row.keptAfterLam, false);
        expectFinal(row.baseForm, false);
    }
}

TEST(NextLetterGlyphsCatalogue, FamiliesAreStemGroupsWithTheirAfterKashidaRuns)
{
    for (const FollowerFamily& family : FollowerFamilies()) {
        const std::string name = family.name;
        // Two families have no after-kashida glyph: their second plain variant serves.
        const bool secondPlain = name == "mkaf_ya_long" || name == "msin_ya_long";
        // Every id in the plain run must fall in the stem group named after the family.
        for (int id = family.plainFirst; id <= family.plainLast; ++id)
            EXPECT_EQ(StemGroup(StemOf(id)), name) << id;
        for (int id = family.afterFirst; id <= family.afterLast; ++id) {
            // Ids in the after run that are not glyph ids must have no stem. All others belong to
            // name + "_aftksh", or to the family name itself for the two families named above.
            if (!IsGlyphId(id))
                EXPECT_EQ(GlyphStem(id), nullptr) << id;
            else
                EXPECT_EQ(StemGroup(StemOf(id)), secondPlain ? name : name + "_aftksh") << id;
        }
        // For families that map variant to variant, the plain run and the after run must hold the
        // same number of ids.
        if (family.variantToVariant) {
            EXPECT_EQ(family.plainLast - family.plainFirst, family.afterLast - family.afterFirst);
        }
    }
}

} // namespace
