#pragma once
// The canvas view of one document. It holds the document's words while the
// document is open (the engine state of CEngineView, which also gives the
// document the words to store), shows the page through the zoom view, and
// draws it.
//
// Files, one concern each:
//   MyView.cpp         construction, initial update, zoom changes, the engine's hooks
//   MyViewCursors.cpp  the cursor rule
//   MyViewDraw.cpp     OnDraw: first-paint sizing and the drawing layers
//   MyViewTextEntry.cpp    the right release, the text dialog, the size of new text, the context menu
//   MyViewShapeChanges.cpp the right press in Change-Letters mode
//   MyViewModeCommands.cpp the view modes, Select All and Deselect All
//   GlyphRenderCache   glyph pictures drawn once per device size
//   PlacedGlyphs.h     the glyphs of one paint, placed before any is drawn
//   MyViewMouse.cpp    mouse editing: panning, guides, the drags and their outlines
//   MyViewKeys.cpp     keyboard editing: nudges, Delete, Ctrl+D
//   EditCommands.cpp   the edit commands and their update handlers
//   PaletteCommands.cpp the 80 palette tools
#include "engine/EngineView.h"
#include "platform/ui/CZoomView.h"
#include "view/GlyphRenderCache.h"
#include "view/PlacedGlyphs.h"

#include <QCursor>
#include <QStringList>
#include <optional>
#include "export/ExportFormat.h"
#include "platform/ui/CView.h"

class CCmdUI;
class CMainFrame;
class CMyDoc;
class GlyphCatalogue;
class Letters;

class CMyView : public CZoomView, public CEngineView {
public:
    CMyView();
    // Detaches from the document first, so it never stores freed words.
    ~CMyView() override;

    CMyDoc* GetDocument() const;

    // The page (1400 × 800), the view's defaults and cursors, the engine's
    // initial update (the document's loaded words, the base undo record),
    // then the frame's caption.
    void OnInitialUpdate() override;

    // Save is enabled while the view has unsaved changes.
    void OnUpdateFileSave(CCmdUI* pCmdUI);

    // With a selection, its device rectangle for the new zoom and scroll.
    void OnZoomChanged() override;
    // The cursor of the zoom tool, else of a palette tool, else the arrow.
    bool OnSetCursor() override;

