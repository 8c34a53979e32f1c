#pragma once
// The canvas view of one document. It holds the document's words while the
// document is open (the engine state of CEngineView, which also gives the
// document the words to store), and draws the page.
#include "engine/EngineView.h"
#include "export/ExportFormat.h"
#include "platform/ui/CView.h"

class CCmdUI;
class CMyDoc;

class CMyView : public CView, public CEngineView {
public:
    CMyView();
    // Detaches from the document first, so it never stores freed words.
    ~CMyView() override;

    CMyDoc* GetDocument() const;

    // The engine's initial update (defaults, the document's loaded words,
    // the base undo record), then the frame's caption.
    void OnInitialUpdate() override;

    // Save is enabled while the view has unsaved changes.
    void OnUpdateFileSave(CCmdUI* pCmdUI);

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

protected:
    void OnDraw(CDC* pDC) override;

    // Until the size box exists the current size stays as it is.
    void UpdateGlyphScale() override {}
    void InvalidateView() override;
    void MarkDocumentModified() override;

private:
    // --- Exports (ExportCommands.cpp) ---
    void RegisterExportCommands();
    void ExportSelection(ExportFormat format);
    void ExportPage(ExportFormat format);
};
