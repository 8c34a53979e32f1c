/*
 * Draws rectangle outlines and horizontal lines into m_image in a NOT-XOR mode, where each pixel
 * becomes the complement of pen XOR its old colour, with alpha forced opaque. Segments are clipped
 * to the image before their pixel loop, and a dotted pattern keeps its phase across a rectangle's
 * four sides. Each drawing call returns its bounding rectangle clipped to the image.
 */
#include "platform/ui/PaintedPage.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Takes the first point as the starting extent, so the list must not be empty; the QRect is
// inclusive, so (0,0) and (3,0) give width 4.
QRect Bounds(std::initializer_list<CPoint> points)
{
    int left = points.begin()->x, right = left, top = points.begin()->y, bottom = top;
    for (const CPoint& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QRect PaintedPage::NotXorRect(const CRect& rect, QColor pen, bool dotted)
{
    const QRgb rgb = pen.rgb();
    // The first corner repeats to close the loop. Each segment leaves out its end pixel, where the
    // next one starts, so each corner is inverted once rather than twice, which would cancel it.
    const CPoint corners[] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom},
                              {rect.left, rect.bottom}, {rect.left, rect.top}};
    int phase = 0;
    for (int i = 0; i < 4; ++i)
        NotXorSegment(corners[i], corners[i + 1], rgb, dotted, phase);
    // Corners 0 and 2 are opposite, so their bounds cover the whole outline.
    return Bounds({corners[0], corners[2]}).intersected(m_image.rect());
}

QRect PaintedPage::NotXorHorizontalLine(int y, int x0, int x1, QColor pen, bool dotted)
{
    int phase = 0;
    NotXorSegment({x0, y}, {x1, y}, pen.rgb(), dotted, phase);
    return Bounds({{x0, y}, {x1, y}}).intersected(m_image.rect());
}

void PaintedPage::NotXorSegment(CPoint from, CPoint to, QRgb pen, bool dotted, int& phase)
{
    // Only the visible part is walked, so a figure far larger than the
    // screen costs the screen's size; the dot phase still counts every pixel.
    const int dx = (to.x > from.x) - (to.x < from.x);
    const int dy = (to.y > from.y) - (to.y < from.y);
    const long long steps = std::max(std::llabs(static_cast<long long>(to.x) - from.x),
                                     std::llabs(static_cast<long long>(to.y) - from.y));
    // The steps i in [first, last) whose pixel lies inside the image along
    // the moving axis; the fixed axis must lie inside too.
    auto visible = [&](long long start, int step, long long size, long long fixed, long long fixedSize) {
        long long first = 0, last = steps;
        if (fixed < 0 || fixed >= fixedSize)
            return std::pair{0LL, 0LL};
        if (step > 0) {
            first = std::max(first, -start);
            last = std::min(last, size - start);
        } else if (step < 0) {
            // For a leftward step from x 120 in a 100-wide image, first is 21, so drawing starts
            // at x 99.
            first = std::max(first, start - (size - 1));
            last = std::min(last, start + 1);
        }
        return std::pair{first, last};
    };
    const auto [first, last] = dx != 0 ? visible(from.x, dx, m_image.width(), from.y, m_image.height())
                                       : visible(from.y, dy, m_image.height(), from.x, m_image.width());
    for (long long i = first; i < last; ++i)
        if (!dotted || (phase + i) % 2 == 0)
            NotXorPixel(static_cast<int>(from.x + dx * i), static_cast<int>(from.y + dy * i), pen);
    // The phase advances by the full length, clipped pixels included: a 5-step side that starts at
    // phase 0 leaves phase 1.
    phase = static_cast<int>((phase + steps) % 2);
}

void PaintedPage::NotXorPixel(int x, int y, QRgb pen)
{
    QRgb* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
    // A black pen turns white pixels black and black ones white; drawing with the same pen twice
    // restores the colour channels.
    line[x] = 0xFF000000u | (~(pen ^ line[x]) & 0x00FFFFFFu);
}
