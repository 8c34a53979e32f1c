// Ctrl+right-click joining toggle: the letter's kashida form and the
// follower's after-kashida form, the way back, the re-lay around the
// follower's fixed entry point, marks that follow, and the refusals that
// change nothing.
#include "ShapeFixtures.h"

#include "engine/GlyphMetricsTable.h"
#include "engine/JoiningToggleTables.h"
#include "CatalogueStems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Letter codes are Unicode code points; each test letter pairs one of them with a glyph id and a
// position.
constexpr int Alef = 0x0627;
constexpr int Beh = 0x0628;
constexpr int Kaf = 0x0643;
constexpr int Waw = 0x0648;
constexpr int Gaf = 0x06AF;
constexpr int Yeh = 0x06CC;

// Short aliases keep the case-table rows, written as {code, glyph, position}, on one line each.
constexpr int I = PositionInitial;
constexpr int M = PositionMedial;
constexpr int F = PositionFinal;

// Returns a reference into the view, not a copy, so a test can set flags on the live letter before
// a toggle and read the engine's changes after it.
Letters& LetterAt(CEngineView& view, int wordIndex, int letterIndex)
{
    return *view.m_words[wordIndex]->m_letters[letterIndex];
}

// A word from a row of a case table: up to three letters.
int AddCaseWord(CEngineView& view, const std::vector<TestLetter>& s)
{
    // AddWord takes a braced list, so a row held in a runtime vector is spread by hand; any size
    // other than one or two reads three entries, so rows must hold one to three letters.
    switch (s.size()) {
    case 1: AddWord(view, {s[0]}); break;
    case 2: AddWord(view, {s[0], s[1]}); break;
    default: AddWord(view, {s[0], s[1], s[2]}); break;
    }
    // GetUpperBound is the last valid index, so this is the new word's index as long as AddWord
    // appends at the end.
    return view.m_words.GetUpperBound();
}

// A page position of a letter's entry point: the spot a toggle must leave in place for the
// follower while its glyph changes.
struct EntryPoint {
    float x;
    float y;
};

EntryPoint EntryOf(const Letters& letter)
{
    // The entry point is the letter's origin minus its entry offset; for example, m_x 50 with
    // entryDx 8 puts the entry at x 42, and re-laying a new glyph with entryDx 5 around that spot
    // gives m_x 47.
    return {letter.m_x - letter.m_metrics.entryDx, letter.m_y - letter.m_metrics.entryDy};
}

// right (index k) stands with its entry point on the exit point of left (k + 1).
void ExpectChained(const Letters& right, const Letters& left)
{
    // The expected x is the left letter's exit point plus the right letter's entry offset; for
    // example, left x 100 with exitDx -20 gives an exit at 80, and an entryDx of 5 puts the right
    // letter at 85. EXPECT_EQ on floats needs bit-equal values, so the sum keeps this grouping.
    EXPECT_EQ(right.m_x, (left.m_x + left.m_metrics.exitDx) + right.m_metrics.entryDx)
        << "letter " << right.m_indexInWord;
    EXPECT_EQ(right.m_y, (left.m_y + left.m_metrics.exitDy) + right.m_metrics.entryDy)
        << "letter " << right.m_indexInWord;
}

// A letter whose glyph changed must also carry the metrics a fresh lookup gives for that glyph at
// the letter's own size, not stale ones.
void ExpectMetricsOfGlyph(const Letters& letter)
{
    EXPECT_EQ(letter.m_metrics, GetGlyphMetrics(letter.m_glyph, letter.m_size))
        << "glyph " << letter.m_glyph;
}

