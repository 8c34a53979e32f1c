#include "res/Cursors.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);

QImage Blank()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The classic arrow, tip at (0, 0), white with a black edge.
void Arrow(QPainter& p)
{
    const QPolygonF arrow{{0.5, 0.5}, {0.5, 17}, {4.5, 13}, {7.5, 19.5}, {10, 18.5}, {7, 12}, {12.5, 12}};
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPolygon(arrow);
}

QImage NormalCursor()
{
    QImage image = Blank();
    QPainter p(&image);
    Arrow(p);
    return image;
}

// A pen nib whose point is the hot spot (12, 3), over a small dotted box
// for the item it places.
QImage ToolCursor()
{
    QImage image = Blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(16.5, 18.5, 12, 10));
    QPainterPath nib;
    nib.moveTo(12, 3);
    nib.lineTo(20, 13);
    nib.lineTo(17, 16);
    nib.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPath(nib);
    p.drawLine(QPointF(18.5, 14.5), QPointF(24, 20));
    return image;
}

// A magnifier whose lens centre (11, 11) is the hot spot; a plus or a minus
// in the lens.
QImage Magnifier(bool plus)
{
    QImage image = Blank();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 18), QPointF(28, 28));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(11, 11), 9, 9);
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(7, 11), QPointF(15, 11));
    if (plus)
        p.drawLine(QPointF(11, 7), QPointF(11, 15));
    return image;
}

} // namespace

std::vector<CursorResource> CursorTable()
{
    return {
        {IDC_PALETTE_TOOL, 12, 3, &ToolCursor},
        {IDC_NORMAL, 0, 0, &NormalCursor},
        {IDC_ZOOM_IN, 11, 11, [] { return Magnifier(true); }},
        {IDC_ZOOM_OUT, 11, 11, [] { return Magnifier(false); }},
    };
}
