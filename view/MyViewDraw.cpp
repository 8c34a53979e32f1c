#include "view/MyView.h"

#include "engine/GlyphMetricsTable.h"
#include "frame/MainFrame.h"
#include "frame/SettingsSection.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CWinAppEx.h"

#include <cmath>

namespace {

const QColor kGridGrey(230, 230, 230);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 178, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);

// A 1-pixel pen in client pixels: solid, or one pixel on and one off.
QPen OverlayPen(QColor color, bool dotted)
{
    QPen pen(color, 0);
    if (dotted)
        pen.setDashPattern({1, 1});
    return pen;
}

// A hollow rectangle whose outline covers the pixels from (left, top) to
// (right - 1, bottom - 1), as window rectangles are drawn.
void Outline(QPainter& painter, const QPen& pen, int left, int top, int right, int bottom)
{
    if (right - left < 2 || bottom - top < 2) {
        if (right > left && bottom > top)
            painter.fillRect(QRect(left, top, right - left, bottom - top), pen.color());
        return;
    }
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

} // namespace

void CMyView::OnDraw(CDC* pDC)
{
    if (!GetDocument())
        return;
    CMainFrame* frame = GetMainFrame();
    SizePageAtFirstPaints(frame);
    OnPrepareDC(pDC);
    const GlyphCatalogue* catalogue = frame ? &frame->GetGlyphCatalogue() : nullptr;
    DrawGrid(*pDC);
    const ClientPixels pixels(*pDC);
    QPainter& client = pDC->Painter();
    DrawLetters(client, catalogue);
    DrawDragFrame(client);
    DrawHandles(client);
    DrawGuides(client);
}

// The first three paints settle the page: the remembered size when one is
// known, else the client area, which the second paint remembers.
void CMyView::SizePageAtFirstPaints(CMainFrame* frame)
{
    if (m_firstPaintCountdown <= 0)
        return;
    --m_firstPaintCountdown;
    if (frame && frame->m_firstLaunchWidth > 500 && frame->m_firstLaunchHeight > 500) {
        SetDocumentExtent({frame->m_firstLaunchWidth, frame->m_firstLaunchHeight});
        return;
    }
    const CRect client = GetClientRect();
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    SetDocumentExtent({width, height});
    if (m_firstPaintCountdown != 1 || !frame)
        return;
    if (CWinAppEx* app = AfxGetApp()) {
        app->WriteProfileInt(kSettingsSection, QStringLiteral("first_launch_width"), width);
        app->WriteProfileInt(kSettingsSection, QStringLiteral("first_launch_height"), height);
    }
    frame->m_firstLaunchWidth = width;
    frame->m_firstLaunchHeight = height;
}

// Dotted lines every 80 units across and every 40 down, in document units;
// none on the page's right or bottom edge.
void CMyView::DrawGrid(CDC& dc)
{
    QPainter& painter = dc.Painter();
    QPen pen(kGridGrey, 1.0);
    pen.setDashPattern({1, 1});
    painter.setPen(pen);
    const CSize extent = GetDocumentExtent();
    for (int x = 0; x < extent.cx; x += 80)
        painter.drawLine(QPointF(x, 0), QPointF(x, extent.cy));
    for (int y = 0; y < extent.cy; y += 40)
        painter.drawLine(QPointF(0, y), QPointF(extent.cx, y));
}

void CMyView::DrawLetters(QPainter& client, const GlyphCatalogue* catalogue)
{
    for (const Word* word : m_words) {
        for (const Letters* letter : word->m_letters) {
            if (letter->m_deleted)
                continue;
            DrawGlyph(client, catalogue, letter->m_glyph, letter->m_x, letter->m_y, letter->m_metrics.width,
                      letter->m_metrics.height);
            DrawLetterOutlines(client, *letter);
            DrawMark(client, catalogue, *letter);
        }
    }
}

void CMyView::DrawGlyph(QPainter& client, const GlyphCatalogue* catalogue, int glyph, float x, float y, float width,
                        float height)
{
    const CImage* image = catalogue ? catalogue->GlyphImage(glyph) : nullptr;
    if (!image || image->GetLastStatus() != ImageStatus::Ok)
        return;
    // The box by the page's mapping (size Z / E, not f), snapped to whole
    // pixels so that a cached picture is copied as it is.
    const CSize extent = GetDocumentExtent();
    const CSize zoomed = GetZoomedSize();
    const QPointF topLeft = DocToClient(x, y);
    const double left = std::round(topLeft.x());
    const double top = std::round(topLeft.y());
    const double right = std::round(topLeft.x() + static_cast<double>(width) * zoomed.cx / extent.cx);
    const double bottom = std::round(topLeft.y() + static_cast<double>(height) * zoomed.cy / extent.cy);
    // The ink may stand outside the box: what is culled and how large a
    // picture may be goes by the ink.
    const EmfDrawing* drawing = image->Drawing();
    const QRectF ink = drawing->InkTarget(QRectF(left, top, right - left, bottom - top));
    const CRect area = GetClientRect();
    if (ink.right() < 0 || ink.bottom() < 0 || ink.left() >= area.right || ink.top() >= area.bottom ||
        ink.width() > 1 << 14 || ink.height() > 1 << 14)
        return;
    const RenderedGlyph& rendered = m_glyphCache.Rendered(glyph, *image, static_cast<int>(right - left),
                                                          static_cast<int>(bottom - top));
    client.drawImage(QPointF(left, top) - QPointF(rendered.boxOrigin), rendered.picture);
}