// Makes the join, checks both letters, the re-lay and the bookkeeping, then toggles again on the
// same letter and checks the way back.
TEST(JoiningToggle, MakesTheJoinAroundTheFollowersFixedEntryPoint)
{
    FakeView view;
    const int w = AddCaseWord(view, {{Beh, 1400, I}, {Alef, 301, F}});
    Letters& letter = LetterAt(view, w, 0);
    Letters& follower = LetterAt(view, w, 1);
    const float size = 0.05f; // the letters keep their own size
    letter.m_size = follower.m_size = size;
    // Read before the toggle, while the follower still has its plain glyph and metrics; after the
    // toggle the follower's new glyph must sit with its entry point on this same spot.
    const EntryPoint anchor = EntryOf(follower);

    // The letter starts without m_kashidaJoin, so this toggle takes the making path.
    view.ToggleJoiningWithNext(w, 0);

    EXPECT_EQ(letter.m_glyph, 1409);
    EXPECT_TRUE(letter.m_kashidaJoin);
    EXPECT_EQ(follower.m_glyph, 275);
    EXPECT_TRUE(follower.m_afterKashida);
    EXPECT_EQ(letter.m_metrics, GetGlyphMetrics(1409, size));
    EXPECT_EQ(follower.m_metrics, GetGlyphMetrics(275, size));
    // The inverse of EntryOf with the follower's new metrics: the follower moved only as far as
    // its new entry offset demands.
    EXPECT_EQ(follower.m_x, anchor.x + follower.m_metrics.entryDx);
    EXPECT_EQ(follower.m_y, anchor.y + follower.m_metrics.entryDy);
    // The letter is then laid onto the follower's new exit point, so it moves by whatever the
    // follower's glyph change requires.
    ExpectChained(letter, follower);
    // One snapshot, one repaint and one modified mark for one toggle, and the document now counts
    // as unsaved.
    EXPECT_EQ(view.m_undoStack.GetSize(), 1);
    EXPECT_EQ(view.m_repaints, 1);
    EXPECT_EQ(view.m_modifiedMarks, 1);
    EXPECT_FALSE(view.m_saved);

    // The letter is now flagged m_kashidaJoin, so the same call takes the way back.
    view.ToggleJoiningWithNext(w, 0);

    EXPECT_EQ(letter.m_glyph, 1400);
    EXPECT_FALSE(letter.m_kashidaJoin);
    EXPECT_EQ(follower.m_glyph, 301);
    EXPECT_FALSE(follower.m_afterKashida);
    ExpectMetricsOfGlyph(letter);
    ExpectMetricsOfGlyph(follower);
    ExpectChained(letter, follower);
    // Each toggle pushes its own snapshot: two in all after make and undo.
    EXPECT_EQ(view.m_undoStack.GetSize(), 2);
    EXPECT_EQ(view.m_repaints, 2);
}

// One follower letter with its plain glyph and the after-kashida glyph it takes when the join is
// made.
struct RoundTrip {
    const char* why;
    int followerCode;
    int plainForm;
    int afterKashidaForm;
};

// Making then undoing a join gives both letters their plain forms again;
// for waw and gaf the undo has no entry of its own and uses 617 and 455.
const RoundTrip kRoundTrips[] = {
    {"alef", Alef, 301, 275},
    {"waw", Waw, 617, 608},
    {"gaf", Gaf, 455, 444},
};

// For each follower, one toggle makes the join and a second one undoes it, each with its own
// snapshot.
TEST(JoiningToggle, TheJoinCanBeUndoneBeforeEveryFollowerItCanBeMadeBefore)
{
    for (const RoundTrip& trip : kRoundTrips) {
        SCOPED_TRACE(trip.why);
        FakeView view;
        // An initial beh before the follower in its plain final form, as a word looks before any
        // join.
        const int w = AddCaseWord(view, {{Beh, 1400, I}, {trip.followerCode, trip.plainForm, F}});
        view.ToggleJoiningWithNext(w, 0);
        EXPECT_EQ(LetterAt(view, w, 0).m_glyph, 1409);
        EXPECT_EQ(LetterAt(view, w, 1).m_glyph, trip.afterKashidaForm);
        view.ToggleJoiningWithNext(w, 0);
        EXPECT_EQ(LetterAt(view, w, 0).m_glyph, 1400);
        EXPECT_FALSE(LetterAt(view, w, 0).m_kashidaJoin);
        EXPECT_EQ(LetterAt(view, w, 1).m_glyph, trip.plainForm);
        EXPECT_FALSE(LetterAt(view, w, 1).m_afterKashida);
        EXPECT_EQ(view.m_undoStack.GetSize(), 2);
    }
}

