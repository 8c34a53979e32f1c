/*
 * Picks, for each letter of the words from a given index onward, its position class, glyph, flags
 * and metrics, and totals each word's width on its first letter. Lookups are indexed by code
 * through arrays built at compile time from the rows in GlyphChoiceTables. ChooseWordGlyphs walks
 * a word from its last letter to its first, so when a letter is chosen the letter after it already
 * has its glyph, and the choice can test or even replace that glyph. The choice for a letter comes
 * from one of four choosers: a lone letter, a last letter, a first letter or an inner letter, with
 * a three-letter lam-lam-heh word drawn as fixed ligature pieces instead.
 */
#include "engine/GlyphChoice.h"

#include "engine/GlyphMetricsTable.h"
#include "engine/EngineView.h"
#include "engine/GlyphChoiceTables.h"

#include <array>
#include <cmath>
#include <cstdint>

using namespace GlyphChoiceTables;

namespace {

// Every code the tables name is below this, so lookups index by code.
constexpr int kCodeLimit = 0x0700;

constexpr bool InRange(int code)
{
    return code >= 0 && code < kCodeLimit;
}

// Builds a code-indexed array holding get(row) for each code a row lists and `none` for every
// other code; when two rows list the same code, the later row's value is the one kept.
template <typename Row, std::size_t N, typename Value, typename Get>
constexpr std::array<Value, kCodeLimit> IndexByCode(const Row (&rows)[N], Value none, Get get)
{
    std::array<Value, kCodeLimit> byCode{};
    byCode.fill(none);
    for (const Row& row : rows)
        for (int k = 0; k < row.codes.count; ++k)
            byCode[row.codes.codes[k]] = get(row);
    return byCode;
}

constexpr auto kOneLetterByCode = IndexByCode(kOneLetterGlyphs, static_cast<const OneLetterRow*>(nullptr),
                                              [](const OneLetterRow& row) { return &row; });
constexpr auto kLastLetterByCode = IndexByCode(kLastLetterGlyphs, static_cast<const LastLetterRow*>(nullptr),
                                               [](const LastLetterRow& row) { return &row; });

// [0]: the class of a code as the last letter; [1]: as an inner letter.
constexpr auto kFollowingByCode = [] {
    // Stored as int8_t: FollowNone is -1 and the largest class is 14, so every value fits.
    std::array<std::array<std::int8_t, kCodeLimit>, 2> byCode{};
    byCode[0].fill(FollowNone);
    byCode[1].fill(FollowNone);
    for (const FollowingClassRow& row : kFollowingClasses) {
        for (int k = 0; k < row.whenLast.count; ++k)
            byCode[0][row.whenLast.codes[k]] = static_cast<std::int8_t>(row.cls);
        for (int k = 0; k < row.whenInner.count; ++k)
            byCode[1][row.whenInner.codes[k]] = static_cast<std::int8_t>(row.cls);
    }
    return byCode;
}();

FollowingClass FollowingClassOf(int code, bool inner)
{
    // Codes outside the arrays, and codes no row lists, both give FollowNone, which makes the
    // first- and inner-letter choosers return an empty Choice.
    if (!InRange(code))
        return FollowNone;
    return static_cast<FollowingClass>(kFollowingByCode[inner ? 1 : 0][static_cast<std::size_t>(code)]);
}

bool IsTahOrZah(int code)
{
    return code == 0x0637 || code == 0x0638;
}

bool IsOpeningJeemOrAin(int code)
{
    switch (code) {
    case 0x062C: case 0x062D: case 0x062E: case 0x0686: case 0x0639: case 0x063A:
        return true;
    default:
        return false;
    }
}

constexpr int kMeem = 0x0645;
constexpr int kLam = 0x0644;

// The letter before the one being chosen: its code and whether it is the
// word's first letter (otherwise it is inner).
struct PrevLetter {
    int code;
    bool isFirst;

