#include "engine/EngineView.h"

#include "engine/WordListCopy.h"

#include <memory>
#include <utility>

namespace {

void DestroyRecords(CArray<UndoRedo*, UndoRedo*>& records)
{
    for (UndoRedo* record : records)
        delete record;
    records.RemoveAll();
}

} // namespace

void CEngineView::PushUndoSnapshot()
{
    m_nudgeRunOpen = false;
    MarkDocumentModified();
    // The redo records leave the stack now but are destroyed only once the
    // new record is on the undo stack: if the copy runs out of memory
    // (std::bad_alloc), both stacks go back to what they were.
    CArray<UndoRedo*, UndoRedo*> droppedRedo = std::move(m_redoStack);
    m_redoStack.RemoveAll();
    try {
        auto record = std::make_unique<UndoRedo>();
        AppendWordCopies(m_words, record->m_words);
        m_undoStack.Add(record.get());
        record.release();
    } catch (...) {
        m_redoStack = std::move(droppedRedo);
        throw;
    }
    DestroyRecords(droppedRedo);
    m_saved = false;
}

void CEngineView::RefreshUndoTop()
{
    auto record = std::make_unique<UndoRedo>();
    AppendWordCopies(m_words, record->m_words);
    const int top = m_undoStack.GetUpperBound();
    delete m_undoStack[top];
    m_undoStack[top] = record.release();
    MarkDocumentModified();
    m_saved = false;
}

bool CEngineView::CanUndo() const
{
    return m_undoStack.GetSize() > (m_hasBaseSnapshot ? 1 : 0);
}

bool CEngineView::CanRedo() const
{
    return !m_redoStack.IsEmpty();
}

// Undo and redo build the new word list before they change anything, so a
// copy that runs out of memory leaves the view and both stacks as they were.
void CEngineView::OnUndo()
{
    if (!CanUndo())
        return;
    const int top = m_undoStack.GetUpperBound();
    UndoRedo restored; // owns the copies until they become the view's words
    if (top > 0)
        AppendWordCopies(m_undoStack[top - 1]->m_words, restored.m_words);
    m_redoStack.Add(m_undoStack[top]);
    m_undoStack.RemoveAt(top);
    m_nudgeRunOpen = false;
    ShowRestoredWords(restored);
}

void CEngineView::OnRedo()
{
    if (!CanRedo())
        return;
    const int top = m_redoStack.GetUpperBound();
    UndoRedo restored;
    AppendWordCopies(m_redoStack[top]->m_words, restored.m_words);
    m_undoStack.Add(m_redoStack[top]);
    m_redoStack.RemoveAt(top);
    m_nudgeRunOpen = false;
    ShowRestoredWords(restored);
}

void CEngineView::ShowRestoredWords(UndoRedo& restored)
{
    DestroyWords(m_words);
    m_words = std::move(restored.m_words);
    restored.m_words.RemoveAll();
    // The words changed: there is something to save again.
    MarkDocumentModified();
    m_saved = false;
    InvalidateView();
}
