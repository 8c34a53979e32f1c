#include "frame/PaletteBars.h"

#include "engine/GlyphMetricsTable.h"
#include "glyphs/GlyphCatalogue.h"
#include "platform/ui/CMDIFrameWndEx.h"
#include "platform/ui/CMFCToolBar.h"
#include "platform/ui/ToolBarResource.h"
#include "res/Toolbars.h"

#include <QPainter>

namespace {

constexpr int kButtonMargin = 6;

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
                                     QIcon(DrawPaletteImage(catalogue.GlyphImage(tool.glyph), tool.glyph, size)));
    }
}

QPixmap DrawPaletteImage(const CImage* image, int glyphId, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QColor(150, 150, 150));
    painter.setBrush(QColor(255, 255, 250));
    painter.drawRoundedRect(tile, 3, 3);
    if (!image)
        return pixmap;
    // The glyph's box at any size gives its proportions; fit it into the
    // tile less a border, centred.
    const GlyphMetrics box = GetGlyphMetrics(glyphId, 1.0f);
    const QRectF room = tile.adjusted(2.5, 2.5, -2.5, -2.5);
    QSizeF drawn = room.size();
    if (box.width > 0 && box.height > 0)
        drawn = QSizeF(box.width, box.height).scaled(room.size(), Qt::KeepAspectRatio);
    const QRectF target(room.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
    image->Draw(painter, target);
    return pixmap;
}
