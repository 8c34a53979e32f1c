#include "tools/glyphset/KashidaWords.h"

#include "engine/JoiningToggleTables.h"
#include "engine/LetterGroups.h"

#include <algorithm>
#include <set>

namespace {

// The Persian letters, commoner ones first and within a letter group the
// dotted ones first, so the first word found for a form is made of letters a
// reader meets often and shows its dots.
constexpr char16_t kLetters[] = u"\u0627\u0628\u062A\u062F\u0631\u06AF\u06A9\u0644\u0645\u0646\u0647\u0648"
                                u"\u06CC\u0634\u0633\u0641\u0642\u062C\u0686\u062D\u062E\u0632\u0698\u0636"
                                u"\u0635\u0638\u0637\u063A\u0639\u067E\u062B\u0630";
// Letters that may close a word after the follower.
constexpr char16_t kEndings[] = u"\u0627\u0631\u0647\u06CC\u0628";

constexpr float kSearchSize = 0.04f;
constexpr DocumentPoint kSearchPoint{500.0f, 200.0f};
// Variant cycles tried on a letter before its join is made.
constexpr int kMaxPlainSteps = 8;

const std::u16string& PersianLetters()
{
    static const std::u16string letters(kLetters);
    return letters;
}

struct Candidate {
    std::u16string text;
    int index;
};

// The candidate texts in the order they are tried, each with the index of
// its letter: initial letters first, in the shortest words.
std::vector<Candidate> Candidates(bool withEndings)
{
    std::vector<Candidate> texts;
    const std::u16string& letters = PersianLetters();
    const std::u16string none(1, u'\0');
    const std::u16string endings = withEndings ? std::u16string(kEndings) : none;
    for (const char16_t e : endings)
        for (const char16_t s : letters)
            for (const char16_t f : letters) {
                std::u16string text{s, f};
                if (e != 0)
                    text += e;
                texts.push_back({text, 0});
            }
    for (const char16_t e : endings)
        for (const char16_t a : letters)
            for (const char16_t s : letters)
                for (const char16_t f : letters) {
                    std::u16string text{a, s, f};
                    if (e != 0)
                        text += e;
                    texts.push_back({text, 1});
                }
    return texts;
}

const JoinMadeRow* RowOf(int glyph)
{
    for (const JoinMadeRow& row : JoinMadeRows())
        if (glyph >= row.first && glyph <= row.last)
            return &row;
    return nullptr;
}

bool IsKashidaForm(int glyph)
{
    for (const JoinUndoneRow& row : JoinUndoneRows())
        if (glyph >= row.first && glyph <= row.last)
            return true;
    return false;
}

const Letters& LetterOf(const FixedSizeView& view, int wordIndex, int letterIndex)
{
    return *view.m_words[wordIndex]->m_letters[letterIndex];
}

// Whether the case composes as one word and its join is made.
bool Joins(const KashidaWord& word)
{
    FixedSizeView view(kSearchSize);
    const int w = ComposeKashidaText(view, word.text, kSearchPoint);
    if (view.m_words.GetSize() != 1 || !PrepareKashidaJoin(view, w, word))
        return false;
    view.ToggleJoiningWithNext(w, word.letterIndex);
    return LetterOf(view, w, word.letterIndex).m_kashidaJoin;
}

// The first case found for each toggle row, trying the candidates in order,
// each as composed and with the letter before it joined, stepping the letter
// through its variants.
void FindFirstWords(const std::vector<Candidate>& candidates, std::set<const JoinMadeRow*>& found,
                    std::vector<KashidaWord>& words)
{
    const std::size_t rows = JoinMadeRows().size();
    for (const Candidate& c : candidates) {
        for (const bool previousJoined : {false, true}) {
            if (found.size() == rows)
                return;
            if (previousJoined && c.index == 0)
                continue;
            FixedSizeView view(kSearchSize);
            const int w = ComposeKashidaText(view, c.text, kSearchPoint);
            if (view.m_words.GetSize() != 1 || view.m_words[w]->m_letters.GetSize() != static_cast<int>(c.text.size()))
                break;
            if (previousJoined) {
                view.ToggleJoiningWithNext(w, c.index - 1);
                if (!LetterOf(view, w, c.index - 1).m_kashidaJoin)
                    continue;
            }
            const int start = LetterOf(view, w, c.index).m_glyph;
            for (int steps = 0; steps <= kMaxPlainSteps; ++steps) {
                const int glyph = LetterOf(view, w, c.index).m_glyph;
                if (steps > 0 && glyph == start)
                    break;
                const JoinMadeRow* row = RowOf(glyph);
                KashidaWord word{c.text, c.index, previousJoined, steps, glyph};
                if (row && !found.count(row) && Joins(word)) {
                    found.insert(row);
                    words.push_back(word);
                }
                view.CycleLetterVariant(w, c.index);
            }
        }
    }
}

// The case's kashida form and each further variant the cycling reaches
// while the letter keeps a kashida form.
void AddVariants(const KashidaWord& first, std::vector<KashidaWord>& cases)
{
    FixedSizeView view(kSearchSize);
    const int w = ComposeKashidaText(view, first.text, kSearchPoint);
    PrepareKashidaJoin(view, w, first);
    view.ToggleJoiningWithNext(w, first.letterIndex);
    const Letters& letter = LetterOf(view, w, first.letterIndex);
    std::set<int> seen;
    for (int steps = 0; IsKashidaForm(letter.m_glyph) && seen.insert(letter.m_glyph).second; ++steps) {
        KashidaWord word = first;
        word.variantSteps = steps;
        word.kashidaGlyph = letter.m_glyph;
        cases.push_back(word);
        view.CycleLetterVariant(w, first.letterIndex);
    }
}

std::vector<KashidaWord> FindKashidaWords()
{
    std::set<const JoinMadeRow*> found;
    std::vector<KashidaWord> firsts;
    FindFirstWords(Candidates(false), found, firsts);
    FindFirstWords(Candidates(true), found, firsts);
    std::sort(firsts.begin(), firsts.end(),
              [](const KashidaWord& a, const KashidaWord& b) { return RowOf(a.plainGlyph) < RowOf(b.plainGlyph); });
    std::vector<KashidaWord> cases;
    for (const KashidaWord& first : firsts)
        AddVariants(first, cases);
    return cases;
}

} // namespace

