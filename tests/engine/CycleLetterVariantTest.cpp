// CycleLetterVariant: the branch choice, the isolated, final and initial
// branches with their couplings, the re-lays, and the snapshot and repaint
// counts of each outcome.
#include "ShapeFixtures.h"

#include "engine/GlyphMetricsTable.h"
#include "engine/ConnectorTables.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Unicode code points of the Arabic letters used as each test letter's code; Tatweel is the
// kashida character.
constexpr int Alef = 0x0627;
constexpr int Beh = 0x0628;
constexpr int Jeem = 0x062C;
constexpr int Hah = 0x062D;
constexpr int Reh = 0x0631;
constexpr int Seen = 0x0633;
constexpr int Tah = 0x0637;
constexpr int Tatweel = 0x0640;
constexpr int Kaf = 0x0643;
constexpr int Lam = 0x0644;
constexpr int Meem = 0x0645;
constexpr int Noon = 0x0646;
constexpr int Yeh = 0x064A;
constexpr int Gaf = 0x06AF;

// Passes only when every metric field cached on the letter equals a fresh GetGlyphMetrics lookup
// for its current glyph and size, so a value made stale before the call shows whether the step
// measured the letter again.
void ExpectMeasured(const Letters& letter, const char* why)
{
    const GlyphMetrics m = GetGlyphMetrics(letter.m_glyph, letter.m_size);
    EXPECT_EQ(letter.m_metrics.width, m.width) << why;
    EXPECT_EQ(letter.m_metrics.height, m.height) << why;
    EXPECT_EQ(letter.m_metrics.entryDx, m.entryDx) << why;
    EXPECT_EQ(letter.m_metrics.entryDy, m.entryDy) << why;
    EXPECT_EQ(letter.m_metrics.exitDx, m.exitDx) << why;
    EXPECT_EQ(letter.m_metrics.exitDy, m.exitDy) << why;
}

// Every letter before `anchor` sits where the chaining rule puts it.
void ExpectChainedFrom(const Word& word, int anchor, const char* why)
{
    // Walks from the anchor down to index 0, so each letter is checked against the letter at k +
    // 1, whose place was already checked; with anchor 2 it checks letter 1 from letter 2, then
    // letter 0 from letter 1, and with anchor 0 it checks nothing.
    for (int k = anchor - 1; k >= 0; --k) {
        const Letters& left = *word.m_letters[k + 1];
        const Letters& right = *word.m_letters[k];
        EXPECT_EQ(right.m_x, ChainedX(left, right.m_metrics)) << why << " letter " << k;
        EXPECT_EQ(right.m_y, ChainedY(left, right.m_metrics)) << why << " letter " << k;
    }
}

// ---- branch choice -------------------------------------------------------

TEST(CycleLetterVariant, LettersNoBranchTakesOnlyRepaint)
{
    // Each case pairs a letter with the lock and delete flags; every case must fall through to the
    // path that only repaints.
    struct Case {
        const char* why;
        TestLetter letter;
        bool locked;
        bool deleted;
    };
    // Covers both blocking flags on isolated and changeable letters, then final and initial
    // letters whose fourth TestLetter field (changeable) is false, a medial letter, and position
    // class 5, which matches no branch.
    const Case cases[] = {
        {"locked isolated alef", {Alef, 44, PositionIsolated}, true, false},
        {"deleted isolated alef", {Alef, 44, PositionIsolated}, false, true},
        {"locked changeable final", {Reh, 523, PositionFinal, true}, true, false},
        {"deleted changeable initial", {Beh, 1471, PositionInitial, true}, false, true},
        {"final that is not changeable", {Reh, 523, PositionFinal, false}, false, false},
        {"initial that is not changeable", {Beh, 1471, PositionInitial, false}, false, false},
        {"medial with neither flag", {Beh, 713, PositionMedial, false}, false, false},
        {"unknown position class", {Alef, 44, 5}, false, false},
    };
    // A fresh view per case keeps the snapshot, mark and repaint counts from adding up across
    // cases.
    for (const Case& c : cases) {
        FakeView view;
        // The letter is at index 0; a final one gets a word of its own, the
        // others a follower so that any branch could run.
        Word& word = AddWord(view, {c.letter, {Alef, 301, PositionFinal}});
        // The letter under test is always at index 0, which is the index passed to the call below.
        Letters& letter = *word.m_letters[0];
        letter.m_locked = c.locked;
        letter.m_deleted = c.deleted;
        // Saved so the test can show that no re-lay moved the letter.
        const float x = letter.m_x;
        view.CycleLetterVariant(0, 0);
        EXPECT_EQ(letter.m_glyph, c.letter.glyph) << c.why;
        EXPECT_EQ(letter.m_x, x) << c.why;
        // No undo snapshot and no modified mark, yet exactly one repaint: the fall-through still
        // redraws.
        EXPECT_EQ(SnapshotCount(view), 0) << c.why;
        EXPECT_EQ(view.m_modifiedMarks, 0) << c.why;
        EXPECT_EQ(view.m_repaints, 1) << c.why;
    }
}

