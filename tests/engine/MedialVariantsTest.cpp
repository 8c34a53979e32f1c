// Right clicks on medial letters: plain and merged rings, the h, he and mim
// chains with the connector they give the previous letter and the flags they
// set, free-only steps, the tah/zah landings, the next-letter step, and the
// re-lay from the next letter.
#include "ShapeFixtures.h"

#include "engine/GlyphMetricsTable.h"
#include "engine/MedialVariantTables.h"
#include "CatalogueStems.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Letter codes are Unicode code points, used with glyph ids and positions in AddWord rows.
constexpr int Alef = 0x0627;
constexpr int Beh = 0x0628;
constexpr int Jeem = 0x062C;
constexpr int Tah = 0x0637;
constexpr int Tatweel = 0x0640;
constexpr int Kaf = 0x0643;
constexpr int Meem = 0x0645;
constexpr int Heh = 0x0647;

constexpr int I = PositionInitial;
constexpr int M = PositionMedial;
constexpr int F = PositionFinal;

// Connecting forms of an initial beh and an initial tah before each shape.
constexpr int BehAlef = 1400, BehHe = 1406, BehMh = 1851, BehMimAngle = 1920, BehMimCircle = 1415,
              BehSad = 1418;
// The tah forms that rows starting after a tah begin from or return to.
constexpr int TahAlef = 1652, TahHe = 1655;

// The state after one click: the clicked letter's glyph, the previous
// letter's glyph and flags, and the next letter's freedom.
struct Click {
    // The glyph the clicked letter must show after the click.
    int glyph;
    int previousGlyph;
    bool previousConnectorForm;
    // The flags the previous letter must carry after the click.
    bool previousChangeable;
    // The next letter's m_prevConnectorFree after the click.
    bool nextFree;
};

struct ClickSequence {
    const char* why;
    int code;
    int start;
    int previousCode; // an initial letter at BehAlef or TahAlef
    bool free;        // the clicked letter's m_prevConnectorFree
    std::vector<Click> clicks;
};

// gtest finds this by argument-dependent lookup, so failure messages name a sequence by its why
// label.
void PrintTo(const ClickSequence& s, std::ostream* os) { *os << s.why; }

