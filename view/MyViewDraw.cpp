#include "view/MyView.h"

#include "engine/GlyphMetricsTable.h"
#include "frame/MainFrame.h"
#include "frame/SettingsSection.h"
#include "platform/core/SaturatingPixel.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CWinAppEx.h"
#include "view/PageGrid.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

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

bool MarkShown(const Letters& letter)
{
    return letter.m_hasMark && !letter.m_markHidden && !letter.m_markDeleted;
}

// Places the glyphs of one paint and gathers the pictures they need.
class GlyphPlacer {
public:
    GlyphPlacer(const CMyView& view, const GlyphCatalogue* catalogue, std::vector<GlyphRenderCache::Request>& pictures)
        : m_view(view), m_catalogue(catalogue), m_extent(view.GetDocumentExtent()), m_zoomed(view.GetZoomedSize()),
          m_client(view.GetClientRect()), m_pictures(pictures)
    {
        m_pictures.clear();
    }

    PlacedGlyph Place(int glyph, float x, float y, float width, float height)
    {
        const CImage* image = m_catalogue ? m_catalogue->GlyphImage(glyph) : nullptr;
        if (!image || image->GetLastStatus() != ImageStatus::Ok)
            return {};
        // The box by the page's mapping (size Z / E, not f), snapped to whole
        // pixels so that a cached picture is copied as it is. A box with no
        // number for an edge, or an infinite one, shows nothing.
        const QPointF topLeft = m_view.DocToClient(x, y);
        const double right = topLeft.x() + static_cast<double>(width) * m_zoomed.cx / m_extent.cx;
        const double bottom = topLeft.y() + static_cast<double>(height) * m_zoomed.cy / m_extent.cy;
        if (!std::isfinite(topLeft.x()) || !std::isfinite(topLeft.y()) || !std::isfinite(right) || !std::isfinite(bottom))
            return {};
        const int left = RoundedPixel(topLeft.x());
        const int top = RoundedPixel(topLeft.y());
        const QRect box(QPoint(left, top), QSize(RoundedPixel(right) - left, RoundedPixel(bottom) - top));
        // The ink may stand outside the box: what is culled and how large a
        // picture would be goes by the ink.
        const QRectF ink = image->Drawing()->InkTarget(QRectF(box));
        if (ink.right() < 0 || ink.bottom() < 0 || ink.left() >= m_client.right || ink.top() >= m_client.bottom)
            return {};
        if (!m_view.GlyphCache().Keeps(ink.size()))
            return {image, box};
        m_pictures.push_back({glyph, image, box.width(), box.height()});
        return {image, box, static_cast<int>(m_pictures.size()) - 1};
    }

private:
    const CMyView& m_view;
    const GlyphCatalogue* m_catalogue;
    CSize m_extent;
    CSize m_zoomed;
    CRect m_client;
    std::vector<GlyphRenderCache::Request>& m_pictures;
};

} // namespace

void CMyView::OnDraw(CDC* pDC)
{
    if (!GetDocument())
        return;
    CMainFrame* frame = GetMainFrame();
    SizePageAtFirstPaints(frame);
    OnPrepareDC(pDC);
    const GlyphCatalogue* catalogue = frame ? &frame->GetGlyphCatalogue() : nullptr;
    DrawPageGrid(*pDC, GetDocumentExtent());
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
    // Setting a size repaints the page: a paint that finds the page at that
    // size already, unzoomed, asks for no other.
    const auto sizePage = [this](CSize size) {
        if (GetDocumentExtent() != size || GetZoomedSize() != size)
            SetDocumentExtent(size);
    };
    if (frame && frame->m_firstLaunchWidth > 500 && frame->m_firstLaunchHeight > 500) {
        sizePage({frame->m_firstLaunchWidth, frame->m_firstLaunchHeight});
        return;
    }
    const CRect client = GetClientRect();
    sizePage({client.right - client.left, client.bottom - client.top});
    if (m_firstPaintCountdown != 1 || !frame)
        return;
    const CSize page = GetDocumentExtent(); // held to the page sides served
    if (CWinAppEx* app = AfxGetApp()) {
        app->WriteProfileInt(kSettingsSection, QStringLiteral("first_launch_width"), page.cx);
        app->WriteProfileInt(kSettingsSection, QStringLiteral("first_launch_height"), page.cy);
    }
    frame->m_firstLaunchWidth = page.cx;
    frame->m_firstLaunchHeight = page.cy;
}

