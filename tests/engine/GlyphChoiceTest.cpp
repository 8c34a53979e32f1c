// The glyph pass: each letter's glyph, position class and flags from its code,
// its place in the word and its neighbours, and the word width.
#include "FakeView.h"
#include "engine/GlyphMetricsTable.h"
#include "engine/GlyphChoice.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// Flags as letters: C m_changeable, c m_connectorForm, k m_afterKashida.
struct Expected {
    // The three fields Chosen fills for each letter; the defaulted == lets EXPECT_EQ compare whole
    // nested vectors of them at once.
    int glyph;
    int position;
    std::string flags;
    friend bool operator==(const Expected&, const Expected&) = default;
};

// Found by gtest through argument lookup, so a failed comparison prints each letter as {glyph,
// pos, "flags"} instead of raw bytes.
void PrintTo(const Expected& e, std::ostream* os)
{
    *os << "{" << e.glyph << ", pos " << e.position << ", \"" << e.flags << "\"}";
}

// One-letter aliases keep each case row on a single line; S marks a letter standing alone,
// including digits and signs.
constexpr int I = PositionInitial;
constexpr int M = PositionMedial;
constexpr int F = PositionFinal;
constexpr int S = PositionIsolated;

// The name is printed by PrintTo and, with non-alphanumerics turned into underscores, becomes the
// test's name; each inner vector of words is one Word of the view, so a letter that breaks the
// word shows up as a separate inner vector.
struct Case {
    const char* name;
    std::u16string text;
    std::vector<std::vector<Expected>> words; // letters in reading order
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// A glyph of -1 expects a letter left without a glyph, with empty flags; letters the pass drops,
// such as the tatweels, simply have no row.
const Case kCases[] = {
    {"isolated beh", u"\u0628", {{{45, S, "C"}}}},
    {"isolated hamza takes the hamza mark glyph", u"\u0621", {{{1800, S, ""}}}},
    {"line break", u"\r", {{{1801, S, ""}}}},
    {"full stop shares the zero", u".", {{{2014, S, ""}}}},
    {"ASCII question mark has no glyph", u"?", {{{-1, S, ""}}}},
    {"Arabic semicolon has no glyph", u"\u061B", {{{-1, S, ""}}}},
    // One number: its words run from the last digit.
    {"digits of three scripts", u"9\u0660\u06F5", {{{2019, S, ""}}, {{2014, S, ""}}, {{2023, S, ""}}}},
    {"signs", u"()\u060C", {{{2031, S, ""}}, {{2030, S, ""}}, {{2034, S, ""}}}},
    {"lam alef", u"\u0644\u0627", {{{1575, I, ""}, {288, F, "C"}}}},
    {"alef after an opening hah is the after-kashida form, unflagged", u"\u062D\u0627",
     {{{1488, I, "Cc"}, {275, F, "C"}}}},
    {"tatweel after a letter is dropped", u"\u0628\u0640", {{{45, S, "C"}}}},
    {"beh before an ASCII digit stands alone", u"\u06285", {{{45, S, "C"}}, {{2019, S, ""}}}},
    {"tatweel inside a word is dropped", u"\u0628\u0640\u0628", {{{1400, I, "Cc"}, {325, F, "C"}}}},
    {"ligature with heh", u"\u0644\u0644\u0647", {{{1815, I, ""}, {1816, M, ""}, {1817, F, ""}}}},
    {"ligature with teh marbuta", u"\u0644\u0644\u0629", {{{1815, I, ""}, {1816, M, ""}, {1817, F, ""}}}},
    {"four letters make no ligature", u"\u0645\u0644\u0644\u0647",
     {{{1826, I, "Cc"}, {1050, M, ""}, {1060, M, "C"}, {401, F, "C"}}}},
    {"hah meem noon reshapes the meem", u"\u062D\u0645\u0646", {{{1946, I, ""}, {1945, M, "C"}, {516, F, "C"}}}},
    {"hah meem reh reshapes the meem", u"\u062D\u0645\u0631", {{{1946, I, ""}, {1945, M, "C"}, {532, F, "C"}}}},
    {"hah between meems", u"\u0645\u062D\u0645\u062F",
     {{{1830, I, ""}, {1881, M, "C"}, {1156, M, "Cc"}, {336, F, "C"}}}},
    {"beh three times", u"\u0628\u0628\u0628", {{{1400, I, "Cc"}, {720, M, "Cc"}, {325, F, "C"}}}},
    {"beh four times", u"\u0628\u0628\u0628\u0628",
     {{{1400, I, "Cc"}, {719, M, "Cc"}, {720, M, "Cc"}, {325, F, "C"}}}},
    {"seen beh alef", u"\u0633\u0628\u0627", {{{1949, I, "Cc"}, {713, M, "Cc"}, {301, F, "C"}}}},
    {"seen after tah keeps its kashida flag clear", u"\u0637\u0633\u0628\u0627",
     {{{1652, I, "Cc"}, {1952, M, "Cc"}, {713, M, "Cc"}, {301, F, "C"}}}},
    {"beh after tah", u"\u0637\u0628\u0628", {{{1652, I, "Cc"}, {721, M, "Cck"}, {325, F, "C"}}}},
    {"last beh after tah", u"\u0638\u0628", {{{1652, I, "Cc"}, {314, F, "C"}}}},
    {"kaf after an opening ain", u"\u0639\u06A9\u0627", {{{1363, I, "Cc"}, {968, M, "Cck"}, {301, F, "C"}}}},
    {"last Farsi yeh after an inner beh", u"\u0628\u0628\u06CC", {{{1400, I, "Cc"}, {753, M, ""}, {643, F, "C"}}}},
    {"last heh after an inner meem", u"\u0628\u0645\u0647", {{{1920, I, "C"}, {1156, M, "Cc"}, {389, F, "C"}}}},
    {"Latin capital inside a word stands alone", u"\u0628A\u0628", {{{45, S, "C"}}, {{-1, S, ""}}, {{45, S, "C"}}}},
};

// Flattens the view's words into Expected triples with flags in the fixed order C, c, k, and
// checks each letter's metrics against the table at 0.04, the size every view in this file is
// built with.
std::vector<std::vector<Expected>> Chosen(const CEngineView& view)
{
    std::vector<std::vector<Expected>> words;
    for (const Word* word : view.m_words) {
        std::vector<Expected> letters;
        for (const Letters* letter : word->m_letters) {
            std::string flags;
            if (letter->m_changeable)
                flags += 'C';
            if (letter->m_connectorForm)
                flags += 'c';
            if (letter->m_afterKashida)
                flags += 'k';
            letters.push_back({letter->m_glyph, letter->m_positionClass, flags});
            // Run for every parameterised case, so a glyph change that leaves stale metrics fails
            // here too; a glyph-less letter must then carry the all-zero metrics the table gives
            // for an unknown id.
            EXPECT_EQ(letter->m_metrics, GetGlyphMetrics(letter->m_glyph, 0.04f));
        }
        words.push_back(letters);
    }
    return words;
}

class GlyphChoice : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(GlyphChoice, GlyphPositionAndFlags)
{
    // The combo size becomes the view's current size in UpdateGlyphScale, and must match the 0.04
    // that Chosen measures with.
    FakeView view(0.04f);
    view.ComposeText(CString(GetParam().text));
    EXPECT_EQ(Chosen(view), GetParam().words);
}

// Test names may hold only letters, digits and underscores, so "lam alef" becomes lam_alef; the
// case names must stay distinct after this.
INSTANTIATE_TEST_SUITE_P(Cases, GlyphChoice, testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// A second ComposeText must run the glyph pass only from the word it adds: the first word's
// hand-set glyph survives, and the new lone beh gets 45 as in the isolated case.
TEST(GlyphChoice, OnlyNewWordsAreTouched)
{
    FakeView view(0.04f);
    view.ComposeText(CString(u"\u0628\u0628"));
    Letters& earlier = *view.m_words[0]->m_letters[0];
    earlier.m_glyph = 1409; // a shape change made by hand since
    view.ComposeText(CString(u"\u0628"));
    EXPECT_EQ(earlier.m_glyph, 1409);
    EXPECT_EQ(view.m_words[1]->m_letters[0]->m_glyph, 45);
}

// The expected numbers trace as follows: a last letter gives exitDx truncated toward zero (12.7 to
// 12); an inner letter adds entryDx and exitDx, then truncates (12 - 1.25 + 3.5 = 14.25 to 14);
// the first letter subtracts |entryDx| and adds exitDx with no truncation (14 - 2.5 + 5 = 16.5).
TEST(GlyphChoice, WordWidthIsTruncatedBetweenLetters)
{
    auto metrics = [](float entryDx, float exitDx) {
        GlyphMetrics m;
        m.entryDx = entryDx;
        m.exitDx = exitDx;
        return m;
    };
    EXPECT_EQ(WidthAfterLastLetter(metrics(-20.0f, 12.7f)), 12);
    EXPECT_EQ(WidthAfterInnerLetter(12, metrics(-1.25f, 3.5f)), 14);
    EXPECT_EQ(WordWidthAtFirstLetter(14, metrics(-2.5f, 5.0f)), 16.5f);
    // Toward zero, not down: a negative sum loses its fraction upward.
    EXPECT_EQ(WidthAfterInnerLetter(0, metrics(-4.25f, 0.5f)), -3);
    EXPECT_EQ(WidthAfterLastLetter(metrics(0.0f, -0.75f)), 0);
    EXPECT_EQ(WordWidthAtFirstLetter(-3, metrics(3.5f, 1.25f)), -5.25f); // |entryDx|, not entryDx
}

TEST(GlyphChoice, WordWidthOnTheFirstLetterOnly)
{
    struct WidthCase {
        std::u16string text;
        float width; // on letter 0; every other letter keeps 0
    };
    const WidthCase cases[] = {
        // trunc(51.3468...) from glyph 325, then 5.864040... from 1400.
        {u"\u0628\u0628", 56.86404037475586f},
        {u"\u0628", 0.0f},           // one-letter words get none
        {u"\u0628\u0640", 0.0f},     // no glyph anywhere: zero metrics
    };
    for (const WidthCase& c : cases) {
        FakeView view(0.04f);
        view.ComposeText(CString(c.text));
        const Word& word = *view.m_words[0];
        // Exact float equality: the width must come out of the same sums and truncations bit for
        // bit.
        EXPECT_EQ(word.m_letters[0]->m_wordWidth, c.width);
        for (int i = 1; i < word.m_letters.GetSize(); ++i)
            EXPECT_EQ(word.m_letters[i]->m_wordWidth, 0.0f);
    }
}

// The ligature's width is its own pieces', not that of the heh it replaces:
// with the heh's width the ligature word reached into the alef on its right.
TEST(GlyphChoice, LigatureWordKeepsClearOfTheWordOnItsRight)
{
    FakeView view(0.04f);
    view.ComposeText(CString(u"\u0627\u0644\u0644\u0647"));
    // Stops the test before the indexing below unless the alef forms its own word apart from the
    // ligature.
    ASSERT_EQ(view.m_words.GetSize(), 2);
    const Letters& alef = *view.m_words[0]->m_letters[0];
    const Word& ligature = *view.m_words[1];
    // Confirms the ligature's final piece was chosen, so the loop measures the ligature and not
    // three plain letters.
    ASSERT_EQ(ligature.m_letters[2]->m_glyph, 1817);
    // Each piece's right edge, x plus width, must not pass the alef's left x.
    for (const Letters* piece : ligature.m_letters)
        EXPECT_LE(piece->m_x + piece->m_metrics.width, alef.m_x) << "glyph " << piece->m_glyph;
}