// Each row gives a starting glyph and the expected state after each click in turn; a row that
// repeats a glyph expects a click that leaves the letter unchanged.
const ClickSequence kSequences[] = {
    {"beh merged ring", Beh, 715, Beh, true,
     {{719, BehAlef, false, false, true}, {720, BehAlef, false, false, true},
      {713, BehAlef, false, false, true}, {714, BehAlef, false, false, true}}},
    {"kaf merged ring into the alef group", Kaf, 955, Beh, true, {{962, BehAlef, false, false, true}}},
    {"kaf merged ring back to the ain group", Kaf, 967, Beh, true, {{950, BehAlef, false, false, true}}},
    {"heh chain before alef, all the way round", Heh, 792, Beh, true,
     {{802, BehMh, false, false, false},
      {795, BehAlef, true, true, false},
      {797, BehAlef, true, true, false},
      {790, BehMimAngle, false, false, true},
      {793, BehMimAngle, false, false, true},
      {791, BehSad, false, false, true},
      {792, BehSad, false, false, true}}},
    {"heh after tah lands on the after-kashida ring", Heh, 802, Tah, true,
     {{799, TahAlef, true, true, true}, {800, TahAlef, true, true, true}}},
    {"heh at 794 goes its own way", Heh, 794, Beh, true,
     {{796, BehAlef, false, false, true}, {785, BehMimAngle, false, false, true}}},
    {"heh 868 to 861 binds the next letter", Heh, 868, Beh, true, {{861, BehMimAngle, false, false, false}}},
    {"heh 1870 to 1872 binds the next letter", Heh, 1870, Beh, true, {{1872, BehSad, false, false, false}}},
    {"heh after tah before he: a ring, not a dead end", Heh, 830, Tah, true,
     {{826, TahAlef, true, true, true}, {827, TahAlef, true, true, true}}},
    {"jeem that is not free stays", Jeem, 903, Beh, false, {{903, BehAlef, false, false, true}}},
    {"jeem that is free", Jeem, 903, Beh, true,
     {{894, BehAlef, true, true, false},
      {895, BehAlef, true, true, false},
      {896, BehAlef, true, true, false},
      {892, BehHe, false, true, true}}},
    {"jeem after tah", Jeem, 903, Tah, true,
     {{898, TahAlef, true, true, false}, {899, TahAlef, true, true, false}, {892, TahHe, false, true, true}}},
    {"hah ligature form 906 joins the sad row", Jeem, 906, Beh, true, {{937, BehAlef, true, true, false}}},
    {"meem 1149", Meem, 1149, Beh, true,
     {{1153, BehMimAngle, false, false, true},
      {1154, BehMimCircle, false, false, false},
      {1155, BehMimCircle, false, false, false},
      {1146, BehAlef, true, true, false},
      {1147, BehAlef, true, true, false}}},
    {"meem after tah lands on its after-kashida ring", Meem, 1155, Tah, true,
     {{1151, TahAlef, true, true, false}, {1152, TahAlef, true, true, false}, {1150, TahAlef, true, true, false}}},
    {"meem not free: plain steps go on, cross steps wait", Meem, 1148, Beh, false,
     {{1149, BehAlef, false, false, true}, {1149, BehAlef, false, false, true}}},
    {"meem before sad leaves the next letter's freedom", Meem, 1198, Beh, true,
     {{1202, BehMimAngle, false, false, true},
      {1203, BehMimCircle, false, false, true},
      {1204, BehMimCircle, false, false, true},
      {1196, BehAlef, true, true, true}}},
    {"meem before mh after tah: the after-kashida mh form", Meem, 2004, Tah, true,
     {{2002, TahAlef, true, true, false}, {2002, TahAlef, true, true, false}}},
    {"a be glyph on a meem is in no ring of its group", Meem, 1861, Beh, true,
     {{1861, BehAlef, false, false, true}}},
    {"tatweel has no group", Tatweel, 719, Beh, true, {{719, BehAlef, false, false, true}}},
};

class MedialClicks : public ::testing::TestWithParam<ClickSequence> {};

