#pragma once
// A document's view: the window inside a document frame that draws the
// document. Commands reach the view first, then its document.
#include "platform/ui/CCmdTarget.h"

#include <QAbstractScrollArea>

class CDC;
class CDocument;
class CFrameWnd;

class CView : public QAbstractScrollArea, public CCmdTarget {
public:
    CView();

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const { return m_pFrame; }

    // Runs once, after the document was made new or opened and before the
    // first paint.
    virtual void OnInitialUpdate() {}

    // Routes to the view's own map, then to its document's.
    bool OnCmdMsg(unsigned id, CmdMsg msg, CCmdUI* pCmdUI) override;

    // Set by the document template when it joins the view to its document
    // and frame; the template keeps all three alive together.
    void AttachToDocument(CDocument* document, CCmdTarget* documentCommands, CFrameWnd* frame);

protected:
    // Draws the document; pDC paints the visible area in client pixels.
    virtual void OnDraw(CDC* pDC) = 0;

    void paintEvent(QPaintEvent* event) override;

private:
    CDocument* m_pDocument = nullptr;
    CCmdTarget* m_pDocumentCommands = nullptr;
    CFrameWnd* m_pFrame = nullptr;
};