    // Window-only editing state; the mouse editing fills it in.
    QCursor m_hToolCursor;
    QCursor m_hNormalCursor;
    QCursor m_hZoomInCursor;
    QCursor m_hZoomOutCursor;
    float m_guideDragY = 0.0f;
    bool m_guideFirstMove = false;
    CPoint m_panAnchor;
    bool m_panning = false;
    int m_firstPaintCountdown = 3;
    bool m_dragging = false;
    bool m_rubberBanding = false;
    CPoint m_handleStart;
    int m_activeHandle = HandleNone;
    CPoint m_lastMouse;
    CPoint m_markLastMouse;
    // --- Exports (ExportCommands.cpp) ---
    // The selection exports write under a stamped name into the export
    // folder and open it after a successful write; the page exports write
    // where the user says in a save dialog. Failures are shown in a message
    // naming the file.
    void OnExportSelectionPng();
    void OnExportSelectionEmf();
    void OnExportSelectionSvg();
    void OnExportPng();
    void OnExportEmf();
    void OnExportSvg();
    // Unchecked; enabled while m_hasSelection is set.
    void OnUpdateNeedsSelection(CCmdUI* pCmdUI);
    // Enabled, whatever the view holds.
    void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);

    // --- Editing by hand (MyViewMouse.cpp, MyViewKeys.cpp, EditCommands.cpp,
    // PaletteCommands.cpp) ---
    // The left button: Ctrl+drag pans, Alt+click or guide mode adds a guide,
    // a palette tool inserts its item, else a press starts one drag (resize
    // by a handle, selection move, mark move, guide move, band). During a
    // drag only NOT-XOR outlines are drawn; the words change at the release.
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    // The view lost the mouse: the drag holding it ends without a commit at
    // the next mouse move.
    void OnCaptureChanged();
    // A handler failed: as at the page's edge, the drag ends and commits
    // nothing, and the mouse and the outline go; a dragged guide goes back
    // where it was picked; the words become the last undo step's again
    // (RestoreUndoTop), which a failed edit did not reach.
    void OnHandlerFailed() override;
    // Arrows nudge (every press, auto-repeat included), Delete deletes the
    // selection or the picked guide, Ctrl+D deselects; after the zoom view's
    // Ctrl step.
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;

    void OnResizeSelectedWords();
    void OnUpdateResizeSelectedWords(CCmdUI* pCmdUI);
    // Through the main frame's clipboard words; nothing without a main frame.
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    void OnUpdateUndo(CCmdUI* pCmdUI);
    void OnUpdateRedo(CCmdUI* pCmdUI);
    void OnUpdateUnlockLetters(CCmdUI* pCmdUI);
    void OnDeleteLetters();
    void OnUpdateDeleteLetters(CCmdUI* pCmdUI);
    void OnUpdateGuideMode(CCmdUI* pCmdUI);
    // The palette tool bound to the command id; unknown ids do nothing.
    void OnPaletteTool(unsigned id);
    void OnUpdatePaletteTool(CCmdUI* pCmdUI);
    // The engine's clipboard operations beside the handlers of the same name.
    using CEngineView::OnEditCopy;
    using CEngineView::OnEditCut;
    using CEngineView::OnEditPaste;

    // --- Drawing (MyViewDraw.cpp) ---
    // The glyph pictures kept between paints, for a look at their memory.
    const GlyphRenderCache& GlyphCache() const { return m_glyphCache; }

protected:
    void OnDraw(CDC* pDC) override;

    void SetContextPoint(float x, float y) override { m_contextPoint = {x, y}; }

    void InvalidateView() override;
    void InvalidateArea(const CRect& clientArea) override;
    void MarkDocumentModified() override;
    ClientPoint DocumentToClient(DocumentPoint point) const override;
    // The message boxes of strings IDS_LETTER_LIMIT and IDS_COORDINATE_LIMIT.
    void ReportLetterLimit() override;
    void ReportCoordinateLimit() override;

private:
    // A box opened while a mouse button is down takes the button's release,
    // which the view then never sees: the press's gesture stays open, and
    // the next right click re-opens no word and types nothing. While a
    // button is down the refusal waits, after any that wait already (the
    // same message once); ShowWaitingRefusals shows them in order once no
    // button is down, after each mouse or key event the view handles.
    void ReportRefusal(const QString& message);
    void ShowWaitingRefusals();
    // The buttons of the mouse event being handled; outside one, those the
    // application knows to be down, wherever their release went.
    Qt::MouseButtons ButtonsHeld() const;
    std::optional<Qt::MouseButtons> m_eventButtons;
    QStringList m_waitingRefusals;

    // Drawing layers (MyViewDraw.cpp), in the order OnDraw runs them.
    void SizePageAtFirstPaints(CMainFrame* frame);
    // Then the grid (PageGrid.h); the rest draw in client pixels.
    void DrawLetters(QPainter& client, const GlyphCatalogue* catalogue);
    void DrawLetterOutlines(QPainter& client, const Letters& letter);
    // The outline of a shown mark while it is selected.
    void DrawMarkSelection(QPainter& client, const Letters& letter);
    void DrawDragFrame(QPainter& client);
    void DrawHandles(QPainter& client);
    void DrawGuides(QPainter& client);

    GlyphRenderCache m_glyphCache;
    PaintPlacement m_placement;

