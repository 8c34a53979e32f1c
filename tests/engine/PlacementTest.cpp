// The placement pass and the finish of composition: where letters and marks
// land, how the pen and the insertion point move, and the one snapshot and
// repaint per composition. Exact positions use glyphs whose metrics rows are
// fixed; the rest is checked by the rules that hold for any metrics table.
#include "FakeView.h"
#include "engine/GlyphMetricsTable.h"
#include "engine/GlyphChoice.h"
#include "engine/MarkTables.h"
#include "engine/Placement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Compared with the defaulted ==, so coordinates must match exactly, bit for bit.
struct Point {
    float x;
    float y;
    friend bool operator==(const Point&, const Point&) = default;
};

// Prints each coordinate in hexfloat and then in decimal, so a failed exact comparison shows the
// bits that differ.
void PrintTo(const Point& p, std::ostream* os)
{
    *os << std::hexfloat << "(" << p.x << ", " << p.y << ")" << std::defaultfloat << " = (" << p.x << ", " << p.y << ")";
}

// A letter's expected top-left, and its expected mark position; nullopt means the letter must have
// no mark.
struct PlacedLetter {
    int word;
    int index;
    Point at;
    std::optional<Point> mark;
};

struct ExactCase {
    const char* name;
    std::u16string text;
    std::vector<PlacedLetter> letters;
    Point contextPoint; // after the composition, which starts at (500, 200) at size 0.04
};

void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.name; }

// The coordinate that line-break letters are moved to on both axes. They are also flagged deleted
// and carry no mark.
constexpr float kParked = 100000.0f;

// In "CR LF alone" the context point drops from (500, 200) to (500, 252), which is one line of 52
// at size 0.04. The second line of "a line between two words" repeats the first line's y plus 52
// (181.33 becomes 233.33). Its x sits slightly further left because of the one-step gap the LF
// supplies.
const ExactCase kExactCases[] = {
    {"beh beh", u"\u0628\u0628",
     {{0, 0, {494.48284912109375f, 181.33460998535156f}, Point{494.4308776855469f, 207.69680786132812f}},
      {0, 1, {443.1359558105469f, 176.2646026611328f}, Point{465.9879150390625f, 206.0f}}},
     {440.4161682128906f, 200.0f}},
    {"ghain alone", u"\u063A",
     {{0, 0, {467.8933410644531f, 173.9199981689453f}, Point{469.7533264160156f, 161.3199920654297f}}},
     {466.52801513671875f, 200.0f}},
    {"ain alone has no mark", u"\u0639", {{0, 0, {467.8933410644531f, 173.9199981689453f}, std::nullopt}},
     {466.52801513671875f, 200.0f}},
    {"digit then comma", u"1,",
     {{0, 0, {494.5333557128906f, 180.9600067138672f}, std::nullopt},
      {1, 0, {487.98138427734375f, 189.44000244140625f}, std::nullopt}},
     {486.6160583496094f, 200.0f}},
    // A one-letter word takes its gap as document units, not as space steps.
    {"gap before a one-letter word", u"   1", {{0, 0, {491.5333557128906f, 180.9600067138672f}, std::nullopt}},
     {490.16802978515625f, 200.0f}},
    {"CR LF alone", u"\r\n", {{0, 0, {kParked, kParked}, std::nullopt}}, {500.0f, 252.0f}},
    {"a line between two words", u"\u0628\u0628\r\n\u0628\u0628",
     {{0, 0, {494.48284912109375f, 181.33460998535156f}, Point{494.4308776855469f, 207.69680786132812f}},
      {0, 1, {443.1359558105469f, 176.2646026611328f}, Point{465.9879150390625f, 206.0f}},
      {1, 0, {kParked, kParked}, std::nullopt},
      // The LF's space step is the next word's gap of one step.
      {2, 0, {493.14947509765625f, 233.33460998535156f}, Point{493.0975036621094f, 259.6968078613281f}},
      {2, 1, {441.8026123046875f, 228.2646026611328f}, Point{464.6545715332031f, 258.0f}}},
     {439.0827941894531f, 252.0f}},
    // The first letter has no glyph: the pen stays on the last letter's exit.
};

class PlacementExact : public testing::TestWithParam<ExactCase> {};

} // namespace

