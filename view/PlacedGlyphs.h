#pragma once
// The glyphs of one paint, placed in client pixels before any is drawn.
#include "view/GlyphRenderCache.h"

#include <QRect>

#include <vector>

class CImage;
class Letters;

// Without an image nothing of the glyph shows. With a picture index it is
// copied from the cache's picture of that request; without, it is too large
// to keep and is drawn from its outlines.
struct PlacedGlyph {
    const CImage* image = nullptr;
    QRect box;
    int picture = -1;
};

struct PlacedLetter {
    const Letters* letter;
    PlacedGlyph glyph;
    PlacedGlyph mark;
};

// Kept by the view from paint to paint and cleared at the start of each, so
// that a repaint allocates nothing once they have grown: fresh arrays of
// thousands of letters fault their pages in at every paint.
struct PaintPlacement {
    std::vector<PlacedLetter> letters;
    std::vector<GlyphRenderCache::Request> pictures;
};
