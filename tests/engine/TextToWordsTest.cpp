// Splitting typed text into words: the scan classes, the group boundaries and
// the gaps carried by the first letter of a group.
#include "FakeView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace {

// One letter as the scan leaves it: its code and the gap it carries. The defaulted == lets whole
// expected word lists be compared at once.
struct ScannedLetter {
    char16_t code;
    int gap;
    friend bool operator==(const ScannedLetter&, const ScannedLetter&) = default;
};
using WordList = std::vector<std::vector<ScannedLetter>>;

// Be joins on both sides, so consecutive Be letters stay in one word.
constexpr char16_t Be = 0x0628;    // joins both ways
// A letter that joins only to its right ends the word after it, as the "alef then two letters" row
// shows.
constexpr char16_t Alef = 0x0627;  // joins only to the right
constexpr char16_t Dal = 0x062F;   // joins only to the right

// The name doubles as the test name, and size is the view's size, which sets the gap per space.
struct Case {
    const char* name;
    std::u16string text;
    float size;
    WordList expected;
};

// Makes gtest print only the case name when a test fails.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The gaps follow whole space units per space. At 0.09 the unit is 3, so two spaces give 6. At
// 0.04 the unit is 1.33, so three spaces give 3, not 4. At 0.01 and 0.02 the unit is under 1, so
// spaces give 0. Lowercase ASCII letters, tatweel, vowel signs and a ZWNJ after a space are
// dropped. Digits, capitals, tabs and punctuation stand as one-letter words, and a number's digits
// are listed rightmost first.
const Case kCases[] = {
    {"empty", u"", 0.04f, {}},
    {"only breaks and dropped", u"  ab\n \u200C", 0.04f, {}},
    {"leading spaces land on the first letter", u"  \u0628\u0628", 0.04f, {{{Be, 2}, {Be, 0}}}},
    {"leading separator stands alone", u"!\u0628\u0628", 0.04f, {{{u'!', 0}}, {{Be, 0}, {Be, 0}}}},
    {"dropped then space", u"ab \u0628\u0628", 0.04f, {{{Be, 1}, {Be, 0}}}},
    {"CR LF between words", u"\u0628\u0628\r\n\u0628\u0628", 0.04f,
     {{{Be, 0}, {Be, 0}}, {{13, 1}}, {{Be, 1}, {Be, 0}}}},
    // A number's words run from its last digit, which stands rightmost.
    {"ASCII digits stand alone, last first", u"12", 0.04f, {{{u'2', 0}}, {{u'1', 0}}}},
    {"extended digits are separators", u"\u06F1\u06F2", 0.04f, {{{0x06F2, 0}}, {{0x06F1, 0}}}},
    {"the gap before a number lands on its rightmost digit", u"\u0628 123", 0.04f,
     {{{Be, 0}}, {{u'3', 1}}, {{u'2', 0}}, {{u'1', 0}}}},
    // A space ends a number even where it adds no gap.
    {"two numbers keep their order", u"12 34", 0.01f, {{{u'2', 0}}, {{u'1', 0}}, {{u'4', 0}}, {{u'3', 0}}}},
    {"ASCII digit stands alone between letters", u"\u06281\u0628", 0.04f, {{{Be, 0}}, {{u'1', 0}}, {{Be, 0}}}},
    {"extended digit stands alone after a letter", u"\u0628\u06F1", 0.04f, {{{Be, 0}}, {{0x06F1, 0}}}},
    {"Arabic-Indic digit is not dropped", u"\u0661\u0662", 0.04f, {{{0x0662, 0}}, {{0x0661, 0}}}},
    {"alef then two letters", u"\u0627\u0628\u0628", 0.04f, {{{Alef, 0}}, {{Be, 0}, {Be, 0}}}},
    {"letters joining nothing", u"\u062F\u062F\u062F", 0.04f, {{{Dal, 0}}, {{Dal, 0}}, {{Dal, 0}}}},
    {"ZWNJ ends the group without a gap", u"\u0628\u200C\u0628\u0628", 0.04f, {{{Be, 0}}, {{Be, 0}, {Be, 0}}}},
    {"ZWNJ after a space or at the start adds nothing", u"\u200C\u0628 \u200C\u0628", 0.04f, {{{Be, 0}}, {{Be, 1}}}},
    {"tatweel and vowel signs are dropped", u"\u062A\u0640\u0640\u064E\u0627\u0628\u0651\u0670\u0652\u0628", 0.04f,
     {{{0x062A, 0}, {Alef, 0}}, {{Be, 0}, {Be, 0}}}},
    {"tab and capital stand alone", u"\u0628\tA\u0628", 0.04f, {{{Be, 0}}, {{u'\t', 0}}, {{u'A', 0}}, {{Be, 0}}}},
    {"gap at 0.01 is nothing", u"\u0628   \u0628", 0.01f, {{{Be, 0}}, {{Be, 0}}}},
    {"gap at 0.02 is nothing", u"\u0628 \u0628", 0.02f, {{{Be, 0}}, {{Be, 0}}}},
    {"gap at 0.04 is one per space", u"\u0628   \u0628", 0.04f, {{{Be, 0}}, {{Be, 3}}}},
    {"gap at 0.09 is three per space", u"\u0628  \u0628", 0.09f, {{{Be, 0}}, {{Be, 6}}}},
    {"trailing space", u"\u0628\u0628 ", 0.04f, {{{Be, 0}, {Be, 0}}}},
    {"trailing separator", u"\u0628.", 0.04f, {{{Be, 0}}, {{u'.', 0}}}},
    {"trailing line break", u"\u0628\r", 0.04f, {{{Be, 0}}, {{13, 1}}}},
    {"trailing non-joining letter", u"\u0628\u062F", 0.04f, {{{Be, 0}, {Dal, 0}}}},
    {"surrogate halves are two letters", u"\U0001F600", 0.04f, {{{0xD83D, 0}}, {{0xDE00, 0}}}},
};

