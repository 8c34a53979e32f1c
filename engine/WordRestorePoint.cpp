/*
 * Keeps a heap copy of a word, taken at construction, and writes it back letter by letter on
 * Restore. EndWordEdit either pushes an undo snapshot for an edit within limits or restores and
 * reports.
 */
#include "engine/WordRestorePoint.h"

#include "engine/EngineView.h"
#include "model/LetterLimits.h"

WordRestorePoint::WordRestorePoint(Word& word) : m_word(word), m_copy(CopyWord(word, LetterStorage::DefaultHeap)) {}

WordRestorePoint::~WordRestorePoint() = default;

void WordRestorePoint::Restore()
{
    auto copied = m_copy->m_letters.begin();
    for (Letters* letter : m_word.m_letters)
        CopyLetter(**copied++, *letter);
}

void CEngineView::EndWordEdit(Word& word, WordRestorePoint& before)
{
    if (WordWithinLimits(word)) {
        PushUndoSnapshot();
        return;
    }
    before.Restore();
    ReportCoordinateLimit();
}
