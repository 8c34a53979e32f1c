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
//   GlyphRenderCache   glyph pictures drawn once per device size
#include "engine/EngineView.h"
#include "platform/ui/CZoomView.h"
#include "view/GlyphRenderCache.h"

#include <QCursor>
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

    // --- Drawing (MyViewDraw.cpp) ---
    // The glyph pictures kept between paints, for a look at their memory.
    const GlyphRenderCache& GlyphCache() const { return m_glyphCache; }

protected:
    void OnDraw(CDC* pDC) override;

    void SetContextPoint(float x, float y) override { m_contextPoint = {x, y}; }

    // Until the size box is read the current size stays as it is.
    void UpdateGlyphScale() override {}
    void InvalidateView() override;
    void MarkDocumentModified() override;
    ClientPoint DocumentToClient(DocumentPoint point) const override;

private:
    // Drawing layers (MyViewDraw.cpp), in the order OnDraw runs them.
    void SizePageAtFirstPaints(CMainFrame* frame);
    void DrawGrid(CDC& dc);
    // The rest draw in client pixels.
    void DrawLetters(QPainter& client, const GlyphCatalogue* catalogue);
    void DrawLetterOutlines(QPainter& client, const Letters& letter);
    void DrawMark(QPainter& client, const GlyphCatalogue* catalogue, const Letters& letter);
    void DrawDragFrame(QPainter& client);
    void DrawHandles(QPainter& client);
    void DrawGuides(QPainter& client);
    // A glyph's picture into a box given in document units, from the cache.
    void DrawGlyph(QPainter& client, const GlyphCatalogue* catalogue, int glyph, float x, float y, float width, float height);

    GlyphRenderCache m_glyphCache;

private:
    // --- Exports (ExportCommands.cpp) ---
    void RegisterExportCommands();
    void ExportSelection(ExportFormat format);
    void ExportPage(ExportFormat format);
};