// A follower already in its after-kashida form, the glyph the toggled letter should fall back to,
// and the plain glyph the follower should return to.
struct UndoCase {
    const char* why;
    int followerCode;
    int followerGlyph;
    int letterGlyph;
    int followerPlain;
};

// The same medial beh glyph lands on a different plain glyph (719 or 713) depending on which
// follower letter comes after it.
const UndoCase kUndoCases[] = {
    {"before a tooth", Beh, 314, 719, 325},
    {"before an upright", Alef, 275, 713, 301},
};

TEST(JoiningToggle, UndoingChoosesThePlainFormByTheFollowersStroke)
{
    for (const UndoCase& c : kUndoCases) {
        SCOPED_TRACE(c.why);
        FakeView view;
        // The join flags are set by hand on letters 1 and 2, so the toggle at index 1 takes the
        // undo path without a join having been made first.
        const int w = AddCaseWord(view, {{Beh, 1400, I}, {Beh, 730, M}, {c.followerCode, c.followerGlyph, F}});
        LetterAt(view, w, 1).m_kashidaJoin = true;
        LetterAt(view, w, 2).m_afterKashida = true;

        view.ToggleJoiningWithNext(w, 1);

        EXPECT_EQ(LetterAt(view, w, 1).m_glyph, c.letterGlyph);
        EXPECT_EQ(LetterAt(view, w, 2).m_glyph, c.followerPlain);
        EXPECT_FALSE(LetterAt(view, w, 1).m_kashidaJoin);
        EXPECT_FALSE(LetterAt(view, w, 2).m_afterKashida);
        // Both chains are checked: the re-lay runs from the follower through the toggled letter
        // and on to the initial letter before it.
        ExpectChained(LetterAt(view, w, 1), LetterAt(view, w, 2));
        ExpectChained(LetterAt(view, w, 0), LetterAt(view, w, 1));
        EXPECT_EQ(view.m_undoStack.GetSize(), 1);
    }
}

// The toggle sits mid-word: the follower at index 3 keeps its entry point, letters 0 to 2 are
// re-laid onto it, and letter 4 stays put.
TEST(JoiningToggle, FiveLetterWordAtIndexTwoMovesOnlyTheRightPartAndItsMarks)
{
    FakeView view;
    AddWord(view, {{Beh, 1400, I}, {Beh, 719, M}, {Beh, 719, M}, {Kaf, 964, M}, {Alef, 301, F}});
    // The view is fresh, so the only word added is at index 0.
    const int w = 0;
    struct Before {
        float x, y, centreX, centreY, markX, markY;
    };
    std::vector<Before> before;
    for (int k = 0; k < 5; ++k) {
        Letters& l = LetterAt(view, w, k);
        // Every letter gets a mark, so the test can see which marks move and which stay.
        l.m_hasMark = true;
        l.m_markDeleted = k == 1; // deleted marks follow too
        // Each mark gets its own offset (3, 6, 9, 12 and 15 past its letter), so a mark placed
        // relative to the wrong letter would show.
        l.m_markX = l.m_x + 3.0f * static_cast<float>(k + 1);
        l.m_markY = l.m_y - 20.0f;
        // The centre is taken from the old metrics and old position; the mark check later compares
        // against these pre-toggle values.
        before.push_back({l.m_x, l.m_y, l.m_metrics.width * 0.5f + l.m_x,
                          l.m_metrics.height * 0.5f + l.m_y, l.m_markX, l.m_markY});
    }
    // Taken before the toggle: the follower's entry point must not move.
    const EntryPoint anchor = EntryOf(LetterAt(view, w, 3));

    view.ToggleJoiningWithNext(w, 2);

    EXPECT_EQ(LetterAt(view, w, 2).m_glyph, 729);
    EXPECT_EQ(LetterAt(view, w, 3).m_glyph, 968);
    const Letters& follower = LetterAt(view, w, 3);
    EXPECT_EQ(follower.m_x, anchor.x + follower.m_metrics.entryDx);
    EXPECT_EQ(follower.m_y, anchor.y + follower.m_metrics.entryDy);
    // From index 2 down to 0, each letter sits on the exit of the one at its left, so the whole
    // right part is re-chained.
    for (int k = 2; k >= 0; --k)
        ExpectChained(LetterAt(view, w, k), LetterAt(view, w, k + 1));
    // Letter 4 lies beyond the follower, so neither the letter nor its mark may move by any
    // amount.
    const Letters& last = LetterAt(view, w, 4);
    EXPECT_EQ(last.m_x, before[4].x);
    EXPECT_EQ(last.m_y, before[4].y);
    EXPECT_FLOAT_EQ(last.m_markX, before[4].markX);
    EXPECT_FLOAT_EQ(last.m_markY, before[4].markY);
    // Letters 0 to 3 may have moved, so their marks are checked against their old mark and centre
    // rather than for equality.
    for (int k = 0; k < 4; ++k) {
        const Before& b = before[k];
        EXPECT_TRUE(MarkKeptItsPlace(LetterAt(view, w, k), b.markX, b.markY, b.centreX, b.centreY))
            << "letter " << k;
    }
    // Letter 1 moved but was not reshaped, so its metrics stay those of its original glyph at the
    // fixture size.
    EXPECT_EQ(LetterAt(view, w, 1).m_metrics, GetGlyphMetrics(719, kTestSize))
        << "letters before the toggled one keep their metrics";
    EXPECT_EQ(view.m_undoStack.GetSize(), 1);
}

