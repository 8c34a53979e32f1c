#include "engine/EngineView.h"
#include "engine/GlyphChoice.h"
#include "engine/Placement.h"
#include "engine/TextScan.h"
#include "model/LetterLimits.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct ScannedLetter {
    char16_t code;
    int gap;
    int group;
    int position; // in the text
};

// Words run right to left, so a number typed with nothing between its digits
// is turned round: its digits swap places in the list while each slot keeps
// its group and its gap (the gap before a number lands on its rightmost digit).
void ReverseDigitRuns(std::vector<ScannedLetter>& scanned)
{
    for (std::size_t start = 0; start < scanned.size();) {
        std::size_t end = start + 1;
        if (IsDigitCode(scanned[start].code)) {
            while (end < scanned.size() && IsDigitCode(scanned[end].code)
                   && scanned[end].position == scanned[end - 1].position + 1)
                ++end;
        }
        for (std::size_t a = start, b = end - 1; a < b; ++a, --b)
            std::swap(scanned[a].code, scanned[b].code);
        start = end;
    }
}

} // namespace

void CEngineView::SetSpaceUnit()
{
    m_spaceUnit = m_currentSize * 100.0f / 3.0f;
}

bool CEngineView::ComposeText(CString text)
{
    if (!AdmitsLetters(TextLetterCount(text)))
        return false;
    if (ComposeWithinCoordinateLimit(text))
        return true;
    ReportCoordinateLimit();
    return false;
}

bool CEngineView::ComposeWithinCoordinateLimit(const CString& text)
{
    UpdateGlyphScale();
    const int firstNewWord = m_words.GetSize();
    const DocumentPoint start = m_contextPoint;
    SetSpaceUnit();
    AppendWordsFromText(text);
    // Only an initialised view keeps what was composed.
    if (m_initialized != 1)
        DestroyWords(m_words);

    ChooseGlyphs(m_words, firstNewWord, m_currentSize);
    SetSpaceUnit();
    PlaceWords(*this, firstNewWord);
    // Words run left from the insertion point, lines down: a long text may
    // run past the document's limits, and is then refused whole.
    for (int w = firstNewWord; w < m_words.GetSize(); ++w) {
        if (WordWithinLimits(*m_words[w]))
            continue;
        while (m_words.GetSize() > firstNewWord) {
            delete m_words[m_words.GetUpperBound()];
            m_words.RemoveAt(m_words.GetUpperBound());
        }
        m_contextPoint = start;
        return false;
    }

    if (m_initialized == 1)
        PushUndoSnapshot();
    else
        DestroyWords(m_words);
    InvalidateView();
    return true;
}

namespace {

// Whether a digit run may continue from the last scanned letter to the next:
// both digits, with nothing between them in the text.
bool ContinuesDigitRun(const ScannedLetter& last, const ScannedLetter& next)
{
    return IsDigitCode(last.code) && IsDigitCode(next.code) && next.position == last.position + 1;
}

// Appends one word per run of one group number in scanned (group numbers
// only grow along the scan), its letters made together, in one block.
void AppendScannedWords(const std::vector<ScannedLetter>& scanned, CArray<Word*, Word*>& words)
{
    for (std::size_t start = 0; start < scanned.size();) {
        std::size_t end = start;
        while (end < scanned.size() && scanned[end].group == scanned[start].group)
            ++end;
        std::unique_ptr<Word> newWord(NewWord(static_cast<int>(end - start)));
        Word* word = newWord.get();
        words.Add(word);
        newWord.release();
        for (int i = 0; start < end; ++start, ++i) {
            Letters* letter = word->m_letters[i];
            letter->m_code = scanned[start].code;
            letter->m_gap = scanned[start].gap;
            letter->m_indexInWord = i;
            letter->m_wordIndex = words.GetUpperBound();
        }
    }
}

} // namespace

void CEngineView::AppendWordsFromText(const CString& text)
{
    // The letters scanned since the last word was made: at most one group,
    // or a run of digits, each of its own group, that ReverseDigitRuns may
    // still turn round. Holding no more keeps it small for any text.
    std::vector<ScannedLetter> scanned;
    // A word takes at least one code unit of the text: the array grows once.
    m_words.Reserve(m_words.GetSize() + text.GetLength());
    const auto addLetter = [&](const ScannedLetter& letter) {
        if (!scanned.empty() && scanned.back().group != letter.group && !ContinuesDigitRun(scanned.back(), letter)) {
            ReverseDigitRuns(scanned);
            AppendScannedWords(scanned, m_words);
            scanned.clear();
        }
        scanned.push_back(letter);
    };

    int group = m_words.GetSize();
    bool groupClosed = false;
    int pendingGap = 0;
    const int length = text.GetLength();
    for (int p = 0; p < length; ++p) {
        const char16_t c = text[p];
        const ScanClass kind = ClassifyForScan(c);
        if (kind == ScanClass::Dropped)
            continue;
        if (kind == ScanClass::GroupEnd) {
            if (!groupClosed)
                ++group;
            groupClosed = true;
            continue;
        }
        if (kind == ScanClass::Break) {
            if (!groupClosed && p > 0)
                ++group;
            groupClosed = true;
            pendingGap = static_cast<int>(static_cast<float>(pendingGap) + m_spaceUnit);
        } else if (kind == ScanClass::Separator && !groupClosed) {
            ++group;
        }
        if (MakesLetter(c)) {
            addLetter({c, pendingGap, group, p});
            pendingGap = 0;
            groupClosed = false;
        }
        if (kind == ScanClass::NonJoining && p < length - 1) {
            ++group;
            groupClosed = true;
        }
        if (kind == ScanClass::Separator || c == u'\r') {
            ++group;
            groupClosed = true;
        }
    }
    ReverseDigitRuns(scanned);
    AppendScannedWords(scanned, m_words);
}
