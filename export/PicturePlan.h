#pragma once
// What the picture exports (PNG, EMF) share: the glyphs in scope, their
// bounds (ink included) computed now, and the picture size the quality gives
// for them.
#include "export/ExportSize.h"
#include "export/ExportedGlyphs.h"

#include <optional>
#include <string>
#include <vector>

struct PicturePlan {
    std::vector<ExportedGlyph> glyphs;
    ExportBounds bounds;
    ExportSize size;     // before truncation; glyphs are placed with it
    int pixelWidth = 0;  // size truncated toward zero, but at least 1
    int pixelHeight = 0;
};

// nullopt when there is nothing to draw: no glyph in scope, bounds without
// width or height, or a NaN side.
std::optional<PicturePlan> PlanPicture(const CArray<Word*, Word*>& words, ExportScope scope,
                                       const GlyphCatalogue& catalogue, int quality, ExportScale scale);
