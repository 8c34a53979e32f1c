/*
 * Draws the main toolbar's button pictures in code with Qt painting. DrawToolBarImage scales a
 * painter so that Draw and its shape helpers can work on a fixed 30 x 29 grid at any pixel size.
 * It lets Draw choose the picture by command id, then puts a faint white rim around every stroke.
 * SetMainToolBarImages does this for each button of the main toolbar and stores the results in the
 * toolbar command-image table. The helpers change the pen, brush and font as they go, so each case
 * sets what it needs before drawing.
 */
#include "res/ToolbarImages.h"

#include "platform/ui/CMFCToolBar.h"
#include "platform/ui/ToolBarResource.h"
#include "res/Toolbars.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// The pictures are drawn on a 30 x 29 grid with light fills and dark
// outlines, so they read on light and dark toolbars alike.
const QColor kInk(40, 40, 48);
const QColor kPaper(255, 255, 255);
// QColor::darker divides the colour's value by factor / 100 and keeps its hue. kBlue's value is
// 200, so kBlue.darker(140) has a value of about 143.
const QColor kBlue(70, 120, 200);
const QColor kYellow(246, 206, 90);
const QColor kRed(210, 50, 40);
const QColor kGreen(60, 150, 70);

// Outline pen with round caps and joins, so short strokes and polygon corners end softly. Widths
// are in grid units; at the main toolbar's 30 x 29 size the scale is 1, so they equal pixels.
QPen Ink(qreal width = 1.4)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet with a folded corner: the outline cuts the top right corner with a diagonal 5 units
// across, then two lines draw the fold. For QRectF(7, 3, 16, 23), right() is 23, so the cut runs
// from (18, 3) to (23, 8).
void Page(QPainter& p, QRectF r)
{
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - 5, r.top());
    page.lineTo(r.right(), r.top() + 5);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(Ink(1.2));
    p.setBrush(kPaper);
    p.drawPath(page);
    p.drawLine(QPointF(r.right() - 5, r.top()), QPointF(r.right() - 5, r.top() + 5));
    p.drawLine(QPointF(r.right() - 5, r.top() + 5), QPointF(r.right(), r.top() + 5));
}

// Draws count rules 3.5 units apart, starting at r.top() and going down. Only r's left, right and
// top are used, so callers pass a zero height; a top of 8 with count 3 gives rules at 8, 11.5 and
// 15.
void TextLines(QPainter& p, QRectF r, int count)
{
    p.setPen(QPen(QColor(120, 130, 150), 1.2));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(r.left(), r.top() + i * 3.5), QPointF(r.right(), r.top() + i * 3.5));
}

// The handle goes first so that the filled lens covers its inner end: (18, 18) is 7.8 units from
// the lens centre, inside the radius of 8. The minus bar is always drawn, and plus adds the
// upright bar.
void Magnifier(QPainter& p, bool plus)
{
    p.setPen(QPen(kInk, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 18), QPointF(25, 25));
    p.setPen(Ink(1.6));
    p.setBrush(QColor(215, 235, 255));
    p.drawEllipse(QPointF(12.5, 12.5), 8, 8);
    p.setPen(QPen(kBlue.darker(140), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 12.5), QPointF(16.5, 12.5));
    if (plus)
        p.drawLine(QPointF(12.5, 8.5), QPointF(12.5, 16.5));
}