TEST_P(MedialClicks, StepAndSetFlagsClickByClick)
{
    const ClickSequence& s = GetParam();
    FakeView view;
    // The previous letter starts at the connecting form for the row's letter, chosen by whether
    // that letter is a tah.
    const int start = s.previousCode == Tah ? TahAlef : BehAlef;
    Word& word = AddWord(view, {{s.previousCode, start, I}, {s.code, s.start, M, true}, {Alef, 301, F}});
    Letters& previous = *word.m_letters[0];
    Letters& letter = *word.m_letters[1];
    Letters& next = *word.m_letters[2];
    // The clicked letter's freedom comes from the row; the test checks that no click writes it.
    letter.m_prevConnectorFree = s.free;

    // A snapshot is expected only when the glyph changes; for example, in "meem not free" 1148
    // goes to 1149 (one snapshot) and then stays at 1149 (none), so the count ends at 1.
    int snapshots = 0;
    int glyph = s.start;
    for (std::size_t k = 0; k < s.clicks.size(); ++k) {
        const Click& c = s.clicks[k];
        SCOPED_TRACE(testing::Message() << "click " << k + 1);
        // Always word 0, letter 1: the middle letter between the previous and next letters.
        view.CycleLetterVariant(0, 1);
        snapshots += c.glyph != glyph ? 1 : 0;
        glyph = c.glyph;
        EXPECT_EQ(letter.m_glyph, c.glyph);
        EXPECT_EQ(previous.m_glyph, c.previousGlyph);
        EXPECT_EQ(previous.m_connectorForm, c.previousConnectorForm);
        EXPECT_EQ(previous.m_changeable, c.previousChangeable);
        EXPECT_EQ(next.m_prevConnectorFree, c.nextFree);
        EXPECT_EQ(letter.m_prevConnectorFree, s.free) << "the clicked letter's flags are never written";
        EXPECT_TRUE(letter.m_changeable);
        EXPECT_FALSE(letter.m_connectorForm);
        EXPECT_EQ(previous.m_metrics, GetGlyphMetrics(previous.m_glyph, kTestSize));
        EXPECT_EQ(SnapshotCount(view), snapshots);
        // Every click repaints, including one that changes nothing.
        EXPECT_EQ(view.m_repaints, static_cast<int>(k) + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, MedialClicks, ::testing::ValuesIn(kSequences));

TEST(MedialVariants, ReLayKeepsTheNextLetterAndChainsTheRightPart)
{
    FakeView view;
    // The heh at index 2 is clicked; the letter after it anchors the re-lay and the two letters
    // before it are re-chained.
    Word& word = AddWord(view, {{Beh, 1400, I}, {Beh, 719, M}, {Heh, 792, M, true}, {Alef, 301, F}});
    struct Before {
        float x, y, centreX, centreY, markX, markY;
    };
    std::vector<Before> before;
    for (Letters* l : word.m_letters) {
        GiveMark(*l);
        before.push_back({l->m_x, l->m_y, CentreX(*l), CentreY(*l), l->m_markX, l->m_markY});
    }

    view.CycleLetterVariant(0, 2);

    const Letters& next = *word.m_letters[3];
    const Letters& letter = *word.m_letters[2];
    const Letters& previous = *word.m_letters[1];
    const Letters& first = *word.m_letters[0];
    EXPECT_EQ(letter.m_glyph, 802);
    // The previous letter takes a new connecting glyph as well, so two glyphs change in one click.
    EXPECT_EQ(previous.m_glyph, 733) << "a medial beh before the mh shape";
    // The next letter is the anchor: it must not move.
    EXPECT_EQ(next.m_x, before[3].x);
    EXPECT_EQ(next.m_y, before[3].y);
    EXPECT_EQ(letter.m_metrics, GetGlyphMetrics(802, kTestSize));
    EXPECT_EQ(previous.m_metrics, GetGlyphMetrics(733, kTestSize));
    EXPECT_EQ(first.m_metrics, GetGlyphMetrics(1400, kTestSize));
    // The re-lay runs right from the anchor: the clicked letter is chained onto the next letter,
    // the previous letter onto the clicked one, and the first letter onto the previous one.
    EXPECT_EQ(letter.m_x, ChainedX(next, letter.m_metrics));
    EXPECT_EQ(letter.m_y, ChainedY(next, letter.m_metrics));
    EXPECT_EQ(previous.m_x, ChainedX(letter, previous.m_metrics));
    EXPECT_EQ(previous.m_y, ChainedY(letter, previous.m_metrics));
    EXPECT_EQ(first.m_x, ChainedX(previous, first.m_metrics));
    EXPECT_EQ(first.m_y, ChainedY(previous, first.m_metrics));
    // Marks move with their letters' centres, measured before the click with
    // the previous letter's old glyph; the next letter's mark stays.
    for (int k = 0; k < 3; ++k) {
        const Before& b = before[k];
        EXPECT_TRUE(MarkKeptItsPlace(*word.m_letters[k], b.markX, b.markY, b.centreX, b.centreY)) << k;
    }
    EXPECT_FLOAT_EQ(next.m_markX, before[3].markX);
    EXPECT_FLOAT_EQ(next.m_markY, before[3].markY);
    // The clicked letter and the previous letter both change in this one click, yet it pushes one
    // snapshot.
    EXPECT_EQ(SnapshotCount(view), 1);
}

// The letters that follow the clicked meem, its kashida flag, and the glyph the next letter must
// end with.
struct NextLetterCase {
    const char* why;
    std::vector<TestLetter> tail; // the letters after the meem
    bool kashidaJoin;
    int nextGlyph;
};

const NextLetterCase kNextLetterCases[] = {
    {"final alef takes its plain form", {{Alef, 288, F}}, false, 301},
    {"medial kaf after a kashida takes its plain form", {{Kaf, 972, M}, {Alef, 301, F}}, false, 962},
    // No plain form to give: the next letter keeps its glyph.
    {"final beh has no plain form here", {{Beh, 325, F}}, false, 325},
    {"a meem joined by a kashida gives none", {{Alef, 275, F}}, true, 275},
};

TEST(MedialVariants, NextLetterStepGivesTheNextLetterItsPlainForm)
{
    for (const NextLetterCase& c : kNextLetterCases) {
        SCOPED_TRACE(c.why);
        FakeView view;
        // AddWord takes a braced list, so the one- and two-letter tails are spelled out
        // separately.
        Word& word = c.tail.size() == 1
                         ? AddWord(view, {{Beh, 1400, I}, {Meem, 1156, M, true}, c.tail[0]})
                         : AddWord(view, {{Beh, 1400, I}, {Meem, 1156, M, true}, c.tail[0], c.tail[1]});
        Letters& letter = *word.m_letters[1];
        Letters& next = *word.m_letters[2];
        letter.m_kashidaJoin = c.kashidaJoin;
        letter.m_prevConnectorFree = false; // whatever the flags
        // Recorded so the test can check that the next letter stays in place even when its glyph
        // changes.
        const float nextX = next.m_x;

        view.CycleLetterVariant(0, 1);

        EXPECT_EQ(letter.m_glyph, 1153);
        EXPECT_EQ(next.m_glyph, c.nextGlyph);
        EXPECT_EQ(next.m_metrics, GetGlyphMetrics(c.nextGlyph, kTestSize));
        EXPECT_EQ(next.m_x, nextX);
        // On this step only the next letter is given a new glyph; the previous letter keeps its
        // glyph and flags.
        EXPECT_EQ(word.m_letters[0]->m_glyph, 1400) << "the previous letter is left alone";
        EXPECT_FALSE(word.m_letters[0]->m_connectorForm);
        EXPECT_EQ(SnapshotCount(view), 1);
    }
}

// A letter that is neither changeable nor a connector form does not cycle; setting m_connectorForm
// alone makes the same click step it.
TEST(MedialVariants, AConnectorFormAloneMakesTheLetterCycle)
{
    FakeView view;
    Word& word = AddWord(view, {{Beh, 1400, I}, {Beh, 715, M}, {Alef, 301, F}});
    Letters& letter = *word.m_letters[1];
    // Nothing changes and no snapshot is pushed, but the click still repaints: that is the first
    // of the two repaints counted at the end.
    view.CycleLetterVariant(0, 1);
    EXPECT_EQ(letter.m_glyph, 715) << "neither changeable nor a connector form";
    EXPECT_EQ(SnapshotCount(view), 0);

    letter.m_connectorForm = true;
    view.CycleLetterVariant(0, 1);
    EXPECT_EQ(letter.m_glyph, 719);
    EXPECT_TRUE(letter.m_connectorForm);
    EXPECT_EQ(SnapshotCount(view), 1);
    EXPECT_EQ(view.m_repaints, 2);
}

// Runs once with the previous letter locked and once with it deleted; either way it still takes
// its connecting glyph and keeps its flag.
TEST(MedialVariants, ALockedOrDeletedPreviousLetterStillTakesItsConnector)
{
    for (bool locked : {true, false}) {
        FakeView view;
        Word& word = AddWord(view, {{Beh, 1400, I}, {Heh, 792, M, true}, {Alef, 301, F}});
        Letters& previous = *word.m_letters[0];
        (locked ? previous.m_locked : previous.m_deleted) = true;
        view.CycleLetterVariant(0, 1);
        EXPECT_EQ(word.m_letters[1]->m_glyph, 802);
        EXPECT_EQ(previous.m_glyph, BehMh);
        EXPECT_EQ(previous.m_locked, locked);
        EXPECT_EQ(previous.m_deleted, !locked);
    }
}

TEST(MedialVariants, APreviousLetterWithoutAGroupKeepsItsGlyph)
{
    FakeView view;
    // A tatweel is in no letter group, so the previous letter has no connector to take even though
    // its glyph is a beh form.
    Word& word = AddWord(view, {{Tatweel, 1400, I}, {Heh, 802, M, true}, {Alef, 301, F}});
    Letters& previous = *word.m_letters[0];
    view.CycleLetterVariant(0, 1);
    // The clicked letter still steps, with one snapshot for its own change.
    EXPECT_EQ(word.m_letters[1]->m_glyph, 795);
    EXPECT_EQ(previous.m_glyph, 1400) << "not the lookup's isolated ain";
    EXPECT_FALSE(previous.m_connectorForm);
    EXPECT_FALSE(previous.m_changeable);
    EXPECT_EQ(SnapshotCount(view), 1);
}

TEST(MedialVariants, ADeletedNextLetterIsNoAnchor)
{
    FakeView view;
    Word& word = AddWord(view, {{Beh, 1400, I}, {Heh, 792, M, true}, {Alef, 301, F}});
    Letters& next = *word.m_letters[2];
    next.m_deleted = true;
    // The deleted next letter is moved far away, so any chaining onto it would show as a large
    // jump.
    next.m_x = next.m_y = 100000.0f;
    const float letterX = word.m_letters[1]->m_x;

    view.CycleLetterVariant(0, 1);

    // No glyph, position or freedom flag changes, and no snapshot is pushed; only the repaint
    // happens.
    EXPECT_EQ(word.m_letters[1]->m_glyph, 792);
    EXPECT_EQ(word.m_letters[1]->m_x, letterX);
    EXPECT_EQ(word.m_letters[0]->m_glyph, 1400);
    EXPECT_TRUE(next.m_prevConnectorFree);
    EXPECT_EQ(SnapshotCount(view), 0);
    EXPECT_EQ(view.m_repaints, 1);
}

TEST(MedialVariants, AMedialLetterWithoutANeighbourThrowsBeforeAnyChange)
{
    // Only a damaged file can hold such a word.
    FakeView view;
    // A medial letter at the end of its word, with no next letter to anchor the re-lay.
    Word& word = AddWord(view, {{Beh, 1400, I}, {Heh, 792, M, true}});
    // The exception comes before any write: the glyphs are unchanged, and there is no snapshot and
    // no repaint.
    EXPECT_THROW(view.CycleLetterVariant(0, 1), CInvalidArgException);
    EXPECT_EQ(word.m_letters[1]->m_glyph, 792);
    EXPECT_EQ(word.m_letters[0]->m_glyph, 1400);
    EXPECT_EQ(SnapshotCount(view), 0);
    EXPECT_EQ(view.m_repaints, 0);
}

} // namespace

namespace {

// "m" and the letter word of the group, as the medial stems begin.
std::string MedialPrefix(LetterGroup group)
{
    // Indexed by the group's value, so the order must follow the LetterGroup enumeration, for
    // example "kaf" for the kaf group, giving "mkaf_".
    static const char* const kWords[LetterGroupCount] = {"be", "he", "sin", "sad", "ta", "ain",
                                                          "fe", "kaf", "lam", "mim", "h"};
    return std::string("m") + kWords[group] + "_";
}

// Each ring runs through the stem groups it names, every member a glyph of
// the catalogue, and steps in the order of its runs.
TEST(MedialVariantsCatalogue, RingsWalkTheirStemGroups)
{
    for (const MedialRing& ring : MedialRings()) {
        // Ring stems are joined with " + "; the separator appended at the end lets the last name
        // be matched the same way as the others.
        const std::string names = std::string(ring.stems) + " + ";
        std::vector<int> members;
        // Runs with a first of 0 are skipped, and each other run adds its inclusive range to the
        // member list in order.
        for (const GlyphRun& run : ring.ring.runs)
            for (int id = run.first; run.first != 0 && id <= run.last; ++id)
                members.push_back(id);
        // A ring needs at least two members, or stepping would go nowhere.
        ASSERT_GE(members.size(), 2u) << ring.stems;
        for (std::size_t k = 0; k < members.size(); ++k) {
            const std::string group = StemGroup(StemOf(members[k]));
            EXPECT_NE(names.find(group + " + "), std::string::npos) << members[k] << " in " << ring.stems;
            // rfind with position 0 checks that the stem group starts with the ring group's medial
            // prefix.
            EXPECT_EQ(group.rfind(MedialPrefix(ring.group), 0), 0u) << members[k];
            // Each member must step to the next one in run order, and the last member must wrap to
            // the first; with four members, index 3 steps to index 0.
            EXPECT_EQ(ring.ring.Next(members[k]), members[(k + 1) % members.size()]);
        }
    }
}

// Every glyph a chain step names is a medial form of the step's group; the
// landings after a tah or zah are after-kashida forms; no glyph is stepped
// twice.
TEST(MedialVariantsCatalogue, ChainStepsNameMedialFormsOfTheirGroup)
{
    // Holds each (group, from) pair seen so far, so a second step from the same glyph in the same
    // group fails.
    std::set<std::pair<int, int>> froms;
    for (const MedialChainStep& step : MedialChainSteps()) {
        // An id of 0 means the step has no glyph there and is skipped.
        for (int id : {step.from, step.to, step.tahZahTo}) {
            if (id == 0)
                continue;
            EXPECT_EQ(StemOf(id).rfind(MedialPrefix(step.group), 0), 0u) << id << " " << StemOf(id);
        }
        if (step.tahZahTo != 0) {
            // A landing after a tah or zah must be a stem containing "aftksh".
            EXPECT_NE(StemOf(step.tahZahTo).find("aftksh"), std::string::npos) << step.tahZahTo;
        }
        EXPECT_TRUE(froms.insert({step.group, step.from}).second) << step.from;
        // A chain step's starting glyph must not also be in a ring of the same group, so each
        // glyph gets one kind of click behaviour.
        for (const MedialRing& ring : MedialRings())
            EXPECT_FALSE(ring.group == step.group && ring.ring.Holds(step.from)) << step.from;
    }
}

// A word typed near the page's top or left edge: a right click on its seen
// lays the be out again, and the be's dot goes with it, wherever the word lies.
TEST(MedialVariants, TheDotOfAReLaidLetterStaysBesideItNearThePageEdges)
{
    struct Case {
        const char* why;
        float beCentreX, beCentreY; // where the word is moved before the click
    };
    const Case cases[] = {
        {"across the top edge", 300.0f, 1.0f},
        {"across the left edge", 1.0f, 300.0f},
        {"a few thousandths from the left edge", 0.004f, 300.0f},
        {"far from both edges", 900.0f, 600.0f},
    };
    for (const Case& c : cases) {
        FakeView view;
        // Composing the word gives the be its dot as a mark.
        view.ComposeText(CString(u"\u0628\u0633\u0645"));
        ASSERT_EQ(view.m_words.GetSize(), 1);
        Word& word = *view.m_words[0];
        ASSERT_EQ(word.m_letters.GetSize(), 3);
        Letters& be = *word.m_letters[0];
        ASSERT_TRUE(be.m_hasMark) << "the be's dot";
        // The whole word, marks included, is moved by one offset, so the be's centre lands on the
        // case's point while every letter keeps its place relative to the others.
        const float dx = c.beCentreX - CentreX(be), dy = c.beCentreY - CentreY(be);
        for (Letters* l : word.m_letters) {
            l->m_x += dx;
            l->m_y += dy;
            l->m_markX += dx;
            l->m_markY += dy;
        }
        // Measured after the move, so the mark check starts from the be's position near the edge.
        const float oldCx = CentreX(be), oldCy = CentreY(be);
        const float markX = be.m_markX, markY = be.m_markY;

        // Word 0, letter 1 is the seen; clicking it lays the be out again.
        view.CycleLetterVariant(0, 1);

        // Proves the be actually moved, so the mark check below cannot pass just because nothing
        // moved.
        ASSERT_TRUE(CentreX(be) != oldCx || CentreY(be) != oldCy) << c.why << ": the be was laid out again";
        EXPECT_TRUE(MarkKeptItsPlace(be, markX, markY, oldCx, oldCy)) << c.why;
    }
}

} // namespace