TEST(CycleLetterVariant, BadIndexesThrowAndChangeNothing)
{
    struct Case {
        int wordIndex;
        int letterIndex;
    };
    // One step past each end of both ranges for a view with one word of one letter: a negative
    // index and an index equal to the size, for the word and then for the letter.
    const Case cases[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const Case& c : cases) {
        FakeView view;
        Word& word = AddWord(view, {{Alef, 44, PositionIsolated}});
        // The throw must come before any snapshot or repaint, so the glyph stays 44 and both
        // counts stay at zero.
        EXPECT_THROW(view.CycleLetterVariant(c.wordIndex, c.letterIndex), CInvalidArgException);
        EXPECT_EQ(word.m_letters[0]->m_glyph, 44);
        EXPECT_EQ(SnapshotCount(view), 0);
        EXPECT_EQ(view.m_repaints, 0);
    }
}

// ---- isolated branch -----------------------------------------------------

TEST(CycleLetterVariant, IsolatedRingsStepInPlace)
{
    struct Case {
        const char* why;
        int code;
        int glyph;
        int positionClass;
        int expected;
    };
    // Expected values trace each ring: alef 44 is the last isolated variant and wraps to 19, and
    // glyph 127 goes to 120 under gaf but to 115 under kaf, so the letter code picks the ring; a
    // glyph outside the code's ring (alef 45) or on no ring (ornament, digit) keeps its value,
    // while the dot rings apply whatever the code.
    const Case cases[] = {
        {"alef wraps from its last variant", Alef, 44, PositionIsolated, 19},
        {"alef steps in id order", Alef, 19, PositionIsolated, 20},
        {"gaf uses kaf variants 06 to 13 only", Gaf, 127, PositionIsolated, 120},
        {"kaf wraps to its first", Kaf, 127, PositionIsolated, 115},
        {"glyph of another letter's ring stays", Alef, 45, PositionIsolated, 45},
        {"palette two dots run on into the vertical ones", PaletteItemCode, 1771, PositionNone, 1772},
        {"palette two dots wrap to the first", PaletteItemCode, 1778, PositionNone, 1765},
        {"palette dot wraps", PaletteItemCode, 1799, PositionNone, 1793},
        {"three dots below", PaletteItemCode, 1785, PositionNone, 1779},
        {"dot rings apply to any code", Alef, 1786, PositionIsolated, 1787},
        {"an ornament stays", PaletteItemCode, 1685, PositionNone, 1685},
        {"a digit stays", 0x06F1, 2015, PositionIsolated, 2015},
    };
    // A fresh view per case, so the snapshot and repaint counts checked below belong to this case
    // alone.
    for (const Case& c : cases) {
        FakeView view;
        Word& word = AddWord(view, {{c.code, c.glyph, c.positionClass}});
        Letters& letter = *word.m_letters[0];
        // Off-grid coordinates make any rounding or re-lay of the isolated letter visible.
        letter.m_x = 420.5f;
        letter.m_y = 133.25f;
        letter.m_metrics.width += 1.0f; // stale: measured again even when the glyph stays
        view.CycleLetterVariant(0, 0);
        EXPECT_EQ(letter.m_glyph, c.expected) << c.why;
        ExpectMeasured(letter, c.why);
        EXPECT_EQ(letter.m_x, 420.5f) << c.why; // the box keeps its top-left corner
        EXPECT_EQ(letter.m_y, 133.25f) << c.why;
        EXPECT_EQ(SnapshotCount(view), 1) << c.why; // also when nothing changed
        EXPECT_EQ(view.m_repaints, 1) << c.why;
    }
}