// The arrow is laid out pointing left. For the other direction the painter is mirrored about x 15,
// so x becomes 30 - x and the head's point at (4, 9) lands at (26, 9). save and restore then undo
// the mirror, the pen and the brush.
void CurvedArrow(QPainter& p, bool toLeft)
{
    p.save();
    if (!toLeft) {
        p.translate(30, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc;
    arc.moveTo(9, 11);
    arc.cubicTo(15, 5, 26, 8, 24, 17);
    arc.cubicTo(23, 21, 19, 23, 15, 23);
    p.setPen(QPen(kBlue.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    QPolygonF head{{4, 9}, {13, 5}, {11, 15}};
    p.setPen(Ink(1));
    p.setBrush(kBlue);
    p.drawPolygon(head);
    p.restore();
}

// The shackle is an arch 10 wide, drawn before the body. When closed, both legs, at x 10 and 20,
// reach y 14, the body's top edge. When open, it shifts to x 15, and the right leg, at x 25 past
// the body's right edge at 23, stops at y 10.
void Padlock(QPainter& p, bool open)
{
    p.setPen(QPen(QColor(90, 90, 100), 2.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    const qreal left = open ? 15 : 10;
    shackle.moveTo(left, 14);
    shackle.lineTo(left, 9);
    shackle.arcTo(QRectF(left, 4, 10, 10), 180, -180);
    shackle.lineTo(left + 10, open ? 10 : 14);
    p.drawPath(shackle);
    p.setPen(Ink(1.2));
    p.setBrush(kYellow);
    p.drawRoundedRect(QRectF(7, 14, 16, 12), 2, 2);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(15, 19), 1.6, 1.6);
}

// Export badge: a page with a dashed selection box, then a coloured band from y 17 drawn over the
// page's lower edge at 19, holding the text in a 9-unit bold white font.
void Label(QPainter& p, const QString& text, QColor colour)
{
    Page(p, QRectF(6, 2, 18, 17));
    QPen dashed(kInk, 1, Qt::DashLine);
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(9, 6, 9, 8));
    p.setPen(Ink(1));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1.5, 17, 27, 11), 2, 2);
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1.5, 17, 27, 11), Qt::AlignCenter, text);
}

