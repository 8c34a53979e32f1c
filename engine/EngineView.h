#pragma once
// The canvas view's document state and the engine operations that run on it,
// with no window. The canvas view derives from this class and fills in the
// few calls out of the engine (the hooks at the bottom); tests do the same.
#include "model/DocumentLimits.h"
#include "model/DocumentView.h"
#include "model/UndoRedo.h"
#include "model/Word.h"
#include "platform/core/CPoint.h"
#include "platform/core/CString.h"

#include <cstdint>

class CMyDoc;
class TextEntryPrompt;
class BoundsUnion;
class WordRestorePoint;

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

// A letter found by a search: the position of its word in m_words and its
// position in that word's m_letters; -1 when nothing was found.
struct LetterRef {
    int word = -1;
    int letter = -1;
    bool Found() const { return word >= 0; }
};

// A letter by its own numbering: its m_wordIndex and m_indexInWord.
struct LetterIds {
    int wordIndex = -1;
    int indexInWord = -1;
};

// Which resize handle is grabbed.
enum ResizeHandle : int { HandleNone = -1, HandleTop = 1, HandleBottom = 2 };

// The arrow a nudge moves the selection by.
enum NudgeDirection : int { NudgeLeft, NudgeUp, NudgeRight, NudgeDown };

// What a command's update handler shows: enabled, and checked (pressed).
struct CommandState {
    bool enabled = false;
    bool checked = false;
    friend bool operator==(const CommandState&, const CommandState&) = default;
};

// The resize outline at the release, converted to document units (float,
// untruncated) by the view's coordinate rule.
struct ResizeOutline {
    float left = 0;
    float right = 0;
    float bottom = 0;
};

class CEngineView : public DocumentView {
public:
    CEngineView() = default;
    CEngineView(const CEngineView&) = delete;
    CEngineView& operator=(const CEngineView&) = delete;
    virtual ~CEngineView();

    // Composes typed text into new words appended to m_words, starting at
    // m_contextPoint (x: pen start at the right end, y: baseline). Refuses
    // (reports, changes nothing and answers false) text that would take the
    // document past m_letterLimit or a letter past the coordinate limit.
    bool ComposeText(CString text);

    // Marks the document modified, drops the redo records and pushes a record
    // of all words: the words this edit did not change are shared with the
    // record below, the others copied. Every edit ends with exactly one call,
    // after it has changed the words in place. When the words differ from
    // the undo top in nothing but the selection flags, the call does
    // nothing: an edit that changed nothing is no undo step and leaves the
    // document as saved.
    void PushUndoSnapshot();
    // Step back to the record below the undo top, or forward to the redo top.
    // Both make the view's words equal to the record's (the view's own words
    // where they already are, fresh copies elsewhere), derive the selection,
    // the handles and Unlock from them (DeriveStateFromLetters), mark the
    // document modified and clear m_saved. Undo never removes the base
    // record of the initial update.
    void OnUndo();
    void OnRedo();
    // After a handler failed part of the way through an edit: makes the
    // words equal to the undo top again (the last recorded state, which the
    // edit did not reach), each word keeping the selection flags it has now
    // where its letters pair up with the record's, derives the view's state
    // from them and repaints. Marks nothing modified. Returns whether a word
    // changed; with none, or no record yet, it does nothing.
    bool RestoreUndoTop();
    // Must run after a change of the selection alone (no edit): the undo top
    // takes the selection flags of the view's words, letter by letter where
    // the letters pair up, so that undoing the next edit selects what was
    // selected when that edit was made. No undo step, nothing marked
    // modified, the redo records kept; the words' content stays as recorded.
    void RecordSelection();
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
    // snapshot and repaints as its rules say. A re-lay that takes a letter or
    // mark of the word past the document's limits is undone and reported.
    void ToggleJoiningWithNext(int wordIndex, int letterIndex);
    void CycleLetterVariant(int wordIndex, int letterIndex);

    // ---- Editing operations on the words --------------------------------
    // The view turns mouse, key and command input into these calls, with
    // points already in document units. Each edit that changes the words
    // ends with one PushUndoSnapshot and one InvalidateView; one that changes
    // nothing takes no snapshot. Positions of selection outlines, capture and
    // cursors stay with the view.

    // Arrow keys (Nudge.cpp): moves the selected, unlocked, undeleted letters
    // with their marks, and the selected marks of the others, by 5 units (1
    // with fine). A run of nudges is one undo step: pass continuesRun while
    // the previous key was an arrow key; any other snapshot, undo or redo
    // ends the run anyway. A nudge that would take one coordinate past
    // MaxDocumentCoordinate moves nothing and is reported. Returns whether
    // anything moved.
    bool Nudge(NudgeDirection direction, bool fine, bool continuesRun);