// Composes the text at size 0.04 from the view's starting point. It then checks each listed
// letter's position, whether it has a mark, the mark's place and dot glyph, and its sizes and
// deleted flag. Finally it checks where the insertion point ended up.
TEST_P(PlacementExact, LettersMarksAndInsertionPoint)
{
    const ExactCase& c = GetParam();
    FakeView view(0.04f);
    view.ComposeText(CString(c.text));
    for (const PlacedLetter& expected : c.letters) {
        SCOPED_TRACE(testing::Message() << "word " << expected.word << " letter " << expected.index);
        const Letters& letter = *view.m_words[expected.word]->m_letters[expected.index];
        EXPECT_EQ((Point{letter.m_x, letter.m_y}), expected.at);
        EXPECT_EQ(letter.m_hasMark, expected.mark.has_value());
        if (expected.mark) {
            EXPECT_EQ((Point{letter.m_markX, letter.m_markY}), *expected.mark);
            EXPECT_EQ(letter.m_markGlyph, GlyphIdDot);
        }
        const float size = letter.m_glyph == GlyphIdNone ? 0.0f : 0.04f;
        EXPECT_EQ(letter.m_size, size);
        EXPECT_EQ(letter.m_markSize, size);
        EXPECT_EQ(letter.m_deleted, letter.m_glyph == GlyphIdLineBreak);
    }
    EXPECT_EQ((Point{view.m_contextPoint.x, view.m_contextPoint.y}), c.contextPoint);
}

