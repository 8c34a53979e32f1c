// The right-button press in Change-Letters mode: the letter or the mark under
// the click steps to its next shape.
#include "engine/LetterSearch.h"
#include "engine/MarkVariants.h"

#include <optional>

void CEngineView::RightPress(CPoint documentPoint, bool ctrlDown, bool zoomToolOn)
{
    m_guideMode = false;
    m_pickedGuide = -1;
    if (zoomToolOn || !m_changeLettersMode)
        return;

    const DocumentPoint p = ToDocumentPoint(documentPoint);
    const LetterRef letter = NearestHit(m_words, p, [](const Letters& l) -> std::optional<GlyphBox> {
        if (!IsSelectable(l))
            return std::nullopt;
        return LetterBox(l);
    });
    if (letter.Found()) {
        const int index = m_words[letter.word]->m_letters[letter.letter]->m_indexInWord;
        m_typeOnRightClick = false;
        if (ctrlDown)
            ToggleJoiningWithNext(letter.word, index);
        else
            CycleLetterVariant(letter.word, index);
        m_rightClickHandled = true;
        return;
    }
    if (ctrlDown)
        return;

    // A deleted mark stays a candidate; deleting a mark parks it off the page.
    const LetterRef mark = NearestHit(m_words, p, [](const Letters& l) -> std::optional<GlyphBox> {
        if (l.m_locked || l.m_deleted || l.m_markHidden || l.m_markGlyph < 0)
            return std::nullopt;
        return MarkBox(l);
    });
    if (!mark.Found())
        return;
    m_typeOnRightClick = false;
    m_rightClickHandled = true;
    Letters& marked = *m_words[mark.word]->m_letters[mark.letter];
    marked.m_markGlyph = NextMarkGlyph(marked.m_markGlyph);
    PushUndoSnapshot();
    InvalidateView();
}