const std::vector<KashidaWord>& KashidaWords()
{
    static const std::vector<KashidaWord> words = FindKashidaWords();
    return words;
}

std::vector<std::u16string> SiblingTexts(const KashidaWord& word)
{
    std::vector<std::u16string> texts;
    const char16_t own = word.text[static_cast<std::size_t>(word.letterIndex)];
    for (const char16_t code : PersianLetters()) {
        if (code == own || LetterGroupOf(code) != LetterGroupOf(own))
            continue;
        std::u16string text = word.text;
        text[static_cast<std::size_t>(word.letterIndex)] = code;
        texts.push_back(text);
    }
    return texts;
}

int ComposeKashidaText(FixedSizeView& view, const std::u16string& text, DocumentPoint at)
{
    const int first = view.m_words.GetSize();
    view.m_contextPoint = at;
    view.ComposeText(CString(text));
    return first;
}

bool PrepareKashidaJoin(FixedSizeView& view, int wordIndex, const KashidaWord& word)
{
    if (word.previousJoined)
        view.ToggleJoiningWithNext(wordIndex, word.letterIndex - 1);
    for (int k = 0; k < word.plainSteps; ++k)
        view.CycleLetterVariant(wordIndex, word.letterIndex);
    return LetterOf(view, wordIndex, word.letterIndex).m_glyph == word.plainGlyph;
}

bool MakeKashidaJoin(FixedSizeView& view, int wordIndex, const KashidaWord& word)
{
    view.ToggleJoiningWithNext(wordIndex, word.letterIndex);
    for (int k = 0; k < word.variantSteps; ++k)
        view.CycleLetterVariant(wordIndex, word.letterIndex);
    return LetterOf(view, wordIndex, word.letterIndex).m_glyph == word.kashidaGlyph;
}