    bool TahZah() const { return IsTahOrZah(code); }
    bool InnerMeem() const { return !isFirst && code == kMeem; }
    // An inner meem counts here too, so PrevSetA and the kaf and lam kashida test below also hold
    // after an inner meem.
    bool OpeningJeemOrAin() const { return (isFirst && IsOpeningJeemOrAin(code)) || InnerMeem(); }
    bool ToothOrSin() const
    {
        const LetterGroup group = LetterGroupOf(code);
        return group == LetterGroupBe || group == LetterGroupSin;
    }
    bool Holds(PrevLetterCondition condition) const
    {
        switch (condition) {
        case PrevSetA:
            return TahZah() || OpeningJeemOrAin();
        case PrevLam:
            return code == kLam;
        case PrevTahZah:
            return TahZah();
        case PrevTahZahOrInnerMeem:
            return TahZah() || InnerMeem();
        case PrevSinSadOrInnerTooth:
            // Seen, sheen, sad and dad qualify in any place, but a tooth letter only when it is
            // not the word's first letter.
            return (code >= 0x0633 && code <= 0x0636) || (!isFirst && LetterGroupOf(code) == LetterGroupBe);
        case PrevNever:
            break;
        }
        return false;
    }
};

// The choice for one letter; flags not named stay false.
struct Choice {
    int glyph = GlyphIdNone;
    bool changeable = false;
    bool connectorForm = false;
    bool afterKashida = false;
};

Choice FromMarks(int glyph, CellMarks marks)
{
    // Example: marks C gives changeable true and connectorForm true; N gives both false; Plain
    // gives changeable true and connectorForm false; afterKashida always starts false here.
    return {glyph, marks != N, marks == C, false};
}

Choice ChooseOneLetter(int code)
{
    // A code with no row gives the default Choice, so the letter gets GlyphIdNone and is not
    // changeable.
    const OneLetterRow* row = InRange(code) ? kOneLetterByCode[static_cast<std::size_t>(code)] : nullptr;
    if (row == nullptr)
        return {};
    return {row->glyph, row->changeable, false, false};
}

Choice ChooseLastLetter(int code, PrevLetter prev)
{
    const LastLetterRow* row = InRange(code) ? kLastLetterByCode[static_cast<std::size_t>(code)] : nullptr;
    if (row == nullptr)
        return {};
    int glyph = row->glyph;
    // The first other form whose condition holds wins; an entry whose glyph is GlyphIdNone is
    // passed over. Every found last letter is changeable, whichever form is picked.
    for (const OtherForm& other : row->others) {
        if (other.glyph != GlyphIdNone && prev.Holds(other.when)) {
            glyph = other.glyph;
            break;
        }
    }
    return {glyph, true, false, false};
}

// The letter after the one being chosen, as it stands now.
struct NextLetter {
    Letters& letter;
    // True when the next letter is not the word's last letter, which selects the inner rather than
    // the last-letter column of the following-class table.
    bool inner;

