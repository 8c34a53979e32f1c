/*
 * Frees the words and every undo and redo record the view owns.
 */
#include "engine/EngineView.h"

CEngineView::~CEngineView()
{
    DestroyWords(m_words);
    for (UndoRedo* record : m_undoStack)
        delete record;
    for (UndoRedo* record : m_redoStack)
        delete record;
}