public:
    // --- Typing, shape changes and view modes ---
    // (MyViewTextEntry.cpp, MyViewShapeChanges.cpp, MyViewModeCommands.cpp)
    // The right release: cancels a palette tool, or re-opens the word under
    // the click in Edit-Word mode, or types at the click, through the text
    // dialog placed at the release.
    void OnRButtonUp(unsigned flags, CPoint point) override;
    // The zoom view's press (the insertion point) first, then the shape
    // change under the click in Change-Letters mode; MK_CONTROL toggles the
    // joining instead.
    void OnRButtonDown(unsigned flags, CPoint point) override;
    // The mode commands are enabled while the view holds words and checked
    // while their mode is on; Select All and Deselect All are enabled alike
    // and never checked.
    void OnUpdateEditWord(CCmdUI* pCmdUI);
    void OnUpdateChangeLetters(CCmdUI* pCmdUI);
    void OnUpdateShowChangeables(CCmdUI* pCmdUI);
    void OnUpdateNeedsWords(CCmdUI* pCmdUI);
    // The size combo box is always enabled.
    void OnUpdateSizeCombo(CCmdUI* pCmdUI);

protected:
    // Menu 119 at the point, its commands sent to this view.
    void OnContextMenu(CPoint screenPoint) override;
    // m_currentSize from the selected entry of the size combo box; kept when
    // no toolbar carries one.
    void UpdateGlyphScale() override;
    void SelectSizeCombo(int index) override;

private:
    void RegisterTextEntryCommands();
    void RegisterModeCommands();
    void UpdateWhileWords(CCmdUI* pCmdUI, bool checked);

private:
    // --- Editing by hand ---
    void RegisterEditCommands();
    // What an update handler shows for an engine command state.
    static void ShowCommandState(CCmdUI* pCmdUI, CommandState state);
    void RegisterPaletteCommands();
    // The press cases after the click is in document units.
    void PressWithHandles(CPoint point);
    void PressOnPage(unsigned flags, CPoint point);
    // With wholeWords, every letter of each word with a selected letter
    // joins the selection and its bounds first.
    void StartSelectionMove(CPoint point, bool wholeWords);
    void StartBand(CPoint point);
    void CommitResizeAtRelease();
    void ScrollToPosition(CPoint position);
    // The mouse stays with the view from a drag's press until its commit,
    // the edge cancel or the loss of the input to another window.
    void CaptureMouse() { m_captured = true; }
    void ReleaseMouseCapture();
    // The page painted now without the selection's frame and outlines, so
    // that the outline of a move or resize, drawn next, is the only one.
    void PaintPageUnderSelectionOutline();
    CRect SelectionDeviceRect() const;
    bool ClickInsideSelection(CPoint point) const;
    // The one outline of each drag kind, in client pixels; drawing one twice
    // removes it. The page must be painted (UpdateWindow) before the first.
    void DrawSelectionOutline(QColor pen);
    void DrawMarkOutline();
    void DrawGuideOutline();
    void DrawBandOutline();
    // Paints the page if it waits for a paint; then whether the running
    // drag's outline is still on it (no paint took it off since it was drawn).
    bool OutlineOnPage();
    // The modifier keys of the input event being handled.
    bool KeyHeld(Qt::KeyboardModifier key) const { return m_heldKeys.testFlag(key); }

    // A command run on the view (from a menu, a button or its shortcut)
    // ends a run of arrow presses, as any other key does.
    bool OnCmdMsg(unsigned id, CmdMsg msg, CCmdUI* pCmdUI) override;
    bool OnViewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    Qt::KeyboardModifiers m_heldKeys;
    bool m_captured = false;
    int m_outlinePage = -1; // PageGeneration() when the drag's outline was drawn
    // The last key or mouse button event was an arrow press: the next arrow
    // continues its run of nudges (one undo step).
    bool m_arrowRunOpen = false;

    // --- Exports (ExportCommands.cpp) ---
    void RegisterExportCommands();
    void ExportSelection(ExportFormat format);
    void ExportPage(ExportFormat format);
};