// Per the fixture comment the glyph goes from 150 to 124 units, so the box changes size around a
// fixed top-left corner and its centre shifts; MarkKeptItsPlace checks the mark shifted with that
// centre.
TEST(CycleLetterVariant, IsolatedMarkMovesWithTheBoxCentre)
{
    FakeView view;
    Word& word = AddWord(view, {{PaletteItemCode, 1793, PositionNone}}); // 150 units, then 124
    Letters& letter = *word.m_letters[0];
    letter.m_x = 300.0f;
    letter.m_y = 200.0f;
    GiveMark(letter);
    // Centre and mark are captured before the step so the helper can compare the mark's move
    // against the centre's move.
    const float oldCx = CentreX(letter), oldCy = CentreY(letter);
    const float markX = letter.m_markX, markY = letter.m_markY;

    view.CycleLetterVariant(0, 0);

    ASSERT_EQ(letter.m_glyph, 1794);
    EXPECT_TRUE(MarkKeptItsPlace(letter, markX, markY, oldCx, oldCy));
    // The mark's own glyph is left alone; only its position follows the letter.
    EXPECT_EQ(letter.m_markGlyph, 1793);
}

// Pins the case where the old centre x is exactly zero; the mark must still move with the centre
// as in the general case.
TEST(CycleLetterVariant, IsolatedMarkOfALetterCentredOnTheOriginMovesWithIt)
{
    FakeView view;
    Word& word = AddWord(view, {{PaletteItemCode, 1793, PositionNone}});
    Letters& letter = *word.m_letters[0];
    letter.m_x = -(letter.m_metrics.width * 0.5f); // centre x exactly 0
    letter.m_y = 200.0f;
    GiveMark(letter);
    const float oldCx = CentreX(letter), oldCy = CentreY(letter);
    const float markX = letter.m_markX, markY = letter.m_markY;
    view.CycleLetterVariant(0, 0);
    EXPECT_TRUE(MarkKeptItsPlace(letter, markX, markY, oldCx, oldCy));
}

// ---- final branch --------------------------------------------------------

struct FinalCase {
    const char* why;
    TestLetter previous;
    // Written to the previous letter's m_afterKashida before the call; the lam-alef coupling and
    // the reh case that stores 721 as 744 depend on it.
    bool previousAfterKashida;
    int clickedCode;
    int clickedGlyph;
    // Written to the clicked letter's m_prevConnectorFree; the cross steps need it true, and noon
    // 515 and jeem 426 keep their glyph when it is false.
    bool free;
    int expectedGlyph;
    int expectedPrevious;
    // Written to the previous letter's m_connectorForm before the call; formAfter and
    // changeableAfter are that letter's expected flags afterwards.
    bool formBefore;
    bool formAfter;
    bool changeableAfter;
};