// The lock on the follower does not stop the toggle: the follower still changes glyph and keeps
// its lock.
TEST(JoiningToggle, ALockedFollowerIsReshapedAndReanchored)
{
    FakeView view;
    const int w = AddCaseWord(view, {{Beh, 1400, I}, {Alef, 301, F}});
    LetterAt(view, w, 1).m_locked = true;
    view.ToggleJoiningWithNext(w, 0);
    EXPECT_EQ(LetterAt(view, w, 0).m_glyph, 1409);
    EXPECT_EQ(LetterAt(view, w, 1).m_glyph, 275);
    EXPECT_TRUE(LetterAt(view, w, 1).m_locked);
    EXPECT_EQ(view.m_undoStack.GetSize(), 1);
}

// What to do to the word before the toggle in a refusal row.
enum class Setup { None, LetterDeleted, LetterLocked, FollowerDeleted };

struct Refusal {
    const char* why;
    std::vector<TestLetter> word;
    int letterIndex;
    Setup setup;
    // Expected repaint count: 0 for every row except the deleted follower, which repaints once but
    // still changes nothing.
    int repaints;
};

// Each row names a reason the toggle must refuse: a glyph absent from the tables, a letter in the
// wrong position, a palette item, a deleted or locked letter, or a follower with no usable form.
const Refusal kRefusals[] = {
    {"medial glyph in neither table", {{Beh, 1400, I}, {Beh, 723, M}, {Alef, 301, F}}, 1, Setup::None, 0},
    {"final letter", {{Beh, 1400, I}, {Alef, 301, F}}, 1, Setup::None, 0},
    {"isolated letter", {{Beh, 45, PositionIsolated}}, 0, Setup::None, 0},
    {"palette item", {{PaletteItemCode, 1793, PositionNone}}, 0, Setup::None, 0},
    {"deleted letter", {{Beh, 1400, I}, {Alef, 301, F}}, 0, Setup::LetterDeleted, 0},
    {"locked letter", {{Beh, 1400, I}, {Alef, 301, F}}, 0, Setup::LetterLocked, 0},
    {"follower without a kashida form", {{Beh, 1400, I}, {Yeh, 220, F}}, 0, Setup::None, 0},
    // A deleted follower is no anchor to chain onto: nothing changes.
    {"deleted follower", {{Beh, 1400, I}, {Alef, 301, F}}, 0, Setup::FollowerDeleted, 1},
};

