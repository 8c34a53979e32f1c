/*
 * The constructor registers the handlers of every concern on the message map. The rest carries the
 * engine's hooks: invalidation, the document's modified flag, mapping document to client points,
 * and refusal messages, which queue while a mouse button is held and show once none is.
 */
#include "view/MyView.h"

#include "model/MyDoc.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"
#include "res/Cursors.h"
#include "res/ResourceIds.h"

#include <QGuiApplication>
#include <QLocale>

CMyView::CMyView()
{
    MessageMap().OnUpdateCommand(ID_FILE_SAVE, this, &CMyView::OnUpdateFileSave);
    RegisterExportCommands();
    RegisterEditCommands();
    RegisterPaletteCommands();
    RegisterTextEntryCommands();
    RegisterModeCommands();
}

CMyView::~CMyView()
{
    if (CMyDoc* document = GetDocument(); document && document->GetView() == this)
        document->SetView(nullptr);
}

CMyDoc* CMyView::GetDocument() const
{
    return dynamic_cast<CMyDoc*>(CView::GetDocument());
}

// Each initial update resets the drag and pan state and loads the cursors before the engine takes
// the document's words.
void CMyView::OnInitialUpdate()
{
    SetDocumentExtent({1400, 800});
    m_draggingGuide = false;
    m_guideFirstMove = false;
    m_panning = false;
    m_firstPaintCountdown = 3;
    m_dragging = false;
    m_rubberBanding = false;
    m_activeHandle = HandleNone;
    m_markDevLeft = m_markDevTop = m_markDevRight = m_markDevBottom = 0.0f;
    m_hToolCursor = AfxLoadCursor(IDC_PALETTE_TOOL);
    m_hNormalCursor = AfxLoadCursor(IDC_NORMAL);
    m_hZoomInCursor = AfxLoadCursor(IDC_ZOOM_IN);
    m_hZoomOutCursor = AfxLoadCursor(IDC_ZOOM_OUT);
    if (CMyDoc* document = GetDocument())
        CEngineView::OnInitialUpdate(*document);
    if (CFrameWnd* frame = GetParentFrame())
        frame->SetWindowText(QStringLiteral("MyVarselind"));
}

void CMyView::OnUpdateFileSave(CCmdUI* pCmdUI)
{
    ShowCommandState(pCmdUI, UpdateFileSave());
}

void CMyView::OnZoomChanged()
{
    if (m_hasSelection)
        UpdateSelectionDeviceRect();
}


// DocToClient works in double and is narrowed to float here.
ClientPoint CMyView::DocumentToClient(DocumentPoint point) const
{
    const QPointF client = DocToClient(point.x, point.y);
    return {static_cast<float>(client.x()), static_cast<float>(client.y())};
}

void CMyView::InvalidateView()
{
    Invalidate();
}

// Uses English digit grouping whatever the user's locale is, so 10000 shows as "10,000".
void CMyView::ReportLetterLimit()
{
    const QString limit = QLocale(QLocale::English).toString(static_cast<qlonglong>(m_letterLimit));
    ReportRefusal(AfxLoadString(IDS_LETTER_LIMIT).arg(limit));
}

void CMyView::ReportCoordinateLimit()
{
    const QString limit = QLocale(QLocale::English).toString(static_cast<qlonglong>(MaxDocumentCoordinate));
    ReportRefusal(AfxLoadString(IDS_COORDINATE_LIMIT).arg(limit));
}

void CMyView::ReportRefusal(const QString& message)
{
    // An equal message already waiting is not added again, so each shows once.
    if (!m_waitingRefusals.contains(message))
        m_waitingRefusals.append(message);
    ShowWaitingRefusals();
}

// Each is taken off the list before its box runs its own event loop.
void CMyView::ShowWaitingRefusals()
{
    while (!m_waitingRefusals.isEmpty() && ButtonsHeld() == Qt::NoButton)
        AfxMessageBox(m_waitingRefusals.takeFirst(), MB_ICONEXCLAMATION);
}

Qt::MouseButtons CMyView::ButtonsHeld() const
{
    // During a mouse event, the buttons recorded for that event take precedence over the
    // application's live state.
    return m_eventButtons.value_or(QGuiApplication::mouseButtons());
}

void CMyView::InvalidateArea(const CRect& clientArea)
{
    InvalidateRect(clientArea);
}

void CMyView::MarkDocumentModified()
{
    if (CMyDoc* document = GetDocument())
        document->SetModifiedFlag(true);
}