// Flattens the view's words from index `from` onward, and checks that each letter's m_indexInWord
// and m_wordIndex match its real position.
WordList Words(const CEngineView& view, int from)
{
    WordList words;
    for (int w = from; w < view.m_words.GetSize(); ++w) {
        std::vector<ScannedLetter> letters;
        const Word& word = *view.m_words[w];
        for (int i = 0; i < word.m_letters.GetSize(); ++i) {
            const Letters& letter = *word.m_letters[i];
            // These checks make the busy-view run prove that indexes continue from the words
            // already there.
            EXPECT_EQ(letter.m_indexInWord, i);
            EXPECT_EQ(letter.m_wordIndex, w);
            letters.push_back({static_cast<char16_t>(letter.m_code), letter.m_gap});
        }
        words.push_back(letters);
    }
    return words;
}

class TextToWords : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(TextToWords, GroupsAndGaps)
{
    const Case& c = GetParam();
    // A fresh view at the case's size; the scan's gaps depend on that size.
    FakeView fresh(c.size);
    fresh.ComposeText(CString(c.text));
    EXPECT_EQ(Words(fresh, 0), c.expected);
    EXPECT_EQ(fresh.m_currentSize, c.size);
    // spaceUnit is size·100/3, so 0.09 gives 3 and 0.04 gives about 1.33. The test uses the same
    // expression so the floats match exactly.
    EXPECT_EQ(fresh.m_spaceUnit, c.size * 100.0f / 3.0f);

    // On a view that already holds words the new words follow them and their
    // indexes count on from there.
    FakeView busy(c.size);
    // "Be Be, space, Dal" gives two words: the joined pair, then dal alone.
    busy.ComposeText(CString(u"\u0628\u0628 \u062F"));
    const int before = busy.m_words.GetSize();
    ASSERT_EQ(before, 2);
    busy.ComposeText(CString(c.text));
    EXPECT_EQ(Words(busy, before), c.expected);
}

// Turns each case name into a gtest name, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TextToWords, testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(ComposeText, ViewNotInitialisedKeepsNothing)
{
    // The view is built uninitialised, so ComposeText must add nothing.
    FakeView view(0.04f, /*initialized=*/false);
    view.ComposeText(CString(u"\u0628\u0628 \u0628"));
    EXPECT_TRUE(view.m_words.IsEmpty());
    // The context point stays at the view's starting (500, 200).
    EXPECT_EQ(view.m_contextPoint.x, 500.0f);
    EXPECT_EQ(view.m_contextPoint.y, 200.0f);
}

TEST(ComposeText, RefreshesSizeFirstAndRepaintsOnce)
{
    FakeView view(0.07f);
    view.ComposeText(CString(u"\u0628"));
    // A compose refreshes the size once and repaints once, however many words it adds.
    EXPECT_EQ(view.m_scaleUpdates, 1);
    EXPECT_EQ(view.m_repaints, 1);
    EXPECT_EQ(view.m_currentSize, 0.07f);
}

// Letters beside a character the scan drops or closes on keep their glyphs.
TEST(ComposeText, EveryLetterBesideTatweelZwnjOrDigitIsDrawn)
{
    // These texts place tatweel, ZWNJ, a digit and a vowel sign beside joining letters. The check
    // is that the letters around them still get a glyph.
    for (const char16_t* text : {u"\u062A\u0640\u0640\u0627 \u0628\u0640\u0648\u062F",
                                 u"\u0645\u06CC\u200C\u06A9\u0646\u062F", u"\u06283\u0628\u064F\u0628"}) {
        FakeView view(0.04f);
        view.ComposeText(CString(text));
        for (int w = 0; w < view.m_words.GetSize(); ++w)
            for (int i = 0; i < view.m_words[w]->m_letters.GetSize(); ++i)
                EXPECT_NE(view.m_words[w]->m_letters[i]->m_glyph, GlyphIdNone)
                    << "word " << w << " letter " << i << " of " << std::u16string(text).size() << "-unit text";
    }
}

TEST(ComposeText, NumberReadsLeftToRight)
{
    FakeView view(0.04f);
    view.ComposeText(CString(u"\u0628 \u06F1\u06F4\u06F0\u06F5 \u0628"));
    std::vector<std::pair<float, char16_t>> digits;
    for (int w = 0; w < view.m_words.GetSize(); ++w) {
        const Letters& letter = *view.m_words[w]->m_letters[0];
        // Every word that is not be is one digit, so sorting by x gives the number as it reads on
        // screen.
        if (letter.m_code != 0x0628)
            digits.push_back({letter.m_x, static_cast<char16_t>(letter.m_code)});
    }
    std::sort(digits.begin(), digits.end());
    std::u16string leftToRight;
    for (const auto& d : digits)
        leftToRight += d.second;
    // The words list the digits rightmost first, yet sorted by x they read 1405 from left to
    // right, as typed.
    EXPECT_EQ(leftToRight, u"\u06F1\u06F4\u06F0\u06F5");
    // The number sits between the two letters, after the first.
    EXPECT_LT(view.m_words[view.m_words.GetUpperBound()]->m_letters[0]->m_x, digits.front().first);
    EXPECT_GT(view.m_words[0]->m_letters[0]->m_x, digits.back().first);
}
