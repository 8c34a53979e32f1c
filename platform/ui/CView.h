#pragma once
// A document's view: the window inside a document frame that draws the
// document. Commands reach the view first, then its document.
//
// Every event of the view and of its viewport enters through event() and
// viewportEvent(), which run it as a handler of the framework
// (AfxDeliverEvent): what escapes a handler of the view is reported once the
// event is over, and every view gives up its gesture (OnHandlerFailed).
//
// A paint draws the document into the view's page image (PaintedPage), then
// shows the image. The page is drawn again only after Invalidate (all of it),
// InvalidateRect (that area) or a change of size; any other paint (an
// exposure, a NOT-XOR figure) shows the image.
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/PaintedPage.h"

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

    // Called on every view when a handler failed, wherever it ran
    // (AfxRunHandler caught what escaped it), before the failure is
    // reported: the view ends the gesture it is in the middle of, and its
    // document goes back to what it was before the gesture. A view that the
    // failure did not touch changes nothing.
    virtual void OnHandlerFailed() {}

    // Set by the document template when it joins the view to its document
    // and frame; the template keeps all three alive together.
    void AttachToDocument(CDocument* document, CCmdTarget* documentCommands, CFrameWnd* frame);

    // Draws the whole page again at the next paint.
    void Invalidate();
    // Draws the page again inside a client rectangle at the next paint; the
    // rest keeps its pixels, NOT-XOR figures included. Figures inside the
    // rectangle are dropped, as by Invalidate.
    void InvalidateRect(const CRect& area);
    // Draws the page now if it needs drawing, shown or not.
    void UpdateWindow();
    // The client area, (0, 0, width, height).
    CRect GetClientRect() const;

    // NOT-XOR figures in client pixels over the painted page, shown at once;
    // drawing the same figure again removes it (see PaintedPage).
    void DrawNotXorRect(const CRect& rect, QColor pen, bool dotted);
    void DrawNotXorHorizontalLine(int y, int x0, int x1, QColor pen, bool dotted);
    // The pixels on screen: the last painted page with its figures.
    const QImage& PaintedImage() const { return m_page.Image(); }
    // Counts the page's paints: a figure drawn while the count was lower is
    // gone, and drawing it again would draw it, not remove it.
    int PageGeneration() const { return m_pageGeneration; }

protected:
    // Chooses the pointer's cursor; runs whenever the pointer enters or
    // moves over the client area. False leaves the cursor as it is.
    virtual bool OnSetCursor() { return false; }
    void SetCursor(const QCursor& cursor);

    // Sets the mapping of a context before drawing or converting with it.
    virtual void OnPrepareDC(CDC* pDC);
    // Draws the document on a white page; pDC is prepared by OnPrepareDC.
    virtual void OnDraw(CDC* pDC) = 0;

    // The keyboard's context-menu key and Shift+F10 raise it, with a screen
    // point in the view. A right click never does.
    virtual void OnContextMenu(CPoint screenPoint) { (void)screenPoint; }

    // What the view does with an event of its viewport, inside the guard.
    virtual bool OnViewportEvent(QEvent* event);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool event(QEvent* event) final;
    bool viewportEvent(QEvent* event) final;

    // The whole page, or only `area` when it is not empty. By value: the
    // caller may pass m_staleArea, which this clears.
    void PaintPage(QRect area);

    CDocument* m_pDocument = nullptr;
    CCmdTarget* m_pDocumentCommands = nullptr;
    CFrameWnd* m_pFrame = nullptr;
    PaintedPage m_page;
    bool m_pageValid = false;
    int m_pageGeneration = 0;
    QRect m_staleArea; // to draw again while the rest of the page is valid
};