// Compares the letters of a copy taken before the call with the view's letters, one field at a
// time; the loop runs over the copy's count.
void ExpectUnchanged(const Word& before, CEngineView& view, int w)
{
    for (int k = 0; k < before.m_letters.GetSize(); ++k) {
        const Letters& was = *before.m_letters[k];
        const Letters& now = LetterAt(view, w, k);
        EXPECT_EQ(now.m_glyph, was.m_glyph) << k;
        EXPECT_EQ(now.m_kashidaJoin, was.m_kashidaJoin) << k;
        EXPECT_EQ(now.m_afterKashida, was.m_afterKashida) << k;
        // Positions are compared exactly, since a refused toggle must not recompute them at all.
        EXPECT_EQ(now.m_x, was.m_x) << k;
        EXPECT_EQ(now.m_y, was.m_y) << k;
        EXPECT_EQ(now.m_metrics, was.m_metrics) << k;
    }
}

// Each refusal must leave the word as it was, push no snapshot and set no modified mark.
TEST(JoiningToggle, RefusalsChangeNothingAndTakeNoSnapshot)
{
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.why);
        FakeView view;
        const int w = AddCaseWord(view, r.word);
        switch (r.setup) {
        case Setup::LetterDeleted: LetterAt(view, w, r.letterIndex).m_deleted = true; break;
        case Setup::LetterLocked: LetterAt(view, w, r.letterIndex).m_locked = true; break;
        case Setup::FollowerDeleted: {
            Letters& follower = LetterAt(view, w, r.letterIndex + 1);
            follower.m_deleted = true;
            // The deleted follower is moved far away, so chaining the letter onto it would change
            // the letter's position visibly.
            follower.m_x = follower.m_y = 100000.0f;
            break;
        }
        case Setup::None: break;
        }
        // The copy is taken after the setup, so the baseline already includes the deleted or
        // locked flags; the unique_ptr owns the copy.
        const std::unique_ptr<Word> before(CopyWord(*view.m_words[w]));

        view.ToggleJoiningWithNext(w, r.letterIndex);

        ExpectUnchanged(*before, view, w);
        EXPECT_EQ(view.m_undoStack.GetSize(), 0);
        EXPECT_EQ(view.m_modifiedMarks, 0);
        EXPECT_EQ(view.m_repaints, r.repaints);
    }
}

} // namespace

namespace {

// A stem containing "_ksh" is treated as a kashida form by the catalogue checks.
bool IsKashidaForm(const std::string& stem) { return stem.find("_ksh") != std::string::npos; }

// Each row maps plain forms to a kashida form of the same position and
// letter (or back), and names glyphs of the catalogue only.
TEST(JoiningToggleCatalogue, TablesPairPlainAndKashidaFormsOfOneLetter)
{
    // The "from" glyph must be a plain form when the row makes a join and a kashida form when it
    // undoes one, and the "to" glyph the reverse; both glyphs must share their first character and
    // their stem up to the first '_'.
    auto expectPair = [](int from, int to, bool toKashida) {
        const std::string a = StemOf(from);
        const std::string b = StemOf(to);
        // An ASSERT inside a lambda returns only from the lambda, so a missing stem ends this one
        // pair and the loops go on to the next.
        ASSERT_FALSE(a.empty()) << from;
        ASSERT_FALSE(b.empty()) << to;
        EXPECT_EQ(IsKashidaForm(a), !toKashida) << from << " " << a;
        EXPECT_EQ(IsKashidaForm(b), toKashida) << to << " " << b;
        EXPECT_EQ(a.substr(0, 1), b.substr(0, 1)) << a << " " << b;
        // Where a stem has no '_', find gives npos and substr keeps the whole stem, so the two
        // whole stems must match.
        EXPECT_EQ(a.substr(0, a.find('_')), b.substr(0, b.find('_'))) << a << " " << b;
    };
    // Each made-join row covers the inclusive glyph range first to last, and every glyph in it
    // must map to the row's kashida form.
    for (const JoinMadeRow& row : JoinMadeRows()) {
        for (int id = row.first; id <= row.last; ++id)
            expectPair(id, row.kashidaForm, true);
    }
    // Each undone-join row maps every glyph in its range back to two plain forms, one for each
    // kind of follower, and both are checked.
    for (const JoinUndoneRow& row : JoinUndoneRows()) {
        for (int id = row.first; id <= row.last; ++id) {
            expectPair(id, row.beforeUpright, false);
            expectPair(id, row.beforeTooth, false);
        }
    }
}

} // namespace
