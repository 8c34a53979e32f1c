#include "view/PageGrid.h"

#include "platform/core/SaturatingPixel.h"
#include "platform/ui/CDC.h"

#include <cmath>

namespace {

const QColor kGridGrey(230, 230, 230);

} // namespace

// The pen's dashes are a unit long and a unit apart with square caps, so
// past one pixel per unit they join into a solid band a unit wide, from half
// a unit before the line to half a unit past its last dash. Those bands are
// filled in client pixels (the pixels whose centres lie inside): stroking
// thousands of dashes under the mapping's scale, which differs slightly
// between the axes, takes tens of milliseconds.
void DrawPageGrid(CDC& dc, CSize extent)
{
    const double scaleX = static_cast<double>(dc.GetViewportExt().cx) / dc.GetWindowExt().cx;
    const double scaleY = static_cast<double>(dc.GetViewportExt().cy) / dc.GetWindowExt().cy;
    QPainter& painter = dc.Painter();
    if (scaleX <= 1.0 && scaleY <= 1.0) {
        QPen pen(kGridGrey, 1.0);
        pen.setDashPattern({1, 1});
        painter.setPen(pen);
        for (int x = 0; x < extent.cx; x += 80)
            painter.drawLine(QPointF(x, 0), QPointF(x, extent.cy));
        for (int y = 0; y < extent.cy; y += 40)
            painter.drawLine(QPointF(0, y), QPointF(extent.cx, y));
        return;
    }
    const CPoint origin = dc.GetViewportOrg();
    const ClientPixels pixels(dc);
    // The first pixel whose centre lies past a client coordinate.
    auto firstPixelPast = [](double v) { return TruncatedPixel(std::floor(v - 0.5)) + 1; };
    auto band = [&](double left, double top, double right, double bottom) {
        const int l = firstPixelPast(left * scaleX + origin.x);
        const int t = firstPixelPast(top * scaleY + origin.y);
        const int r = firstPixelPast(right * scaleX + origin.x);
        const int b = firstPixelPast(bottom * scaleY + origin.y);
        if (r > l && b > t)
            painter.fillRect(QRect(l, t, r - l, b - t), kGridGrey);
    };
    // The last dash of a line of even length ends a unit before the line.
    auto end = [](int length) { return (length % 2 == 0 ? length - 1 : length) + 0.5; };
    for (int x = 0; x < extent.cx; x += 80)
        band(x - 0.5, -0.5, x + 0.5, end(extent.cy));
    for (int y = 0; y < extent.cy; y += 40)
        band(-0.5, y - 0.5, end(extent.cx), y + 0.5);
}