    // Delete Letters (DeleteLetters.cpp): the selected letters, or else the
    // selected marks, are flagged deleted and parked at 100000. Returns
    // whether it acted.
    bool OnDeleteLetters();
    // The Delete key: OnDeleteLetters, or else the picked guide goes to
    // y -5000 (off the page; no undo step).
    void DeleteSelectionOrGuide();

    // Cut, Copy, Paste (WordClipboard.cpp) through the frame's clipboard
    // words, which the caller owns and passes in. Cut and Copy empty it
    // first whenever a selection exists.
    void OnEditCut(CArray<Word*, Word*>& clipboard);
    void OnEditCopy(CArray<Word*, Word*>& clipboard);
    // Appends a copy of every clipboard word 20 units right and down, as new
    // selected words with their letters numbered 0..n-1; refused (reported,
    // nothing changes) when a copy would land past MaxDocumentCoordinate.
    void OnEditPaste(const CArray<Word*, Word*>& clipboard);

    // Lock Letters, UnLock Letters (LockLetters.cpp). Lock clears the
    // selection flags of the letters it locks; UnLock leaves deleted letters
    // as they are.
    void OnLockLetters();
    void OnUnlockLetters();

    // Ends of the drags (DragCommits.cpp), each a no-op unless its drag flag
    // is still set. The move adds release - m_pressPoint to the selected
    // letters and their marks, the mark commit to the selected marks; a
    // release where the press was moves nothing and takes no snapshot. A
    // move while the handles show recomputes the selection bounds (and the
    // client rectangle) before its snapshot. A move that would take one
    // coordinate past MaxDocumentCoordinate moves nothing, is reported and
    // repaints. Return whether anything moved.
    bool CommitSelectionMove(CPoint release);
    bool CommitMarkDrag(CPoint release);
    // The clean-up of a drag the pointer took to the page's edge: clears the
    // move, mark and resize drag flags so that the release commits nothing.
    // Returns whether a drag was cancelled (the view then repaints).
    bool CancelDrags();

    // Guide lines (Guides.cpp), all in document units, no undo steps.
    // Adds a guide at click.y clamped to 0..pageHeight; m_lastClick := click.
    void AddGuide(CPoint click, int pageHeight);
    // Picks the first guide within 2 units of click.y and lifts it off the
    // page (y -10) for dragging. Returns whether one was picked.
    bool PickGuide(CPoint click);
    // Drops the dragged guide at release.y clamped to 0..pageHeight.
    void DropGuide(CPoint release, int pageHeight);
    // Puts the dragged guide back where it was picked, ending the drag, and
    // repaints. Returns whether a guide was being dragged.
    bool CancelGuideDrag();
    void OnGuideMode();

    // Show resize handles (ResizeCommit.cpp): shows them and takes the
    // reference size from the document's last unlocked, undeleted letter,
    // and computes the selection bounds with their client rectangle. Returns
    // false, changing nothing, without a selection. The caller repaints the
    // rectangle.
    bool ShowResizeHandles();
    // The resize commit at the release of a handle: scales the selected,
    // unlocked, undeleted letters about the old right edge (m_selLeft ..
    // m_selRight, m_selBottom: the bounds at the grab) to the outline. It
    // refuses, changing nothing but m_resizing, a size below 0.01, a zero
    // divisor, a result that is not finite or past the document's limits
    // (reported), or no letter to scale; the view then repaints. On success
    // the selection bounds are those of the scaled letters, computed before
    // the undo snapshot.
    bool CommitResize(const ResizeOutline& outline, ResizeHandle handle);

    // Palette tools (PaletteTools.cpp), tool = 0..79 in button order.
    void TogglePaletteTool(int tool);
    // The tool that is on, or -1.
    int ActivePaletteTool() const;
    // A word of one palette item of the glyph, centred on click, at
    // m_currentSize, unless the item would stand past the coordinate limit
    // (reported). The tool stays on.
    void InsertPaletteItem(int glyph, CPoint click);

    // Update-handler states (CommandStates.cpp).
    CommandState UpdateResizeSelectedWords() const;
    CommandState UpdateNeedsSelection() const; // Cut, Copy, Lock, selection exports
    CommandState UpdateEditPaste(const CArray<Word*, Word*>& clipboard) const;
    CommandState UpdateUndo() const;
    CommandState UpdateRedo() const;
    CommandState UpdateUnlockLetters() const;
    CommandState UpdateDeleteLetters() const;
    CommandState UpdateGuideMode() const;
    CommandState UpdateFileSave() const;
    CommandState UpdatePaletteTool(int tool) const;
    // ---- end of the editing operations ----------------------------------
    // ---- Selection, hit tests, text entry and right-button shape changes ----
    // Every point these take is in document units; client pixels reach them
    // only through DocumentToClient. A bound that no letter set is kept apart
    // from a bound of 0, so a letter at x = 0 or y = 0 is enclosed like any.