// Each row traces one step: the clicked final glyph moves along its ring or segment, and the
// previous glyph changes only when a coupling applies; for example alef 300 wraps to 288 and takes
// lam 1587 to 1575, while lam 1400, outside the coupled groups, keeps its glyph.
const FinalCase kFinalCases[] = {
    // Lam coupling of the 288-300 ring.
    {"alef 300 wraps and the lam 1587 with it", {Lam, 1587, PositionInitial}, false, Alef, 300, true, 288, 1575, false, false, false},
    {"a lam outside the coupled groups keeps its glyph", {Lam, 1400, PositionInitial}, false, Alef, 300, true, 288, 1400, false, false, false},
    {"medial lam-alef after a kashida follows", {Lam, 1093, PositionMedial}, true, Alef, 288, false, 289, 1094, false, false, false},
    {"plain alef ring needs no coupling", {Lam, 1587, PositionInitial}, false, Alef, 313, true, 301, 1587, false, false, false},
    // Plain rings, including the written-out beh order and gaf's short ring.
    {"final gaf wraps to kaf variant 04", {Beh, 1417, PositionInitial}, false, Gaf, 462, true, 455, 1417, false, false, false},
    {"final kaf wraps to variant 01", {Beh, 1417, PositionInitial}, false, Kaf, 462, true, 452, 1417, false, false, false},
    {"beh 325 is followed by 329", {Beh, 1417, PositionInitial}, false, Beh, 325, true, 329, 1417, false, false, false},
    {"beh 326 closes the ring", {Beh, 1417, PositionInitial}, false, Beh, 326, true, 325, 1417, false, false, false},
    {"jeem 413 is in no ring", {Beh, 1406, PositionInitial}, false, Jeem, 413, true, 413, 1406, false, false, false},
    // Segments and cross steps.
    {"inside a segment: one id on", {Beh, 1417, PositionInitial}, false, Noon, 510, false, 511, 1417, false, false, false},
    {"noon 515 not free stays", {Beh, 1417, PositionInitial}, false, Noon, 515, false, 515, 1417, false, false, false},
    {"noon 515 free crosses to the noon connector", {Beh, 1400, PositionInitial}, false, Noon, 515, true, 516, 1417, true, false, false},
    {"meem 496 after tah lands on 476", {Tah, 1672, PositionInitial}, false, Meem, 496, true, 476, 1652, false, true, false},
    {"meem 505 back to the angle: form cleared", {Beh, 1400, PositionInitial}, false, Meem, 505, true, 481, 1920, true, false, false},
    {"meem 487 to the circle: form kept", {Beh, 1400, PositionInitial}, false, Meem, 487, true, 488, 1415, true, true, false},
    {"reh 526: be connector 719 stored as 743", {Beh, 741, PositionMedial}, false, Reh, 526, true, 527, 743, false, true, false},
    {"reh 526 after kashida: 721 stored as 744", {Beh, 742, PositionMedial}, true, Reh, 526, true, 527, 744, false, true, false},
    {"reh 526 after initial beh: 1400 unchanged by the remap", {Beh, 1417, PositionInitial}, false, Reh, 526, true, 527, 1400, false, true, false},
    {"reh 531 to the plain form: noon connector", {Beh, 743, PositionMedial}, false, Reh, 531, true, 532, 741, true, false, false},
    {"reh 534 to the angle: flags unchanged", {Beh, 741, PositionMedial}, false, Reh, 534, true, 523, 1861, true, true, false},
    {"jeem 426 to the plain form: he connector", {Beh, 1400, PositionInitial}, false, Jeem, 426, true, 436, 1406, true, false, false},
    {"jeem 426 not free stays", {Beh, 1400, PositionInitial}, false, Jeem, 426, false, 426, 1400, true, true, false},
    {"jeem 440 after hah: alef connector, changeable", {Hah, 908, PositionMedial}, false, Jeem, 440, true, 418, 892, false, true, true},
    {"jeem 440 after tah lands on 428", {Tah, 1655, PositionInitial}, false, Jeem, 440, true, 428, 1652, false, true, true},
    // The ya rule at 642.
    {"ya 642 after a medial beh: thin", {Beh, 753, PositionMedial}, false, Yeh, 642, true, 643, 753, false, false, false},
    {"ya 642 after an initial beh: plain", {Beh, 1429, PositionInitial}, false, Yeh, 642, true, 648, 1425, false, false, false},
    {"ya 642 after an initial seen: thin", {Seen, 1651, PositionInitial}, false, Yeh, 642, true, 643, 1650, false, false, false},
    {"ya 647 back to the long form", {Beh, 1425, PositionInitial}, false, Yeh, 647, true, 626, 1429, false, false, false},
    {"ya 652 back to the long form", {Beh, 1425, PositionInitial}, false, Yeh, 652, true, 626, 1429, false, false, false},
    // A previous letter without a connecting form keeps glyph and flags.
    {"after a tatweel the reh steps alone", {Tatweel, 2005, PositionMedial}, false, Reh, 526, true, 527, 2005, false, false, false},
    {"after a tah past a kashida the reh steps alone", {Tah, 1300, PositionMedial}, true, Reh, 526, true, 519, 1300, false, false, false},
};