// Chooses the picture by command id, written as the numbers the main toolbar's buttons use. Cases
// that declare a local QFont are braced so that later labels do not jump past its initialisation.
// Any other command draws nothing.
void Draw(QPainter& p, unsigned command)
{
    switch (command) {
    case 57600: // New
        Page(p, QRectF(7, 3, 16, 23));
        p.setPen(Ink(1));
        p.setBrush(kYellow);
        p.drawPolygon(QPolygonF{{22, 18}, {24, 23}, {29, 23}, {25, 26}, {27, 29}, {22, 27}, {17, 29}, {19, 26}, {15, 23}, {20, 23}});
        break;
    case 57601: { // Open
        p.setPen(Ink(1.2));
        p.setBrush(kYellow.darker(115));
        p.drawPolygon(QPolygonF{{3, 8}, {10, 8}, {12, 10}, {24, 10}, {24, 24}, {3, 24}});
        p.setBrush(kYellow);
        p.drawPolygon(QPolygonF{{7, 14}, {28, 14}, {24, 24}, {3, 24}});
        break;
    }
    case 57603: // Save
        p.setPen(Ink(1.2));
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(4, 3, 22, 23), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(8, 3, 14, 9));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(9, 16, 12, 10));
        p.setBrush(kInk);
        p.drawRect(QRectF(17, 5, 3, 5));
        break;
    case 57635: // Cut
        p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 3), QPointF(18, 19));
        p.drawLine(QPointF(20, 3), QPointF(12, 19));
        p.setPen(QPen(kRed, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(10, 22), 4, 4);
        p.drawEllipse(QPointF(20, 22), 4, 4);
        break;
    case 57634: // Copy
        Page(p, QRectF(4, 3, 14, 18));
        TextLines(p, QRectF(7, 8, 7, 0), 3);
        Page(p, QRectF(12, 9, 14, 18));
        TextLines(p, QRectF(15, 14, 7, 0), 3);
        break;
    case 57637: // Paste
        p.setPen(Ink(1.2));
        p.setBrush(QColor(190, 140, 80));
        p.drawRoundedRect(QRectF(3, 5, 18, 22), 2, 2);
        p.setBrush(QColor(200, 200, 210));
        p.drawRoundedRect(QRectF(8, 2, 8, 5), 1, 1);
        Page(p, QRectF(13, 10, 14, 17));
        TextLines(p, QRectF(16, 15, 7, 0), 3);
        break;
    case ID_SIZE_COMBO: { // Size
        QFont font = p.font();
        font.setPixelSize(20);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kInk);
        p.drawText(QRectF(0, 0, 22, 29), Qt::AlignCenter, QStringLiteral("A"));
        p.setPen(QPen(kBlue.darker(130), 1.6));
        p.drawLine(QPointF(25, 5), QPointF(25, 24));
        p.drawLine(QPointF(22, 8), QPointF(25, 5));
        p.drawLine(QPointF(28, 8), QPointF(25, 5));
        p.drawLine(QPointF(22, 21), QPointF(25, 24));
        p.drawLine(QPointF(28, 21), QPointF(25, 24));
        break;
    }
    case 32771: { // Type
        p.setPen(Ink(1));
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(2, 4, 26, 21), 2, 2);
        QFont font = p.font();
        font.setPixelSize(16);
        font.setBold(true);
        p.setFont(font);
        p.setPen(kBlue.darker(140));
        p.drawText(QRectF(2, 4, 19, 21), Qt::AlignCenter, QStringLiteral("T"));
        p.setPen(QPen(kRed, 1.6));
        p.drawLine(QPointF(22, 8), QPointF(22, 21));
        p.drawLine(QPointF(20, 8), QPointF(24, 8));
        p.drawLine(QPointF(20, 21), QPointF(24, 21));
        break;
    }
    case 32772: Magnifier(p, true); break;  // Zoom In
    case 32775: Magnifier(p, false); break; // Zoom Out
    case 32777: // Show Full Page
        Page(p, QRectF(9, 7, 12, 15));
        p.setPen(QPen(kGreen.darker(120), 1.8, Qt::SolidLine, Qt::RoundCap));
        // Each corner bracket points inward: dx and dy are 5 for a coordinate under 15 and -5
        // otherwise, so the corner (27, 3) draws toward (22, 3) and (27, 8).
        for (const QPointF corner : {QPointF(3, 3), QPointF(27, 3), QPointF(3, 26), QPointF(27, 26)}) {
            const qreal dx = corner.x() < 15 ? 5 : -5;
            const qreal dy = corner.y() < 15 ? 5 : -5;
            p.drawLine(corner, corner + QPointF(dx, 0));
            p.drawLine(corner, corner + QPointF(0, dy));
        }
        break;
    case 32782: CurvedArrow(p, true); break;  // Undo
    case 32783: CurvedArrow(p, false); break; // Redo
    case 32840: // guide-line mode
        p.setPen(Ink(1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3, 3, 24, 23));
        p.setPen(QPen(kRed, 1.6, Qt::DashLine));
        p.drawLine(QPointF(3, 10), QPointF(27, 10));
        p.setPen(QPen(kBlue, 1.6, Qt::DashLine));
        p.drawLine(QPointF(3, 19), QPointF(27, 19));
        break;
    case 32807: { // Edit Word
        TextLines(p, QRectF(3, 8, 14, 0), 5);
        p.setPen(Ink(1));
        p.setBrush(kYellow);
        p.drawPolygon(QPolygonF{{16, 23}, {25, 6}, {29, 8}, {20, 25}});
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF{{16, 23}, {20, 25}, {15, 28}});
        break;
    }
    case 32808: // Show Changeables
        p.setPen(Ink(1.4));
        p.setBrush(kPaper);
        p.drawEllipse(QRectF(2, 8, 26, 13));
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(15, 14.5), 5, 5);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(15, 14.5), 2, 2);
        break;
    case 32809: { // Change Letters
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGreen.darker(120), 2.4, Qt::SolidLine, Qt::RoundCap));
        // Arc angles are in sixteenths of a degree, counterclockwise from three o'clock. The two
        // arcs cover 30 to 180 and 210 to 360 degrees, leaving gaps from 0 to 30 and from 180 to
        // 210.
        p.drawArc(QRectF(5, 5, 20, 19), 30 * 16, 150 * 16);
        p.drawArc(QRectF(5, 5, 20, 19), 210 * 16, 150 * 16);
        p.setPen(Ink(1));
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF{{21, 4}, {27, 11}, {18, 12}});
        p.drawPolygon(QPolygonF{{9, 25}, {3, 18}, {12, 17}});
        break;
    }
    case 32780: // ReSize Selected Words
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 3, 20, 19));
        p.setPen(Ink(1));
        p.setBrush(kPaper);
        for (const QPointF handle : {QPointF(3, 3), QPointF(23, 3), QPointF(3, 22), QPointF(23, 22)})
            p.drawRect(QRectF(handle - QPointF(2, 2), QSizeF(4, 4)));
        p.setPen(QPen(kBlue.darker(130), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(14, 13), QPointF(27, 26));
        p.drawLine(QPointF(27, 26), QPointF(21, 26));
        p.drawLine(QPointF(27, 26), QPointF(27, 20));
        break;
    case 32810: Label(p, QStringLiteral("PNG"), QColor(40, 140, 80)); break;
    case 32815: Label(p, QStringLiteral("EMF"), QColor(170, 90, 30)); break;
    case 32910: Label(p, QStringLiteral("SVG"), QColor(130, 60, 170)); break;
    case 32835: // Export Quality
        p.setPen(Ink(1));
        for (int i = 0; i < 5; ++i) {
            p.setBrush(i < 3 ? kGreen : kPaper);
            // Bar i starts at x 3 + 5i, with its top at 22 - 4i and a height of 4 + 4i, so every
            // bar ends at y 26; for example, i = 4 gives x 23, top 6 and height 20. The first
            // three bars are green.
            p.drawRect(QRectF(3 + i * 5, 22 - i * 4, 4, 4 + i * 4));
        }
        break;
    case 32816: Padlock(p, false); break; // Lock Letters
    case 32817: Padlock(p, true); break;  // UnLock Letters
    case 32819: // Delete Letters
        // The wide dark cross is drawn first and a narrower light one over the same lines, leaving
        // a dark edge around a light core.
        p.setPen(QPen(kRed.darker(120), 4.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 6), QPointF(23, 23));
        p.drawLine(QPointF(23, 6), QPointF(7, 23));
        p.setPen(QPen(kRed.lighter(130), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 6), QPointF(23, 23));
        p.drawLine(QPointF(23, 6), QPointF(7, 23));
        break;
    case 57664: { // About
        p.setPen(Ink(1.2));
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(15, 14.5), 11, 11);
        QFont font = p.font();
        font.setPixelSize(17);
        font.setBold(true);
        font.setFamily(QStringLiteral("serif"));
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(4, 3, 22, 23), Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    default:
        break;
    }
}

} // namespace

