// The left click's word and mark tests.
#include "engine/LetterSearch.h"

#include <optional>

// Answers the stored word index of the selectable letter under m_lastClick whose centre is nearest
// in x, or -1 when no such box strictly holds the click.
int CEngineView::HitTestWord() const
{
    const LetterRef hit = NearestHit(m_words, ToDocumentPoint(m_lastClick),
                                     [](const Letters& letter) -> std::optional<GlyphBox> {
                                         if (!IsSelectable(letter))
                                             return std::nullopt;
                                         return LetterBox(letter);
                                     });
    if (!hit.Found())
        return -1;
    // Answers the letter's own m_wordIndex, not hit.word, its position in m_words.
    return m_words[hit.word]->m_letters[hit.letter]->m_wordIndex;
}

// Runs the same nearest search over mark boxes, which are measured at the letter's m_size; a miss
// answers a default LetterIds.
LetterIds CEngineView::HitTestMark() const
{
    const LetterRef hit = NearestHit(m_words, ToDocumentPoint(m_lastClick),
                                     [](const Letters& letter) -> std::optional<GlyphBox> {
                                         if (!IsHittableMark(letter))
                                             return std::nullopt;
                                         return MarkBox(letter);
                                     });
    if (!hit.Found())
        return {};
    const Letters& letter = *m_words[hit.word]->m_letters[hit.letter];
    // Names the mark by its letter's word index and its index in that word.
    return {letter.m_wordIndex, letter.m_indexInWord};
}