    bool IsInnerToothWithGlyph(int glyph) const
    {
        return inner && LetterGroupOf(letter.m_code) == LetterGroupBe && letter.m_glyph == glyph;
    }
    bool IsInnerMeemWithGlyph(int glyph) const
    {
        return inner && letter.m_code == kMeem && letter.m_glyph == glyph;
    }
};

Choice ChooseFirstLetter(int code, const NextLetter& next, float size)
{
    const LetterGroup group = LetterGroupOf(code);
    // The following class of the next letter picks the table row; the next letter is the last
    // letter unless the word has three or more letters.
    const FollowingClass following = FollowingClassOf(next.letter.m_code, next.inner);
    if (group == LetterGroupNone || following == FollowNone)
        return {};
    if (group == LetterGroupSin && next.IsInnerToothWithGlyph(713))
        return FromMarks(1949, C);
    if (group == LetterGroupHe && next.IsInnerMeemWithGlyph(1193)) {
        // The meem takes the form that fits this opening; its flags stay.
        next.letter.m_glyph = 1945;
        next.letter.m_metrics = GetGlyphMetrics(1945, size);
        return FromMarks(1946, N);
    }
    // The general case is a direct lookup by following class and letter group, both already known
    // to be valid here.
    const FirstCell& cell = kFirstLetterGlyphs[following][group];
    return FromMarks(cell.glyph, cell.marks);
}

Choice ChooseInnerLetter(int code, PrevLetter prev, const NextLetter& next)
{
    const LetterGroup group = LetterGroupOf(code);
    const FollowingClass following = FollowingClassOf(next.letter.m_code, next.inner);
    if (group == LetterGroupNone || following == FollowNone)
        return {};
    if (group == LetterGroupSin && next.IsInnerToothWithGlyph(713)) {
        // 1952 follows a kashida in shape but is not flagged as such.
        return FromMarks(prev.TahZah() ? 1952 : 1950, C);
    }
    if (group == LetterGroupHe && next.IsInnerMeemWithGlyph(1156))
        return FromMarks(1881, Plain);
    // A be-group letter after a tooth or sin letter takes 720 before a tooth-class follower,
    // unless that follower already holds 720 or 722; since the pass runs right to left, of two
    // such letters in a row only the right one gets 720 by this rule.
    if (group == LetterGroupBe && prev.ToothOrSin() && following == FollowTooth
        && next.letter.m_glyph != 720 && next.letter.m_glyph != 722)
        return FromMarks(720, C);

    const InnerCell& cell = kInnerLetterGlyphs[following][group];
    bool afterKashida = false;
    // Only these groups look at the previous letter for a kashida form: be, sin, ain and fe after
    // tah or zah; kaf and lam also after an opening jeem- or ain-like letter or an inner meem.
    switch (group) {
    case LetterGroupBe: case LetterGroupSin: case LetterGroupAin: case LetterGroupFe:
        afterKashida = prev.TahZah();
        break;
    case LetterGroupKaf: case LetterGroupLam:
        afterKashida = prev.TahZah() || prev.OpeningJeemOrAin();
        break;
    default:
        break;
    }
    if (!afterKashida || cell.afterKashidaGlyph == GlyphIdNone)
        return FromMarks(cell.glyph, cell.marks);
    Choice choice = FromMarks(cell.afterKashidaGlyph, cell.marks);
    // A cell whose after-kashida glyph is 1952 gives that glyph with afterKashida left false,
    // matching the sin case above.
    choice.afterKashida = cell.afterKashidaGlyph != 1952;
    return choice;
}

// lam, lam, heh (or teh marbuta): drawn as one ligature of three pieces.
bool IsLigatureWord(const Word& word)
{
    if (word.m_letters.GetSize() != 3)
        return false;
    const int last = word.m_letters[2]->m_code;
    return word.m_letters[0]->m_code == kLam && word.m_letters[1]->m_code == kLam
        && (last == 0x0647 || last == 0x0629);
}

int PositionClassOf(int index, int count)
{
    // Example with three letters: index 0 is initial, 1 medial, 2 final; a word of one letter is
    // isolated.
    if (count == 1)
        return PositionIsolated;
    if (index == 0)
        return PositionInitial;
    return index == count - 1 ? PositionFinal : PositionMedial;
}

void ChooseWordGlyphs(Word& word, float size)
{
    const int count = word.m_letters.GetSize();
    const bool ligature = IsLigatureWord(word);
    int runningWidth = 0;
    // Right to left so that each NextLetter sees its letter's chosen glyph, and so the running
    // width can be built from the last letter toward the first.
    for (int i = count - 1; i >= 0; --i) {
        Letters& letter = *word.m_letters[i];
        letter.m_positionClass = PositionClassOf(i, count);

        Choice choice;
        if (count == 1) {
            choice = ChooseOneLetter(letter.m_code);
        } else if (i == count - 1) {
            choice = ChooseLastLetter(letter.m_code, {word.m_letters[i - 1]->m_code, i - 1 == 0});
        } else if (ligature) {
            // The ligature branch is reached only for indexes 0 and 1; the last letter is first
            // given its last-letter choice and then overwritten here when index 1 is reached.
            choice = {i == 0 ? 1815 : 1816, false, false, false};
            if (i == 1) {
                Letters& last = *word.m_letters[2];
                last.m_glyph = 1817;
                last.m_metrics = GetGlyphMetrics(1817, size);
                last.m_changeable = false;
                // The word is as wide as its pieces: the heh's width would
                // let the ligature reach into the word on its right.
                runningWidth = WidthAfterLastLetter(last.m_metrics);
            }
        } else {
            const NextLetter next{*word.m_letters[i + 1], i + 1 < count - 1};
            choice = i == 0 ? ChooseFirstLetter(letter.m_code, next, size)
                            : ChooseInnerLetter(letter.m_code, {word.m_letters[i - 1]->m_code, i - 1 == 0}, next);
        }
        letter.m_glyph = choice.glyph;
        letter.m_changeable = choice.changeable;
        letter.m_connectorForm = choice.connectorForm;
        letter.m_afterKashida = choice.afterKashida;
        letter.m_metrics = GetGlyphMetrics(letter.m_glyph, size);

        // A lone letter gets no width, so its m_wordWidth is left as it was.
        if (count == 1)
            continue;
        if (i == count - 1)
            runningWidth = WidthAfterLastLetter(letter.m_metrics);
        else if (i > 0)
            runningWidth = WidthAfterInnerLetter(runningWidth, letter.m_metrics);
        else
            letter.m_wordWidth = WordWidthAtFirstLetter(runningWidth, letter.m_metrics);
    }
}

} // namespace

int WidthAfterLastLetter(const GlyphMetrics& last)
{
    // Example: exitDx 12.7 gives 12; the int conversion truncates toward zero, so -2.5 gives -2.
    return static_cast<int>(0.0f + last.exitDx);
}

int WidthAfterInnerLetter(int running, const GlyphMetrics& inner)
{
    // Example: exitDx 10.5, entryDx -3.2, running 12 gives (10.5 - 3.2) + 12 = 19.3, stored as 19.
    return static_cast<int>((inner.exitDx - std::fabs(inner.entryDx)) + static_cast<float>(running));
}

float WordWidthAtFirstLetter(int running, const GlyphMetrics& first)
{
    // Same sum as for an inner letter but kept as a float, so the word's final fraction is not
    // truncated.
    return (first.exitDx - std::fabs(first.entryDx)) + static_cast<float>(running);
}

void ChooseGlyphs(CArray<Word*, Word*>& words, int firstWord, float size)
{
    // A firstWord at or past the end chooses nothing; each word is handled on its own, so earlier
    // words are untouched.
    for (int w = firstWord; w < words.GetSize(); ++w)
        ChooseWordGlyphs(*words[w], size);
}
