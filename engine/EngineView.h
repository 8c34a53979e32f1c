#pragma once
// The canvas view's document state and the engine operations that run on it,
// with no window. The canvas view derives from this class and fills in the
// few calls out of the engine (the hooks at the bottom); tests do the same.
#include "model/DocumentView.h"
#include "model/UndoRedo.h"
#include "model/Word.h"
#include "platform/core/CPoint.h"
#include "platform/core/CString.h"

class CMyDoc;

// A point in document units.
struct DocumentPoint {
    float x = 0;
    float y = 0;
};

// A point in the view's client pixels, before truncation.
struct ClientPoint {
    float x = 0;
    float y = 0;
};

// The palette's tool count: one flag per button of the two palettes.
constexpr int PaletteToolCount = 80;

// Which resize handle is grabbed.
enum ResizeHandle : int { HandleNone = -1, HandleTop = 1, HandleBottom = 2 };

class CEngineView : public DocumentView {
public:
    CEngineView() = default;
    CEngineView(const CEngineView&) = delete;
    CEngineView& operator=(const CEngineView&) = delete;
    virtual ~CEngineView();

    // Composes typed text into new words appended to m_words, starting at
    // m_contextPoint (x: pen start at the right end, y: baseline).
    void ComposeText(CString text);

    // Marks the document modified, drops the redo records and pushes a deep
    // copy of all words. Every edit ends with exactly one call.
    void PushUndoSnapshot();
    // Step back to the record below the undo top, or forward to the redo top.
    // Both replace the whole word list, mark the document modified and clear
    // m_saved. Undo never removes the base record of the initial update.
    void OnUndo();
    void OnRedo();
    // Whether OnUndo / OnRedo would do anything; the Undo and Redo items are
    // enabled by these, not by the stacks' sizes (the base record stays).
    bool CanUndo() const;
    bool CanRedo() const;

    // The view's initial update (InitialUpdate.cpp): sets the view defaults,
    // copies the document's loaded words, records them as the base undo
    // record and attaches this view to the document.
    void OnInitialUpdate(CMyDoc& document);

    // DocumentView: the document stores these words and sets m_saved.
    CArray<Word*, Word*>& GetViewWords() override { return m_words; }
    bool IsSaved() const override { return m_saved; }
    void SetSaved(bool saved) override { m_saved = saved; }

    // The glyph the letter after (wordIndex, letterIndex) takes from their
    // joining; -1 when there is none. Read only.
    int NextLetterJoinGlyph(int wordIndex, int letterIndex) const;
    int NextLetterBaseGlyph(int wordIndex, int letterIndex) const;

    // Shape changes of one letter; each re-lays its word, takes at most one
    // snapshot and repaints as its rules say.
    void ToggleJoiningWithNext(int wordIndex, int letterIndex);
    void CycleLetterVariant(int wordIndex, int letterIndex);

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
    bool m_hasBaseSnapshot = false;        // m_undoStack[0] is the opened or new state; undo keeps it

    // Editing state of the canvas that the window-free operations read and
    // write. The window-only state (cursors, device rectangles of drags,
    // capture) lives in the canvas view.
    CArray<CPoint, CPoint> m_guides;       // guide lines; only y is used; never removed
    int m_pickedGuide = -1;                // guide picked by the last left click, -1 none
    bool m_guideMode = false;              // the next left click adds a guide
    bool m_paletteFlags[PaletteToolCount] = {}; // palette tools; at most one on
    bool m_editWordMode = false;           // a right click re-opens the clicked word
    bool m_hasLockedLetters = false;       // some letter is locked (enables Unlock)
    bool m_showChangeables = false;        // outline the letters that have shape variants
    CPoint m_lastClick;                    // last left or right click, document units
    bool m_dragOutline = false;            // an outline of the selection is on screen
    bool m_movingSelection = false;        // the selection is being dragged
    bool m_hasSelection = false;           // some words are selected
    CPoint m_pressPoint;                   // left press, document units
    bool m_showHandles = false;            // resize handles around the selection
    bool m_resizing = false;               // a resize handle is being dragged
    float m_resizeRefSize = 0.0f;          // reference letter size of a resize
    // Selection bounds (or the document's, for exports), document units.
    float m_selRight = 0.0f, m_selLeft = 0.0f, m_selTop = 0.0f, m_selBottom = 0.0f;
    // The same rectangle in client pixels of the view.
    float m_selDevLeft = 0.0f, m_selDevTop = 0.0f, m_selDevRight = 0.0f, m_selDevBottom = 0.0f;
    // Box of the selected mark, document units.
    float m_markRight = 0.0f, m_markLeft = 0.0f, m_markTop = 0.0f, m_markBottom = 0.0f;
    bool m_draggingMark = false;           // a mark is being dragged
    bool m_hasMarkSelection = false;       // a mark is selected

protected:
    // Refreshes m_currentSize from the size box of the main toolbar.
    virtual void UpdateGlyphScale() = 0;
    // Repaints the whole view, background included.
    virtual void InvalidateView() = 0;
    // Marks the document of the active child frame modified.
    virtual void MarkDocumentModified() = 0;
    // The view's coordinate rule, client pixels of a document point (float,
    // untruncated). A view with no window answers the point itself.
    virtual ClientPoint DocumentToClient(DocumentPoint point) const { return {point.x, point.y}; }

private:
    // Scans text into letters and appends one new word per joined group.
    void AppendWordsFromText(const CString& text);
    void SetSpaceUnit();
    // Makes the words of an undo or redo step the view's words, then marks
    // the document modified and repaints.
    void ShowRestoredWords(UndoRedo& restored);
};
