#include "engine/EngineView.h"

#include "engine/WordListCopy.h"
#include "model/MyDoc.h"

#include <memory>

void CEngineView::OnInitialUpdate(CMyDoc& document)
{
    m_saved = true;
    m_currentSize = 0.04f;
    m_contextPoint = {500.0f, 200.0f};
    m_spaceUnit = 30.0f;
    if (document.m_loadedFromFile) {
        document.m_loadedFromFile = false;
        AppendWordCopies(document.m_loadedWords, m_words);
    }

    // The opened (or empty new) state is the bottom of the undo stack, so
    // that the top always equals the current words and undo can step back
    // to the state before the first edit without emptying the document.
    // It marks nothing modified.
    auto base = std::make_unique<UndoRedo>();
    AppendSnapshotWords(m_words, nullptr, base->m_words);
    m_undoStack.Add(base.get());
    base.release();
    m_hasBaseSnapshot = true;

    document.SetView(this);
    m_initialized = 1;
}
