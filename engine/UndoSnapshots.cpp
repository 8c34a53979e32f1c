#include "engine/EngineView.h"

#include <memory>

void CEngineView::PushUndoSnapshot()
{
    MarkDocumentModified();
    for (UndoRedo* record : m_redoStack)
        delete record;
    m_redoStack.RemoveAll();

    auto record = std::make_unique<UndoRedo>();
    for (const Word* word : m_words)
        record->m_words.Add(CopyWord(*word));
    m_undoStack.Add(record.get());
    record.release();
    m_saved = false;
}
