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
    m_pickedGuide = -1;
    m_guideMode = false;
    for (bool& flag : m_paletteFlags)
        flag = false;
    m_editWordMode = false;
    m_typeOnRightClick = true;
    m_showChangeables = false;
    m_changeLettersMode = false;
    m_rightClickHandled = false;
    m_dragOutline = false;
    m_movingSelection = false;
    m_showHandles = false;
    m_resizing = false;
    m_resizeRefSize = 0.0f;
    m_markRight = m_markLeft = m_markTop = m_markBottom = 0.0f;
    m_draggingMark = false;
    if (document.m_loadedFromFile) {
        document.m_loadedFromFile = false;
        AppendWordCopies(document.m_loadedWords, m_words);
    }
    // The selection flags, their bounds and UnLock come from the letters:
    // letters stored selected come back selected and the commands on the
    // selection act on them; a stored lock enables UnLock.
    DeriveStateFromLetters();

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
