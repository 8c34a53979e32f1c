#pragma once
// The canvas view's document state and the engine operations that run on it,
// with no window. The canvas view derives from this class and fills in the
// few calls out of the engine (the hooks at the bottom); tests do the same.
#include "model/UndoRedo.h"
#include "model/Word.h"
#include "platform/core/CString.h"

// A point in document units.
struct DocumentPoint {
    float x = 0;
    float y = 0;
};

class CEngineView {
public:
    CEngineView() = default;
    CEngineView(const CEngineView&) = delete;
    CEngineView& operator=(const CEngineView&) = delete;
    virtual ~CEngineView();

    // Composes typed text into new words appended to m_words, starting at
    // m_contextPoint (x: pen start at the right end, y: baseline).
    void ComposeText(CString text);

    CArray<Word*, Word*> m_words;          // owned; creation order
    CArray<UndoRedo*, UndoRedo*> m_undoStack; // owned; top = last
    CArray<UndoRedo*, UndoRedo*> m_redoStack; // owned; top = last
    float m_currentSize = 0.04f;           // letter size for new text
    float m_spaceUnit = 30.0f;             // space step of composition
    int m_initialized = 0;                 // 1 once the view has had its initial update
    DocumentPoint m_contextPoint{500.0f, 200.0f}; // insertion point
    bool m_saved = true;                   // no unsaved changes
    bool m_changeLettersMode = false;      // a right click cycles shapes
    bool m_typeOnRightClick = true;        // a right click opens the text dialog
    bool m_rightClickHandled = false;      // the press changed a shape: the release types nothing

protected:
    // Refreshes m_currentSize from the size box of the main toolbar.
    virtual void UpdateGlyphScale() = 0;
    // Repaints the whole view, background included.
    virtual void InvalidateView() = 0;
    // Marks the document of the active child frame modified.
    virtual void MarkDocumentModified() = 0;

private:
    // Scans text into letters and appends one new word per joined group.
    void AppendWordsFromText(const CString& text);
    void SetSpaceUnit();
};
