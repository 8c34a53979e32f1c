#pragma once
// Helpers of the round-trip tests: run an independent reader, draw the
// editor's own picture of the same glyphs, compare ink.
#include "export/ExportSize.h"
#include "glyphs/GlyphCatalogue.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <string>
#include <vector>

// Runs a shell command; true when it exits with 0. The readers the tests
// call (pngcheck, xmllint, rsvg-convert) come from scripts/install-deps.sh.
inline bool RunCommand(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

// The glyphs drawn as the canvas draws them, each into its rectangle placed
// by place, on a transparent image.
template <class Place>
QImage EditorDrawing(const std::vector<ExportedGlyph>& glyphs, const GlyphCatalogue& catalogue, QSize size,
                     Place place)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const ExportedGlyph& g : glyphs) {
        const ExportRect r = place(g);
        if (const CImage* picture = catalogue.GlyphImage(g.glyph))
            picture->Draw(painter, QRectF(r.x, r.y, r.width, r.height));
    }
    return image;
}

// The comparisons read each pixel with QImage::pixel, which takes any
// format: converting a whole large image would hand it to Qt's thread pool,
// whose locks helgrind cannot follow (export_png_bands_helgrind runs these).

// Pixels inked (alpha at least half) in one picture and not the other, as a
// share of the pixels inked in either. 0 for equal masks.
inline double InkMismatch(const QImage& a, const QImage& b)
{
    long either = 0, one = 0;
    for (int row = 0; row < a.height() && row < b.height(); ++row)
        for (int col = 0; col < a.width() && col < b.width(); ++col) {
            const bool inkA = qAlpha(a.pixel(col, row)) >= 128;
            const bool inkB = qAlpha(b.pixel(col, row)) >= 128;
            either += inkA || inkB;
            one += inkA != inkB;
        }
    return either ? static_cast<double>(one) / static_cast<double>(either) : 0.0;
}

inline long InkedPixels(const QImage& image)
{
    long n = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int col = 0; col < image.width(); ++col)
            n += qAlpha(image.pixel(col, row)) > 0;
    return n;
}

// Pixels whose colour or alpha differ. For pictures in black, whose pixels
// no unpremultiplying can round differently.
inline long DifferingPixels(const QImage& a, const QImage& b)
{
    long n = 0;
    for (int row = 0; row < a.height() && row < b.height(); ++row)
        for (int col = 0; col < a.width() && col < b.width(); ++col)
            n += a.pixel(col, row) != b.pixel(col, row);
    return n;
}