// gtest accepts only letters, digits and underscores in parameter names, so every other character
// becomes '_'. For example, "beh beh" becomes beh_beh.
INSTANTIATE_TEST_SUITE_P(Cases, PlacementExact, testing::ValuesIn(kExactCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

namespace {

// A paragraph with spaces, a line break of each kind, digits, punctuation,
// a ligature and letters without a glyph (tatweel, "?").
const char16_t kParagraph[] =
    u"\u0633\u0644\u0627\u0645 \u062F\u0646\u06CC\u0627\u06CC \u0632\u06CC\u0628\u0627\u060C "
    u"\u0627\u06CC\u0646 \u0645\u062A\u0646 \u0628\u0631\u0627\u06CC \u0622\u0632\u0645\u0627\u06CC\u0634 "
    u"\u0627\u0633\u062A.\r\n\u0646\u0648\u0634\u062A\u0646 \u0628\u0627 \u0642\u0644\u0645  "
    u"\u062E\u0648\u0634\u0646\u0648\u06CC\u0633\u06CC 12 \u0644\u0644\u0647\r"
    u"\u0645\u0640\u0645 \u06AF\u0644\u0647\u0627\u06CC \u0634\u0642\u0627\u06CC\u0642?\r\r"
    u"\u0641\u0636\u0627\u06CC \u0638\u0647\u0631 \u067E\u0686 \u0639\u062C\u0628";

} // namespace

// Within a word the letters run right to left: index k + 1 lies to the left of k. Each letter must
// sit at its left neighbour's position plus that neighbour's exit offset plus its own entry
// offset. Pairs where either letter lacks a glyph are skipped.
TEST(Placement, LettersChainEntryOnExit)
{
    FakeView view(0.05f);
    view.ComposeText(CString(kParagraph));
    for (const Word* word : view.m_words) {
        const int n = word->m_letters.GetSize();
        for (int k = n - 2; k >= 0; --k) {
            const Letters& right = *word->m_letters[k];
            const Letters& left = *word->m_letters[k + 1];
            if (right.m_glyph == GlyphIdNone || left.m_glyph == GlyphIdNone)
                continue;
            SCOPED_TRACE(testing::Message() << "word " << right.m_wordIndex << " letter " << k);
            // The brackets follow the order of the float additions, so that EXPECT_EQ can require
            // exact equality.
            EXPECT_EQ(right.m_x, (left.m_x + left.m_metrics.exitDx) + right.m_metrics.entryDx);
            EXPECT_EQ(right.m_y, (left.m_y + left.m_metrics.exitDy) + right.m_metrics.entryDy);
        }
    }
}

// Words start from x 900 and move down one line-break glyph height at each line break. Each word's
// last letter sits at baseline + entryDy. Each word lies left of the previous word on its line,
// and the first word on a line is checked against the start rule.
TEST(Placement, WordsRunRightToLeftAndLinesDown)
{
    FakeView view(0.05f);
    view.m_contextPoint = {900.0f, 100.0f};
    view.ComposeText(CString(kParagraph));
    const float lineHeight = GetGlyphMetrics(GlyphIdLineBreak, 0.05f).height;
    float baseline = 100.0f;
    std::optional<float> previousX; // leftmost letter x of the previous word on this line
    int lineBreaks = 0;
    for (const Word* word : view.m_words) {
        const int n = word->m_letters.GetSize();
        const Letters& last = *word->m_letters[n - 1];
        if (last.m_glyph == GlyphIdLineBreak) {
            EXPECT_TRUE(last.m_deleted);
            EXPECT_EQ(last.m_x, kParked);
            EXPECT_EQ(last.m_y, kParked);
            EXPECT_FALSE(last.m_hasMark);
            baseline += lineHeight;
            previousX.reset();
            ++lineBreaks;
            continue;
        }
        // Words ending in a letter without a glyph are passed over and do not update previousX.
        if (last.m_glyph == GlyphIdNone)
            continue;
        SCOPED_TRACE(testing::Message() << "word " << last.m_wordIndex);
        EXPECT_EQ(last.m_y, baseline + last.m_metrics.entryDy);
        if (previousX) {
            EXPECT_LT(last.m_x, *previousX);
        } else {
            // A line starts at the start x, less the word's gap and width.
            const Letters& first = *word->m_letters[0];
            // A one-letter word subtracts its gap in document units and half a space unit,
            // computed in double, then adds its entry offset. A longer word subtracts gap times
            // the space unit and its width, which is read from the first letter.
            const float expected = n == 1
                ? static_cast<float>(static_cast<double>(900.0f - static_cast<float>(first.m_gap))
                                     - 0.5 * static_cast<double>(view.m_spaceUnit)) + first.m_metrics.entryDx
                : (900.0f - static_cast<float>(first.m_gap) * view.m_spaceUnit) - first.m_wordWidth;
            EXPECT_EQ(last.m_x, expected);
        }
        previousX = last.m_x;
    }
    // kParagraph has one CR LF, one lone CR and one CR CR, which makes four. This only adds up if
    // CR LF counts as a single break.
    EXPECT_EQ(lineBreaks, 4);
    EXPECT_EQ(view.m_contextPoint.y, baseline);
    EXPECT_LT(view.m_contextPoint.x, *previousX);
}

// "?" gets no glyph and forms a second word. Letters without a glyph stay at (0, 0) with zero
// letter and mark sizes. Every letter's composed changeable flag must equal its changeable flag.
TEST(Placement, LettersWithoutAGlyphAreSkipped)
{
    FakeView view(0.04f);
    view.ComposeText(CString(u"\u0628\u0628?"));
    ASSERT_EQ(view.m_words.GetSize(), 2);
    const Word& word = *view.m_words[1];
    ASSERT_EQ(word.m_letters[0]->m_glyph, GlyphIdNone);
    for (const Letters* letter : word.m_letters) {
        EXPECT_EQ(letter->m_composedChangeable, letter->m_changeable);
        if (letter->m_glyph != GlyphIdNone)
            continue;
        EXPECT_EQ(letter->m_x, 0.0f);
        EXPECT_EQ(letter->m_y, 0.0f);
        EXPECT_EQ(letter->m_size, 0.0f);
        EXPECT_EQ(letter->m_markSize, 0.0f);
        EXPECT_FALSE(letter->m_hasMark);
    }
}

// A word whose last letter has no glyph: the letter before it is placed by
// its own rule from the pen and the baseline. No typed text makes such a word
// with a glyph before the last letter, so it is built by hand.
TEST(Placement, LastLetterWithoutAGlyph)
{
    // PlaceWords is called directly rather than through ComposeText, so the space unit is set by
    // hand. The checks below show the pen starting at (500, 200).
    FakeView view(0.04f);
    view.m_spaceUnit = 0.04f * 100.0f / 3.0f;
    auto word = std::make_unique<Word>();
    // Index 2 has no glyph, so index 1 is the last letter that is placed. It goes from the pen and
    // baseline, and index 0 then chains onto its exit.
    for (const int glyph : {1400, 719, GlyphIdNone}) {
        auto letter = std::make_unique<Letters>();
        letter->m_code = 0x0628;
        letter->m_glyph = glyph;
        letter->m_metrics = GetGlyphMetrics(glyph, 0.04f);
        letter->m_indexInWord = word->m_letters.GetSize();
        word->m_letters.Add(letter.release());
    }
    // The width is stored on the first letter, which is where the line-start rule reads it.
    word->m_letters[0]->m_wordWidth = 20.0f;
    view.m_words.Add(word.release());
    PlaceWords(view, 0);

    const Letters& inner = *view.m_words[0]->m_letters[1];
    const Letters& first = *view.m_words[0]->m_letters[0];
    EXPECT_EQ(inner.m_x, 500.0f + inner.m_metrics.entryDx);
    EXPECT_EQ(inner.m_y, 200.0f + inner.m_metrics.entryDy);
    EXPECT_EQ(first.m_x, (inner.m_x + inner.m_metrics.exitDx) + first.m_metrics.entryDx);
}

// A word whose first letter has no glyph: the pen stays at the exit of the
// letter after it, and the next word is placed from there. Built by hand for
// the same reason.
TEST(Placement, FirstLetterWithoutAGlyph)
{
    FakeView view(0.04f);
    view.m_spaceUnit = 0.04f * 100.0f / 3.0f;
    // Two words: [none, 325], followed by a one-letter digit word [2015]. Each gets width 51 on
    // its first letter.
    for (const std::vector<int>& glyphs : {std::vector<int>{GlyphIdNone, 325}, std::vector<int>{2015}}) {
        auto word = std::make_unique<Word>();
        for (const int glyph : glyphs) {
            auto letter = std::make_unique<Letters>();
            letter->m_code = glyph == 2015 ? u'1' : 0x0628;
            letter->m_glyph = glyph;
            letter->m_metrics = GetGlyphMetrics(glyph, 0.04f);
            letter->m_indexInWord = word->m_letters.GetSize();
            word->m_letters.Add(letter.release());
        }
        word->m_letters[0]->m_wordWidth = 51.0f;
        view.m_words.Add(word.release());
    }
    PlaceWords(view, 0);

    const Letters& skipped = *view.m_words[0]->m_letters[0];
    const Letters& last = *view.m_words[0]->m_letters[1];
    const Letters& digit = *view.m_words[1]->m_letters[0];
    EXPECT_EQ((Point{skipped.m_x, skipped.m_y}), (Point{0.0f, 0.0f}));
    EXPECT_EQ(skipped.m_size, 0.0f);
    // 449 is 500 less the word width of 51.
    EXPECT_EQ((Point{last.m_x, last.m_y}), (Point{449.0f, 176.2646026611328f}));
    EXPECT_EQ((Point{last.m_markX, last.m_markY}), (Point{471.8519592285156f, 206.0f}));
    // The next word starts from the last letter's exit, not from a first letter's.
    const float pen = last.m_x + last.m_metrics.exitDx;
    // The digit word follows the one-letter rule: the pen minus half a space unit, computed in
    // double, plus the digit's entry offset.
    const float left = static_cast<float>(static_cast<double>(pen) - 0.5 * static_cast<double>(view.m_spaceUnit));
    EXPECT_EQ(digit.m_x, left + digit.m_metrics.entryDx);
}

namespace {

struct MarkCase {
    const char* name;
    std::u16string text;
    int index; // of the letter checked, in the first word
    int glyph; // -1: no mark
    int kind;
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

// The same letter can carry different marks by position. Farsi yeh has two dots below when initial
// or medial and no mark when final or alone. The other yeh takes MarkKindBelow when final or alone
// but TwoDotsBelow when initial. Cases with no mark expect kind 0.
const MarkCase kMarkCases[] = {
    {"Farsi yeh initial: two dots below", u"\u06CC\u0628", 0, GlyphIdTwoDots, MarkKindTwoDotsBelow},
    {"Farsi yeh medial: two dots below", u"\u0628\u06CC\u0628", 1, GlyphIdTwoDots, MarkKindTwoDotsBelow},
    {"Farsi yeh final: none", u"\u0628\u06CC", 1, GlyphIdNone, 0},
    {"Farsi yeh alone: none", u"\u06CC", 0, GlyphIdNone, 0},
    {"yeh final: dots of kind below", u"\u0628\u064A", 1, GlyphIdTwoDots, MarkKindBelow},
    {"yeh alone: dots of kind below", u"\u064A", 0, GlyphIdTwoDots, MarkKindBelow},
    {"yeh initial: two dots below", u"\u064A\u0628", 0, GlyphIdTwoDots, MarkKindTwoDotsBelow},
    {"kaf alone: hamza", u"\u0643", 0, GlyphIdHamza, MarkKindHamza},
    {"keheh final: hamza", u"\u0628\u06A9", 1, GlyphIdHamza, MarkKindHamza},
    {"keheh initial: none", u"\u06A9\u0628", 0, GlyphIdNone, 0},
    {"keheh medial: none", u"\u0628\u06A9\u0628", 1, GlyphIdNone, 0},
    {"gaf medial: bar", u"\u0628\u06AF\u0628", 1, GlyphIdGafBar, MarkKindGafBar},
    {"alef with madda: madda", u"\u0622", 0, GlyphIdMadda, MarkKindMadda},
    {"peh initial: three dots below", u"\u067E\u0628", 0, GlyphIdThreeDotsBelow, MarkKindThreeDotsBelow},
    {"sheen final: three dots above", u"\u0628\u0634", 1, GlyphIdThreeDotsAbove, MarkKindThreeDotsAbove},
    {"teh marbuta final: two dots above", u"\u0628\u0629", 1, GlyphIdTwoDots, MarkKindTwoDotsAbove},
    {"zain alone: dot above", u"\u0632", 0, GlyphIdDot, MarkKindDotAbove},
    {"reh alone: none", u"\u0631", 0, GlyphIdNone, 0},
};

class Marks : public testing::TestWithParam<MarkCase> {};

} // namespace

TEST_P(Marks, KindAndGlyph)
{
    const MarkCase& c = GetParam();
    FakeView view(0.04f);
    view.ComposeText(CString(c.text));
    const Letters& letter = *view.m_words[0]->m_letters[c.index];
    // The checked letter must have a glyph; whether it has a mark then follows from the expected
    // mark glyph.
    ASSERT_NE(letter.m_glyph, GlyphIdNone);
    EXPECT_EQ(letter.m_hasMark, c.glyph != GlyphIdNone);
    EXPECT_EQ(letter.m_markGlyph, c.glyph);
    EXPECT_EQ(letter.m_markKind, c.kind);
}

INSTANTIATE_TEST_SUITE_P(Cases, Marks, testing::ValuesIn(kMarkCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// A text that places no word changes nothing: no snapshot, the redo record
// kept, nothing to save; the view repaints all the same.
TEST(ComposeFinish, OneSnapshotWhenWordsArePlacedAndOneRepaintEvenWhenNone)
{
    // The three texts are: empty; "?", a word with no glyph; and two beh words. Only the first two
    // leave the context point at (500, 200).
    for (const char16_t* text : {u"", u"?", u"\u0628\u0628 \u0628"}) {
        SCOPED_TRACE(CString(text).ToUtf8());
        FakeView view(0.04f);
        // The preset redo record must be cleared by a composition that places words, and kept by
        // one that places none.
        view.m_redoStack.Add(new UndoRedo);
        view.ComposeText(CString(text));
        const bool placed = !view.m_words.IsEmpty();
        // Words exist exactly when the text is non-empty, even when no letter in them has a glyph.
        ASSERT_EQ(placed, text[0] != u'\0'); // "?" places a word of no glyph
        EXPECT_EQ(view.m_undoStack.GetSize(), placed ? 1 : 0);
        EXPECT_EQ(view.m_redoStack.IsEmpty(), placed);
        EXPECT_EQ(view.m_modifiedMarks, placed ? 1 : 0);
        EXPECT_EQ(view.m_repaints, 1);
        EXPECT_EQ(view.m_saved, !placed);
        if (text[0] != u'\u0628') {
            EXPECT_EQ(view.m_contextPoint.x, 500.0f);
            EXPECT_EQ(view.m_contextPoint.y, 200.0f);
        }
        if (!placed)
            continue;
        // The snapshot holds the placed words.
        const UndoRedo& record = *view.m_undoStack[0];
        ASSERT_EQ(record.m_words.GetSize(), view.m_words.GetSize());
        for (int w = 0; w < view.m_words.GetSize(); ++w)
            for (int i = 0; i < view.m_words[w]->m_letters.GetSize(); ++i)
                EXPECT_EQ(record.m_words[w]->m_letters[i]->m_x, view.m_words[w]->m_letters[i]->m_x);
    }
}

TEST(ComposeFinish, UninitialisedViewKeepsNothingAndPushesNothing)
{
    // A view built with initialized set to false places nothing from a text with a line break. It
    // pushes no snapshot, adds no modified mark and leaves the context point at its start, yet
    // still repaints once.
    FakeView view(0.04f, /*initialized=*/false);
    view.ComposeText(CString(u"\u0628\u0628\r\n\u0628"));
    EXPECT_TRUE(view.m_words.IsEmpty());
    EXPECT_TRUE(view.m_undoStack.IsEmpty());
    EXPECT_EQ(view.m_modifiedMarks, 0);
    EXPECT_EQ(view.m_repaints, 1);
    EXPECT_EQ(view.m_contextPoint.x, 500.0f);
    EXPECT_EQ(view.m_contextPoint.y, 200.0f);
}
