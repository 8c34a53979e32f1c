#pragma once

// A glyph's box and its two join points at one letter size, in document
// units (x to the right, y down). Measured from the box's top-left corner the
// entry point is at (-entryDx, -entryDy) and the exit point at (exitDx, exitDy).
// The field order is the order of the document file.
struct GlyphMetrics {
    float width = 0;
    float height = 0;
    float entryDx = 0;
    float entryDy = 0;
    float exitDx = 0;
    float exitDy = 0;

    friend bool operator==(const GlyphMetrics&, const GlyphMetrics&) = default;
};