// The letter's box in client pixels: its position by the page's mapping,
// its size by the zoom factor.
void CMyView::DrawLetterOutlines(QPainter& client, const Letters& letter)
{
    if (letter.m_locked || m_movingSelection || m_showHandles)
        return;
    const QPointF topLeft = DocToClient(letter.m_x, letter.m_y);
    const float left = static_cast<float>(topLeft.x());
    const float top = static_cast<float>(topLeft.y());
    const float right = left + m_zoomFactor * letter.m_metrics.width;
    const float bottom = top + m_zoomFactor * letter.m_metrics.height;
    auto outline = [&](QColor color, bool dotted) {
        Outline(client, OverlayPen(color, dotted), static_cast<int>(left), static_cast<int>(top),
                static_cast<int>(right), static_cast<int>(bottom));
    };
    if (letter.m_selected) {
        outline(kRed, true);
        return;
    }
    if (!m_showChangeables)
        return;
    if (letter.m_changeable)
        outline(kGreen, false);
    if (letter.m_secondaryChangeable)
        outline(kYellow, false);
    if (letter.m_connectorForm)
        outline(kRed, false);
}

void CMyView::DrawMark(QPainter& client, const GlyphCatalogue* catalogue, const Letters& letter)
{
    if (!letter.m_hasMark || letter.m_markHidden || letter.m_markDeleted)
        return;
    const GlyphMetrics metrics = GetGlyphMetrics(letter.m_markGlyph, letter.m_markSize);
    DrawGlyph(client, catalogue, letter.m_markGlyph, letter.m_markX, letter.m_markY, metrics.width, metrics.height);
    if (!letter.m_markSelected || m_draggingMark || m_movingSelection || m_showHandles || letter.m_locked)
        return;
    const QPointF topLeft = DocToClient(letter.m_markX, letter.m_markY);
    const float left = static_cast<float>(topLeft.x());
    const float top = static_cast<float>(topLeft.y());
    Outline(client, OverlayPen(kRed, true), static_cast<int>(left), static_cast<int>(top),
            static_cast<int>(left + m_zoomFactor * metrics.width), static_cast<int>(top + m_zoomFactor * metrics.height));
}

void CMyView::DrawDragFrame(QPainter& client)
{
    if (!m_dragOutline)
        return;
    UpdateSelectionDeviceRect();
    Outline(client, OverlayPen(kRed, true), static_cast<int>(m_selDevLeft), static_cast<int>(m_selDevTop),
            static_cast<int>(m_selDevRight), static_cast<int>(m_selDevBottom));
}

// The blue frame around the selection and, unless a resize is under way,
// two 20 × 10 handles centred on its top and bottom edges.
void CMyView::DrawHandles(QPainter& client)
{
    if (!m_showHandles)
        return;
    UpdateSelectionDeviceRect();
    Outline(client, OverlayPen(kBlue, true), static_cast<int>(m_selDevLeft), static_cast<int>(m_selDevTop),
            static_cast<int>(m_selDevRight), static_cast<int>(m_selDevBottom));
    if (m_resizing)
        return;
    const float x = m_selDevLeft + std::fabs(m_selDevLeft - m_selDevRight) * 0.5f;
    for (const float edge : {m_selDevTop, m_selDevBottom})
        Outline(client, OverlayPen(kBlack, false), static_cast<int>(x - 10), static_cast<int>(edge - 5),
                static_cast<int>(x + 10), static_cast<int>(edge + 5));
}

// Each guide across the client area from x 0 to the page's width in pixels.
void CMyView::DrawGuides(QPainter& client)
{
    const CSize extent = GetDocumentExtent();
    const CSize zoomed = GetZoomedSize();
    const int scrollY = GetScrollPosition().y;
    client.setPen(OverlayPen(kBlue, false));
    for (const CPoint& guide : m_guides) {
        const int y = guide.y * zoomed.cy / extent.cy - scrollY;
        if (extent.cx > 0)
            client.drawLine(0, y, extent.cx - 1, y);
    }
}