QPixmap DrawToolBarImage(unsigned command, QSize size)
{
    // The image starts fully transparent, so only painted pixels show. The scale maps the grid
    // onto size, so 25 x 25 gives factors of about 0.833 and 0.862.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The painter is scoped so that all drawing is finished before picture is copied below.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(size.width() / 30.0, size.height() / 29.0);
        Draw(painter, command);
    }
    // A faint light rim one pixel around every stroke keeps dark outlines
    // readable on dark toolbars; on light ones it does not show.
    QImage rim(size, QImage::Format_ARGB32_Premultiplied);
    rim.fill(Qt::transparent);
    QPainter painter(&rim);
    // Stamps picture at all nine offsets of -1, 0 and 1, so the rim covers each painted pixel and
    // its eight neighbours.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            painter.drawImage(QPoint(dx, dy), picture);
    // SourceIn keeps only the coverage already there and colours it white; the result's alpha is
    // 150/255 of the stamped alpha.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(rim.rect(), QColor(255, 255, 255, 150));
    // Switches back to SourceOver to draw the original on top. Left in SourceIn, the rim would be
    // cut away wherever the picture is transparent.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(0, 0), picture);
    painter.end();
    return QPixmap::fromImage(rim);
}

void SetMainToolBarImages()
{
    // Returns with nothing set when AfxFindToolBar finds no main toolbar. Entries with command 0
    // are skipped, and every other button gets its picture at the toolbar's own image size.
    const ToolBarResource* toolbar = AfxFindToolBar(IDR_MAIN_TOOLBAR);
    if (!toolbar)
        return;
    for (const ToolBarButtonResource& button : toolbar->buttons)
        if (button.command != 0)
            CMFCToolBar::SetCommandImage(button.command, QIcon(DrawToolBarImage(button.command, toolbar->imageSize)));
}
