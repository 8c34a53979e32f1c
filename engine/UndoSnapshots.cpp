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

// Gives `to` the selection flags of `from`, letter by letter, when the two
// words have as many letters.
void TakeSelectionFlags(const Word& from, Word& to)
{
    if (from.m_letters.GetSize() != to.m_letters.GetSize())
        return;
    for (int i = 0; i < from.m_letters.GetSize(); ++i) {
        to.m_letters[i]->m_selected = from.m_letters[i]->m_selected;
        to.m_letters[i]->m_markSelected = from.m_letters[i]->m_markSelected;
    }
}

// Where a word rebuilt from a record takes its selection flags.
enum class Selection { FromRecord, FromView };

// The word list an undo or redo step gives the view, built before anything
// changes. Where the view's word at an index is the same (SameWord) as the
// record's, the view keeps its own word; every other word is a fresh copy of
// the record's, for the view to change freely, made on the default allocator
// (LetterStorage). Until MoveInto, the fresh copies belong to this object and
// the view's words stay the view's.
class RestoredWords {
public:
    explicit RestoredWords(const CArray<Word*, Word*>& viewWords) : m_viewWords(viewWords) {}
    RestoredWords(const RestoredWords&) = delete;
    RestoredWords& operator=(const RestoredWords&) = delete;
    ~RestoredWords()
    {
        for (int i = 0; i < m_words.GetSize(); ++i)
            if (!IsViewWord(i))
                delete m_words[i];
    }

    // With Selection::FromView, a view word that differs from the record's
    // in its selection flags alone is kept, and a fresh copy takes the flags
    // of the view word it replaces when their letters pair up one to one.
    void Build(const UndoRedo& record, Selection selection = Selection::FromRecord)
    {
        const int count = record.m_words.GetSize();
        m_words.Reserve(count);
        for (int i = 0; i < count; ++i) {
            const Word& source = *record.m_words[i];
            const Word* own = i < m_viewWords.GetSize() ? m_viewWords[i] : nullptr;
            const bool fromView = selection == Selection::FromView;
            if (own && (fromView ? SameWordApartFromSelection(*own, source) : SameWord(*own, source))) {
                m_words.Add(m_viewWords[i]);
                continue;
            }
            std::unique_ptr<Word> copy(CopyWord(source, LetterStorage::DefaultHeap));
            if (own && fromView)
                TakeSelectionFlags(*own, *copy);
            m_words.Add(copy.get());
            copy.release();
        }
    }

    // Whether the built list differs from the view's words.
    bool ChangesViewWords() const
    {
        if (m_words.GetSize() != m_viewWords.GetSize())
            return true;
        for (int i = 0; i < m_words.GetSize(); ++i)
            if (!IsViewWord(i))
                return true;
        return false;
    }

    // Makes the built list the view's words and destroys the view words it
    // did not keep. viewWords must be the array given to the constructor.
    void MoveInto(CArray<Word*, Word*>& viewWords) noexcept
    {
        for (int i = 0; i < viewWords.GetSize(); ++i)
            if (i >= m_words.GetSize() || m_words[i] != viewWords[i])
                delete viewWords[i];
        viewWords = std::move(m_words);
        m_words.RemoveAll();
    }

private:
    bool IsViewWord(int i) const { return i < m_viewWords.GetSize() && m_words[i] == m_viewWords[i]; }

    const CArray<Word*, Word*>& m_viewWords;
    CArray<Word*, Word*> m_words;
};

} // namespace

void CEngineView::PushUndoSnapshot()
{
    // The record is built before anything changes: a copy that runs out of
    // memory (std::bad_alloc) leaves both stacks and the saved state as they
    // were. The undo top holds the words as they were before this edit.
    auto record = std::make_unique<UndoRedo>();
    const CArray<Word*, Word*>* previous =
        m_undoStack.IsEmpty() ? nullptr : &m_undoStack[m_undoStack.GetUpperBound()]->m_words;
    // An edit that changed nothing but the selection is no step and leaves
    // nothing to save; the top still holds the words.
    if (!AppendSnapshotWords(m_words, previous, record->m_words))
        return;
    m_undoStack.Add(record.get());
    record.release();
    m_nudgeRunOpen = false;
    DestroyRecords(m_redoStack);
    MarkDocumentModified();
    m_saved = false;
}

void CEngineView::RecordSelection()
{
    if (m_undoStack.IsEmpty())
        return;
    UndoRedo*& top = m_undoStack[m_undoStack.GetUpperBound()];
    const CArray<Word*, Word*>& recorded = top->m_words;
    // Built whole before the top is replaced, as PushUndoSnapshot's record.
    auto record = std::make_unique<UndoRedo>();
    record->m_words.Reserve(recorded.GetSize());
    bool changed = false;
    for (int i = 0; i < recorded.GetSize(); ++i) {
        const Word* own = i < m_words.GetSize() ? m_words[i] : nullptr;
        if (!own || SameWord(*own, *recorded[i])) {
            record->m_words.Add(HoldWord(recorded[i]));
            continue;
        }
        std::unique_ptr<Word> copy(CopyWord(*recorded[i]));
        TakeSelectionFlags(*own, *copy);
        record->m_words.Add(copy.get());
        copy.release();
        changed = true;
    }
    if (!changed)
        return;
    delete top;
    top = record.release();
}

void CEngineView::RefreshUndoTop()
{
    const int top = m_undoStack.GetUpperBound();
    auto record = std::make_unique<UndoRedo>();
    // Shares every word the run did not change with the record it replaces.
    AppendSnapshotWords(m_words, &m_undoStack[top]->m_words, record->m_words);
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
    RestoredWords restored(m_words);
    if (top > 0)
        restored.Build(*m_undoStack[top - 1]);
    m_redoStack.Add(m_undoStack[top]);
    m_undoStack.RemoveAt(top);
    m_nudgeRunOpen = false;
    restored.MoveInto(m_words);
    ShowRestoredWords();
}

void CEngineView::OnRedo()
{
    if (!CanRedo())
        return;
    const int top = m_redoStack.GetUpperBound();
    RestoredWords restored(m_words);
    restored.Build(*m_redoStack[top]);
    m_undoStack.Add(m_redoStack[top]);
    m_redoStack.RemoveAt(top);
    m_nudgeRunOpen = false;
    restored.MoveInto(m_words);
    ShowRestoredWords();
}

bool CEngineView::RestoreUndoTop()
{
    if (m_undoStack.IsEmpty())
        return false;
    RestoredWords restored(m_words);
    restored.Build(*m_undoStack[m_undoStack.GetUpperBound()], Selection::FromView);
    if (!restored.ChangesViewWords())
        return false;
    restored.MoveInto(m_words);
    DeriveStateFromLetters();
    InvalidateView();
    return true;
}

void CEngineView::ShowRestoredWords()
{
    DeriveStateFromLetters();
    // The words changed: there is something to save again.
    MarkDocumentModified();
    m_saved = false;
    InvalidateView();
}
