#pragma once
// Draws pictures into small images on white, and compares images, for tests.
#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

template <typename Picture>
QImage Render(const Picture& picture, QSize size, QRectF target = {})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.Draw(painter, target.isNull() ? QRectF(QPointF(0, 0), QSizeF(size)) : target);
    return image;
}

// Whether two colours differ by at most tolerance in each channel.
inline bool Near(QColor a, QColor b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The share of pixels whose colours are not Near; anti-aliased edges that
// two renderers shade differently stay under a few per cent.
inline double DifferingShare(const QImage& a, const QImage& b, int tolerance = 48)
{
    if (a.size() != b.size())
        return 1.0;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += !Near(a.pixelColor(x, y), b.pixelColor(x, y), tolerance);
    return double(differing) / (a.width() * a.height());
}