TEST(CycleLetterVariant, FinalStepsAndTheirCouplings)
{
    for (const FinalCase& c : kFinalCases) {
        FakeView view;
        // The clicked letter is final and changeable, so the final branch is taken.
        TestLetter clicked{c.clickedCode, c.clickedGlyph, PositionFinal, true};
        // A medial previous letter gets an initial letter before it.
        Word& word = c.previous.positionClass == PositionMedial
                         ? AddWord(view, {{Beh, 1400, PositionInitial}, c.previous, clicked})
                         : AddWord(view, {c.previous, clicked});
        // j is the last index: 1, or 2 when an initial beh was put before a medial previous
        // letter.
        const int j = word.m_letters.GetUpperBound();
        Letters& letter = *word.m_letters[j];
        Letters& previous = *word.m_letters[j - 1];
        // The flags are set after AddWord, so they replace the fixture's defaults before the call.
        letter.m_prevConnectorFree = c.free;
        previous.m_afterKashida = c.previousAfterKashida;
        previous.m_connectorForm = c.formBefore;
        // The clicked letter is the anchor of the re-lay, so its position must not change.
        const float x = letter.m_x, y = letter.m_y;

        view.CycleLetterVariant(0, j);

        EXPECT_EQ(letter.m_glyph, c.expectedGlyph) << c.why;
        EXPECT_EQ(previous.m_glyph, c.expectedPrevious) << c.why;
        EXPECT_EQ(previous.m_connectorForm, c.formAfter) << c.why;
        EXPECT_EQ(previous.m_changeable, c.changeableAfter) << c.why;
        EXPECT_EQ(letter.m_x, x) << c.why; // the anchor
        EXPECT_EQ(letter.m_y, y) << c.why;
        // Every letter's cached metrics must match its glyph afterwards, including a previous
        // letter whose glyph a coupling replaced.
        for (const Letters* l : word.m_letters)
            ExpectMeasured(*l, c.why);
        // Letters before j must sit at the places chained from the anchor, so a coupled glyph of
        // another width shifts everything before it.
        ExpectChainedFrom(word, j, c.why);
        EXPECT_EQ(SnapshotCount(view), 1) << c.why; // always, even with no change
        EXPECT_EQ(view.m_repaints, 1) << c.why;
    }
}

TEST(CycleLetterVariant, FinalReLayMovesLettersBeforeItAndTheirMarks)
{
    FakeView view;
    // The previous letter's glyph changes from 1400 to the noon connector.
    Word& word = AddWord(view, {{Beh, 1400, PositionInitial},
                                {Beh, 719, PositionMedial},
                                {Noon, 515, PositionFinal, true}});
    // Every letter gets a mark, so the test can check that each mark moves with its re-laid
    // letter.
    for (Letters* l : word.m_letters)
        GiveMark(*l);
    std::vector<float> oldCx, oldCy, markX, markY;
    for (const Letters* l : word.m_letters) {
        oldCx.push_back(CentreX(*l));
        oldCy.push_back(CentreY(*l));
        markX.push_back(l->m_markX);
        markY.push_back(l->m_markY);
    }

    view.CycleLetterVariant(0, 2);

    ASSERT_EQ(word.m_letters[2]->m_glyph, 516);
    // The medial beh at 719 becomes 741, the noon connector named in the case table, so its
    // metrics and the place of letter 0 change.
    ASSERT_EQ(word.m_letters[1]->m_glyph, 741);
    ExpectChainedFrom(word, 2, "final re-lay");
    // All three marks are checked, the anchor's included, since its glyph changed too.
    for (int k = 0; k < 3; ++k) {
        const Letters& l = *word.m_letters[k];
        EXPECT_TRUE(MarkKeptItsPlace(l, markX[k], markY[k], oldCx[k], oldCy[k])) << k;
    }
}

