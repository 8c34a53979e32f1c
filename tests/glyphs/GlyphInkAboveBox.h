#pragma once
// For the drawing tests: the catalogue's glyph whose ink stands furthest
// above its box.
#include "glyphs/GlyphCatalogue.h"

#include <utility>

// The glyph, and how far its ink stands above its box as a share of the box's
// height; {0, 0} when no glyph's ink does.
inline std::pair<int, double> GlyphWithInkAboveItsBox(const GlyphCatalogue& catalogue)
{
    std::pair<int, double> best{0, 0.0};
    for (int glyph = 1; glyph <= 2034; ++glyph) {
        const CImage* image = catalogue.GlyphImage(glyph);
        const EmfDrawing* drawing = image ? image->Drawing() : nullptr;
        if (!drawing)
            continue;
        const double share = (drawing->frame.top() - drawing->ink.top()) / drawing->frame.height();
        if (share > best.second)
            best = {glyph, share};
    }
    return best;
}