    // Clears m_selected and m_markSelected on every letter and repaints the
    // area those letters and their marks covered (nothing when none was
    // selected). The view flags and the selection bounds are left alone.
    void DeselectAll();
    // Each resets the selection bounds, accumulates the letters it counts and,
    // when one was counted, derives the client rectangle from them; when none
    // was, the bounds stay 0 and the client rectangle keeps its old value.
    // The selected selectable letters; also selects their undeleted marks:
    void ComputeSelectionBounds();
    // Every letter of each word that has a selected selectable letter, and
    // selects those letters. Does nothing at all while m_hasSelection is clear.
    void ComputeSelectedWordsBounds();
    // m_selDev* from m_sel* by the view's coordinate rule.
    void UpdateSelectionDeviceRect();

    // Select All (32920): adds every word that has a selectable letter to the
    // selection and repaints the view. Deselect All (32838): DeselectAll, and
    // clears m_hasSelection, m_hasMarkSelection and m_showHandles.
    void OnSelectAll();
    void OnDeselectAll();
    // The commands that need words (Select All, Deselect All and the three
    // mode commands) are enabled while this holds.
    bool HasWords() const { return !m_words.IsEmpty(); }

    // m_wordIndex of the selectable letter under m_lastClick whose box centre
    // is horizontally nearest (the earlier letter on a tie), or -1.
    int HitTestWord() const;
    // The letter whose hittable mark is under m_lastClick, nearest centre as
    // above, or {-1, -1}.
    LetterIds HitTestMark() const;
    // Flips the selection of the word numbered wordIndex whose selectable
    // letter is under m_lastClick; repaints when a word was flipped.
    void ToggleHitWord(int wordIndex);
    // Selects the mark of letter `ids` under m_lastClick alone, records its
    // box and sets m_draggingMark; false when no such mark is there. The
    // caller starts the mark drag when it answers true.
    bool SelectHitMark(LetterIds ids);
    // Selects the word numbered wordIndex whose selectable letter is under
    // m_lastClick (added to the selection with Shift, else alone unless it is
    // already selected), takes that letter's size as m_currentSize with the
    // size combo following, and computes the selection bounds. False when no
    // such letter is there. The caller starts the selection move on true.
    bool SelectHitWord(int wordIndex, bool shiftDown);
    // Adds every word with a selectable letter whose box centre lies strictly
    // inside the band to the selection; true when a word was added.
    bool SelectWordsInBand(CPoint press, CPoint release);

    // The right-button release (the caller converts the point and fills in
    // the dialog's screen position): records the click, cancels the palette
    // tools, deselects, then re-opens the word under the click in Edit-Word
    // mode or types at the click, asking `prompt` for the text. Clears
    // m_rightClickHandled. Returns whether a palette tool was cancelled (the
    // caller then refreshes the cursor).
    bool RightRelease(CPoint documentPoint, bool zoomToolOn, TextEntryPrompt& prompt);
    // Edit-Word re-entry at m_lastClick: false when no unlocked, undeleted
    // letter is under it. Otherwise asks for the word's text and, on OK,
    // replaces the word's unlocked letters by the composed answer (an empty
    // answer only deletes them, with one snapshot). An answer that ComposeText
    // refuses leaves the word as it was.
    bool EditWordAt(TextEntryPrompt& prompt);
    // The text a letter code gives back to the text dialog: one character, or
    // empty for codes that have none.
    static CString LetterCodeToText(int code);

    // The right-button press after the zoom view's own handling: clears guide
    // mode and the picked guide, then in Change-Letters mode (and no zoom tool)
    // steps the letter under the point (Ctrl: toggles its joining with the
    // next letter) or else the mark under it, switching typing off and
    // marking the click handled when something was found. A mark's step is
    // an edit like the letter's: one undo step, the document modified.
    void RightPress(CPoint documentPoint, bool ctrlDown, bool zoomToolOn);

    // The mode commands: Edit Word (32807) and Change Letters (32809) turn
    // each other off; Show Changeables (32808) toggles and repaints.
    void OnEditWord();
    void OnChangeLetters();
    void OnShowChangeables();

