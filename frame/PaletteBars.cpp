#include "frame/PaletteBars.h"

#include "glyphs/GlyphCatalogue.h"
#include "platform/graphics/CImage.h"
#include "platform/ui/CMDIFrameWndEx.h"
#include "platform/ui/CMFCToolBar.h"
#include "platform/ui/ToolBarResource.h"
#include "res/Toolbars.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kButtonMargin = 6;

// Where the drawing's shapes put ink, in its own pixels: a glyph's ink may
// stand outside its frame, or fill only a corner of it.
QRectF InkOf(const EmfDrawing& drawing)
{
    QRectF ink;
    for (const EmfShape& shape : drawing.shapes) {
        const double halfPen = shape.stroke ? shape.stroke->width / 2 : 0.0;
        if (shape.fill || shape.stroke)
            ink |= shape.path.boundingRect().adjusted(-halfPen, -halfPen, halfPen, halfPen);
    }
    return ink;
}

} // namespace

bool CreatePaletteBar(CMDIFrameWndEx& frame, CMFCToolBar& bar, unsigned resourceId, CMFCToolBar* above)
{
    if (!bar.CreateEx(&frame, resourceId) || !bar.LoadToolBar(resourceId, true))
        return false;
    const QSize image = AfxFindToolBar(resourceId)->imageSize;
    bar.SetSizes(image + QSize(kButtonMargin, kButtonMargin), image);
    bar.setAllowedAreas(Qt::BottomToolBarArea);
    bar.setFloatable(false);
    // The bottom area's first row is the lowest: the lower palette goes into
    // it, in front of the upper one, which then starts a row above.
    if (above) {
        frame.insertToolBar(above, &bar);
        frame.insertToolBarBreak(above);
    } else {
        frame.addToolBar(Qt::BottomToolBarArea, &bar);
    }
    return true;
}

void SetPaletteImages(const GlyphCatalogue& catalogue)
{
    for (const PaletteTool& tool : PaletteTools()) {
        const ToolBarResource* resource = AfxFindToolBar(tool.toolbar);
        const QSize size = resource ? resource->imageSize : QSize(25, 25);
        CMFCToolBar::SetCommandImage(tool.command,
                                     QIcon(DrawPaletteImage(catalogue.GlyphImage(tool.glyph), size)));
    }
}

QPixmap DrawPaletteImage(const CImage* image, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QColor(150, 150, 150));
    painter.setBrush(QColor(255, 255, 250));
    painter.drawRoundedRect(tile, 3, 3);
    const EmfDrawing* drawing = image ? image->Drawing() : nullptr;
    const QRectF ink = drawing ? InkOf(*drawing) : QRectF();
    if (ink.isEmpty())
        return pixmap;
    // The ink, in proportion, fills the tile less a border, centred; the
    // frame goes wherever that puts it.
    const QRectF room = tile.adjusted(2.5, 2.5, -2.5, -2.5);
    const double scale = std::min(room.width() / ink.width(), room.height() / ink.height());
    const QPointF inkCorner = room.center() - QPointF(ink.width(), ink.height()) * scale / 2;
    const QRectF frame(inkCorner + (drawing->frame.topLeft() - ink.topLeft()) * scale, drawing->frame.size() * scale);
    drawing->Draw(painter, frame);
    return pixmap;
}