// A final letter at index 0 has no previous letter, so couplings and the ya rule have nothing to
// read; the letter still steps and the following alef stays as it was.
TEST(CycleLetterVariant, FinalLetterAtIndexZeroStepsWithoutAPreviousLetter)
{
    struct Case {
        const char* why;
        int code;
        int glyph;
        int expected;
    };
    // Yeh 642 takes 648, the result the table gives after an initial beh, not the thin 643.
    const Case cases[] = {
        {"lam coupling has nothing to follow", Alef, 300, 288},
        {"cross step changes only the letter", Reh, 526, 527},
        {"ya rule has no previous letter: plain", Yeh, 642, 648},
    };
    for (const Case& c : cases) {
        FakeView view;
        // The following final alef is not changeable; it is only there to show that it keeps its
        // glyph and place.
        Word& word = AddWord(view, {{c.code, c.glyph, PositionFinal, true}, {Alef, 301, PositionFinal}});
        Letters& after = *word.m_letters[1];
        const float x = after.m_x;
        view.CycleLetterVariant(0, 0);
        EXPECT_EQ(word.m_letters[0]->m_glyph, c.expected) << c.why;
        EXPECT_EQ(after.m_glyph, 301) << c.why;
        EXPECT_EQ(after.m_x, x) << c.why;
        // One snapshot, as in every final step, whether or not a coupling applied.
        EXPECT_EQ(SnapshotCount(view), 1) << c.why;
        EXPECT_EQ(view.m_repaints, 1) << c.why;
    }
}

// An m_indexInWord past the end of a two-letter word makes the final branch throw before any
// change, so both glyphs, the snapshot count and the repaint count stay.
TEST(CycleLetterVariant, FinalLetterWithAnIndexBeyondItsWordChangesNothing)
{
    FakeView view;
    Word& word = AddWord(view, {{Lam, 1587, PositionInitial}, {Alef, 300, PositionFinal, true}});
    word.m_letters[1]->m_indexInWord = 5; // not its place: the loader numbers a file's letters by place
    EXPECT_THROW(view.CycleLetterVariant(0, 1), CInvalidArgException);
    EXPECT_EQ(word.m_letters[1]->m_glyph, 300);
    EXPECT_EQ(word.m_letters[0]->m_glyph, 1587);
    EXPECT_EQ(SnapshotCount(view), 0);
    EXPECT_EQ(view.m_repaints, 0);
}

// ---- initial branch ------------------------------------------------------