    // Box of the selected mark in client pixels, from m_mark* (SelectHitMark).
    float m_markDevLeft = 0.0f, m_markDevTop = 0.0f, m_markDevRight = 0.0f, m_markDevBottom = 0.0f;
    // ---- end of selection, hit tests, text entry and shape changes ----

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
    // The most letters the document may hold, deleted ones included: typing,
    // Edit Word, Paste and the palette refuse an edit that would pass it.
    std::int64_t m_letterLimit = MaxDocumentLetters;

    // Editing state of the canvas that the window-free operations read and
    // write. The window-only state (cursors, device rectangles of drags,
    // capture) lives in the canvas view.
    CArray<CPoint, CPoint> m_guides;       // guide lines; only y is used; never removed
    int m_pickedGuide = -1;                // guide picked by the last left click, -1 none
    bool m_draggingGuide = false;          // a guide is being dragged
    int m_draggedGuide = -1;               // index of the dragged guide
    int m_draggedGuideFrom = 0;            // its y when it was picked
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
    // Repaints an area of the client, background included. A view that
    // cannot repaint a part repaints the whole.
    virtual void InvalidateArea(const CRect& clientArea)
    {
        (void)clientArea;
        InvalidateView();
    }
    // Selects entry `index` (0..8) in every size combo box.
    virtual void SelectSizeCombo(int index) { (void)index; }
    // The size combo follows a letter size: selects the entry the size
    // falls in; a NaN size leaves the combo alone.
    void FollowSizeInCombo(float size);
    // Tells the user that an edit was refused, changing nothing: it would
    // have taken the document past m_letterLimit letters. A view with no
    // window tells no one.
    virtual void ReportLetterLimit() {}
    // Tells the user that an edit was refused, changing nothing: it would
    // have taken a letter or mark past the bounds of DocumentLimits.h, which
    // the loader holds a file to. A view with no window tells no one.
    virtual void ReportCoordinateLimit() {}

private:
    // Whether the document can take `added` more letters (LetterLimit.cpp).
    // When it cannot, reports it: the edit must then change nothing.
    bool AdmitsLetters(std::int64_t added);
    // ComposeText after its letter-limit check, reporting nothing: false
    // when it refused the text past the coordinate limit, the words then as
    // they were.
    bool ComposeWithinCoordinateLimit(const CString& text);
    // Scans text into letters and appends one new word per joined group.
    void AppendWordsFromText(const CString& text);
    void SetSpaceUnit();
    // Must run after an undo or redo step has replaced the words: derives
    // the view's state from them, marks the document modified and repaints.
    void ShowRestoredWords();
    // Must run wherever the words were replaced or added to with their own
    // flags (undo, redo, opening, paste), so that the commands enabled are
    // those that would act: m_hasSelection, m_hasMarkSelection,
    // m_hasLockedLetters and the selection bounds become those the letters'
    // flags give, and the handles stay shown only around a selection, with
    // the reference size Show resize handles takes. Changes no letter.
    void DeriveStateFromLetters();
    // The reference size of a resize: the m_size of the document's last
    // unlocked, undeleted letter, 500 when there is none.
    float ResizeReferenceSize() const;
    // Replaces the undo top by a copy of the words, as one more change of
    // the step the top records.
    void RefreshUndoTop();
    // Must run after an edit has changed the selected letters: clears the
    // selection flags and the handles, takes the snapshot and repaints.
    void EndSelectionEdit();
    // Must end an edit that laid one word out again in place: takes the
    // snapshot when every letter of the word is within the document's limits
    // (WordWithinLimits, LetterLimits.h); otherwise gives the word back what
    // `before` holds and reports the refusal. Repaints nothing.
    void EndWordEdit(Word& word, WordRestorePoint& before);

    bool m_nudgeRunOpen = false; // the undo top is the open run of nudges

    // The bounds into m_sel*: 0 when empty, else the union with the client
    // rectangle derived from it.
    void StoreSelectionBounds(const BoundsUnion& bounds);
    // The client corners of a document box by the view's coordinate rule.
    void StoreClientRect(DocumentPoint topLeft, DocumentPoint bottomRight, float& left, float& top, float& right,
                         float& bottom) const;
    // Repaints the client rectangle of a document box, widened by 10 pixels.
    void InvalidateWidened(DocumentPoint topLeft, DocumentPoint bottomRight);
    // The typing road of the right release: asks for text preset with the
    // last typed text and composes the answer at m_contextPoint.
    void TypeAtClick(bool zoomToolOn, TextEntryPrompt& prompt);
    // Deletes the unlocked letters of m_words[word] and composes text at the
    // old word's right end and baseline.
    void ReenterWord(int word, const CString& text);
};