// Every glyph is placed first and the pictures missing from the cache are
// drawn together; then each letter's glyph, outlines and mark, in order.
void CMyView::DrawLetters(QPainter& client, const GlyphCatalogue* catalogue)
{
    GlyphPlacer placer(*this, catalogue, m_placement.pictures);
    std::vector<PlacedLetter>& letters = m_placement.letters;
    letters.clear();
    for (const Word* word : m_words) {
        for (const Letters* letter : word->m_letters) {
            if (letter->m_deleted)
                continue;
            PlacedLetter& placed = letters.emplace_back(PlacedLetter{letter, {}, {}});
            placed.glyph = placer.Place(letter->m_glyph, letter->m_x, letter->m_y, letter->m_metrics.width,
                                        letter->m_metrics.height);
            if (MarkShown(*letter)) {
                const GlyphMetrics metrics = GetGlyphMetrics(letter->m_markGlyph, letter->m_markSize);
                placed.mark = placer.Place(letter->m_markGlyph, letter->m_markX, letter->m_markY, metrics.width,
                                           metrics.height);
            }
        }
    }
    std::vector<GlyphRenderCache::Request>& pictures = m_placement.pictures;
    m_glyphCache.RenderAhead(pictures);

    auto draw = [&](const PlacedGlyph& placed) {
        if (!placed.image)
            return;
        if (placed.picture < 0) {
            // Only what falls on the window costs: the painter clips to it.
            placed.image->Draw(client, QRectF(placed.box));
            return;
        }
        const GlyphRenderCache::Request& request = pictures[static_cast<std::size_t>(placed.picture)];
        const RenderedGlyph& rendered = request.rendered
            ? *request.rendered
            : m_glyphCache.Rendered(request.glyph, *request.image, request.width, request.height);
        client.drawImage(placed.box.topLeft() - rendered.boxOrigin, rendered.picture);
    };
    for (const PlacedLetter& placed : letters) {
        draw(placed.glyph);
        DrawLetterOutlines(client, *placed.letter);
        draw(placed.mark);
        if (MarkShown(*placed.letter))
            DrawMarkSelection(client, *placed.letter);
    }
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
        Outline(client, OverlayPen(color, dotted), TruncatedPixel(left), TruncatedPixel(top), TruncatedPixel(right),
                TruncatedPixel(bottom));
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

void CMyView::DrawMarkSelection(QPainter& client, const Letters& letter)
{
    if (!letter.m_markSelected || m_draggingMark || m_movingSelection || m_showHandles || letter.m_locked)
        return;
    const GlyphMetrics metrics = GetGlyphMetrics(letter.m_markGlyph, letter.m_markSize);
    const QPointF topLeft = DocToClient(letter.m_markX, letter.m_markY);
    const float left = static_cast<float>(topLeft.x());
    const float top = static_cast<float>(topLeft.y());
    Outline(client, OverlayPen(kRed, true), TruncatedPixel(left), TruncatedPixel(top),
            TruncatedPixel(left + m_zoomFactor * metrics.width), TruncatedPixel(top + m_zoomFactor * metrics.height));
}

void CMyView::DrawDragFrame(QPainter& client)
{
    if (!m_dragOutline)
        return;
    UpdateSelectionDeviceRect();
    Outline(client, OverlayPen(kRed, true), TruncatedPixel(m_selDevLeft), TruncatedPixel(m_selDevTop),
            TruncatedPixel(m_selDevRight), TruncatedPixel(m_selDevBottom));
}

// The blue frame around the selection and, unless a resize is under way,
// two 20 × 10 handles centred on its top and bottom edges.
void CMyView::DrawHandles(QPainter& client)
{
    if (!m_showHandles)
        return;
    UpdateSelectionDeviceRect();
    Outline(client, OverlayPen(kBlue, true), TruncatedPixel(m_selDevLeft), TruncatedPixel(m_selDevTop),
            TruncatedPixel(m_selDevRight), TruncatedPixel(m_selDevBottom));
    if (m_resizing)
        return;
    const float x = m_selDevLeft + std::fabs(m_selDevLeft - m_selDevRight) * 0.5f;
    for (const float edge : {m_selDevTop, m_selDevBottom})
        Outline(client, OverlayPen(kBlack, false), TruncatedPixel(x - 10), TruncatedPixel(edge - 5),
                TruncatedPixel(x + 10), TruncatedPixel(edge + 5));
}

// Each guide across the client area from x 0 to the page's width in pixels.
void CMyView::DrawGuides(QPainter& client)
{
    const CSize extent = GetDocumentExtent();
    client.setPen(OverlayPen(kBlue, false));
    for (const CPoint& guide : m_guides) {
        const int y = DocToClientTruncated(guide).y;
        if (extent.cx > 0)
            client.drawLine(0, y, extent.cx - 1, y);
    }
}