TEST(CycleLetterVariant, InitialRingsStepByGlyphAlone)
{
    struct Case {
        const char* why;
        int code;
        int glyph;
        int expected;
    };
    // Rings are keyed on the glyph id alone, so alef code with 1400 still steps to 1401; 1417 and
    // the slam_la glyph 1580 are on no initial ring and keep their glyph.
    const Case cases[] = {
        {"sh_mim_circle wraps", 0x0647, 1471, 1467},
        {"sh_noon wraps", 0x0647, 1476, 1472},
        {"skaf_alef and skaf_be share one ring", Kaf, 1526, 1527},
        {"that ring wraps", Kaf, 1532, 1522},
        {"she_mim_angle runs 1931 to 1948", Jeem, 1931, 1948},
        {"and back to 1929", Jeem, 1948, 1929},
        {"the code is not consulted", Alef, 1400, 1401},
        {"sbe_noon_01 is in no ring", Beh, 1417, 1417},
        {"slam_la moves only with the final alef", Lam, 1580, 1580},
    };
    for (const Case& c : cases) {
        FakeView view;
        // Each initial letter is followed by a final alef, which is the anchor of the re-lay.
        Word& word = AddWord(view, {{c.code, c.glyph, PositionInitial, true}, {Alef, 301, PositionFinal}});
        Letters& letter = *word.m_letters[0];
        Letters& next = *word.m_letters[1];
        letter.m_x += 9.0f; // away from its chained place: only a re-lay moves it back
        next.m_metrics.exitDx += 1.0f; // stale: a step measures the anchor again
        const float staleExitDx = next.m_metrics.exitDx;
        const float x = letter.m_x, y = letter.m_y;
        const float nextX = next.m_x, nextY = next.m_y;
        // A step that keeps the glyph must skip measuring, re-laying and the snapshot, unlike the
        // isolated and final branches, which snapshot even without a change.
        const bool changes = c.expected != c.glyph;

        view.CycleLetterVariant(0, 0);

        EXPECT_EQ(letter.m_glyph, c.expected) << c.why;
        EXPECT_EQ(next.m_glyph, 301) << c.why;
        // The following letter is the anchor, so its place is fixed in both outcomes.
        EXPECT_EQ(next.m_x, nextX) << c.why;
        EXPECT_EQ(next.m_y, nextY) << c.why;
        if (changes) {
            ExpectMeasured(next, c.why);
            ExpectMeasured(letter, c.why);
            // Letter 0 must be back at the place chained from the freshly measured next letter,
            // which undoes the 9-unit offset made above.
            ExpectChainedFrom(word, 1, c.why);
        } else {
            EXPECT_EQ(letter.m_x, x) << c.why;
            EXPECT_EQ(letter.m_y, y) << c.why;
            // The stale exitDx survives, which shows the anchor was not measured when nothing
            // changed.
            EXPECT_EQ(next.m_metrics.exitDx, staleExitDx) << c.why;
        }
        // A repaint happens in both outcomes, a snapshot only when the glyph changed.
        EXPECT_EQ(SnapshotCount(view), changes ? 1 : 0) << c.why;
        EXPECT_EQ(view.m_repaints, 1) << c.why;
    }
}

TEST(CycleLetterVariant, InitialMarkMovesWithItsLetter)
{
    FakeView view;
    // 1409 steps to 1410; the following alef also gets a mark, which must not move.
    Word& word = AddWord(view, {{Beh, 1409, PositionInitial, true}, {Alef, 325, PositionFinal}});
    Letters& letter = *word.m_letters[0];
    GiveMark(letter);
    GiveMark(*word.m_letters[1]);
    const float oldCx = CentreX(letter), oldCy = CentreY(letter);
    const float markX = letter.m_markX, markY = letter.m_markY;
    const float nextMarkX = word.m_letters[1]->m_markX;

    view.CycleLetterVariant(0, 0);

    ASSERT_EQ(letter.m_glyph, 1410);
    EXPECT_TRUE(MarkKeptItsPlace(letter, markX, markY, oldCx, oldCy));
    EXPECT_EQ(word.m_letters[1]->m_markX, nextMarkX);
}

// An initial letter alone in its word has no anchor to lay against; the throw leaves the glyph,
// snapshot count and repaint count at their starting values.
TEST(CycleLetterVariant, InitialLetterWithoutANextLetterThrowsBeforeAnyChange)
{
    FakeView view;
    Word& word = AddWord(view, {{0x0647, 1471, PositionInitial, true}});
    EXPECT_THROW(view.CycleLetterVariant(0, 0), CInvalidArgException);
    EXPECT_EQ(word.m_letters[0]->m_glyph, 1471);
    EXPECT_EQ(SnapshotCount(view), 0);
    EXPECT_EQ(view.m_repaints, 0);
}

} // namespace
